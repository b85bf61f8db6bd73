// The kept game survives the program being killed at any moment: a real
// kesto plays a scripted game by itself and says each stone once it is
// kept, and is killed outright (SIGKILL) at random moments, many times.
// Each time the kept file must be whole and hold every stone said before
// the kill; the last one is then continued in a real window. The same
// again on a disk that fills up part-way through the game (the game may
// write no file larger than a few hundred bytes): from then on the file
// holds the last game that fitted, whole, never a torn or an empty one.

#include "FullBoard.h"
#include "WindowTest.h"
#include "ui/AtomicFile.h"
#include "ui/GameKeeper.h"
#include "ui/KeptGame.h"
#include "ui/ScriptedGame.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <memory>

using kesto::CellIndex;
using kesto::ui::Form1;
using kesto::ui::AtomicFile;
using kesto::ui::GameKeeper;
using kesto::ui::KeptGame;
using namespace windowtest;

namespace {

constexpr int kKills = 60;

// The most stones the game said it kept ("kept N") or could not keep
// ("unkept N"), from its output so far.
int said(const QByteArray& output, const QByteArray& what)
{
    int stones = 0;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(what + ' ')) {
            stones = line.mid(what.size() + 1).toInt();
        }
    }
    return stones;
}

} // namespace

class TestKill : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAtRandomTheKeptGameIsWholeAndContinues_data();
    void killedAtRandomTheKeptGameIsWholeAndContinues();
};

void TestKill::initTestCase()
{
    prepareWindowTests();
}

void TestKill::killedAtRandomTheKeptGameIsWholeAndContinues_data()
{
    QTest::addColumn<qint64>("room"); // the largest file the game may write, or 0 for no limit
    QTest::newRow("room on the disk") << qint64(0);
    QTest::newRow("the disk full part-way") << qint64(400);
}

void TestKill::killedAtRandomTheKeptGameIsWholeAndContinues()
{
    QFETCH(qint64, room);
    const std::vector<CellIndex> script = fullBoardGame();
    QStringList cells;
    for (CellIndex cell : script) {
        cells << QString::number(cell);
    }
    QRandomGenerator random(20261211);
    const QTemporaryDir data;
    std::optional<KeptGame> last;
    int interesting = 0; // kills after a stone and before the end
    int full = 0;        // kills after a stone could not be kept
    for (int kill = 0; kill < kKills; ++kill) {
        QFile::remove(data.filePath(QStringLiteral("Kesto/last-game.psq")));
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        environment.insert(QString::fromLatin1(kesto::ui::ScriptedGame::kVariable), cells.join(QLatin1Char(',')));
        game.setProcessEnvironment(environment);
        if (room > 0) {
            game.setChildProcessModifier([room] {
                std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails, as on a full disk
                const rlimit limit{static_cast<rlim_t>(room), static_cast<rlim_t>(room)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        game.start(QStringLiteral(KESTO_GAME), {});
        QVERIFY(game.waitForStarted());
        // Killed once the game has said it kept (or could not keep) a
        // random number of stones, while it goes on writing the next.
        const int target = static_cast<int>(random.bounded(static_cast<quint32>(script.size())));
        QByteArray output;
        const auto played = [&output] { return std::max(said(output, "kept"), said(output, "unkept")); };
        while (played() < target && game.state() == QProcess::Running) {
            game.waitForReadyRead(100);
            output += game.readAllStandardOutput();
        }
        QVERIFY2(game.state() == QProcess::Running, game.readAllStandardError().constData());
        ::kill(static_cast<pid_t>(game.processId()), SIGKILL);
        QVERIFY(game.waitForFinished());
        output += game.readAllStandardOutput();
        const int kept = said(output, "kept");
        full += said(output, "unkept") > kept ? 1 : 0;

        QFile file(data.filePath(QStringLiteral("Kesto/last-game.psq")));
        if (kept == 0 && !file.exists()) {
            continue;
        }
        QVERIFY(room == 0 || file.size() <= room);
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::string why;
        const auto onDisk = KeptGame::fromText(file.readAll().toStdString(), why);
        QVERIFY2(onDisk.has_value(), why.c_str());
        const std::vector<CellIndex>& moves = onDisk->record.moves;
        QVERIFY2(static_cast<int>(moves.size()) >= kept,
                 qPrintable(QStringLiteral("kill %1: %2 stones kept, %3 said").arg(kill).arg(moves.size()).arg(kept)));
        QVERIFY(std::equal(moves.begin(), moves.end(), script.begin()));
        interesting += kept > 0 && moves.size() < script.size() ? 1 : 0;
        last = onDisk;
    }
    QVERIFY2(interesting >= kKills / 2, "too few kills landed in the middle of a game");
    QVERIFY2(room == 0 || full >= kKills / 4, "too few kills landed after the disk was full");

    // The last game killed comes back in a window, as it was kept.
    QVERIFY(last.has_value());
    QCOMPARE(AtomicFile::write(GameKeeper::path(), QByteArray::fromStdString(last->toText())), QString());
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    chooseFromMenu(&window, Form1::cellRect(45).center(), "Continue");
    QCOMPARE(window.game().record(), last->record);
    QCOMPARE(caption(&window, "giliranlbl"),
             QString::fromStdString(window.game().state().playerName.at(last->record.nextToMove())));
    QFile::remove(GameKeeper::path());
}

QTEST_MAIN(TestKill)
#include "tst_kill.moc"
