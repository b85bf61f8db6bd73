// Nothing lost and nothing silent, through the real window: a game that
// cannot be kept is said once; a save that fails keeps the old file and
// says why; a save asks before replacing the name it finally writes, and
// holds what is on the board when it writes, the computer's answer too; an
// opened file leaves the unfinished kept game until it is played on; and
// the clock is kept when the window closes.

#include "FullDisk.h"
#include "WindowTest.h"
#include "ui/AtomicFile.h"
#include "ui/FileWriter.h"
#include "ui/GameFiles.h"
#include "ui/GameKeeper.h"
#include "ui/KeptGame.h"
#include "ui/Preferences.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>

using kesto::ui::AtomicFile;
using kesto::ui::FileWriter;
using kesto::ui::Form1;
using kesto::ui::GameFiles;
using kesto::ui::GameKeeper;
using kesto::ui::KeptGame;
using kesto::ui::Preferences;
using namespace windowtest;

namespace {

// Bytes written before a save, so the test can check that a declined or failed replacement leaves
// them byte for byte.
const QByteArray kOldGame("Piskvorky 10x10, 11:11, 0\n1,1,0\n");

// The kept game on the disk, or nothing when none can be read.
std::optional<KeptGame> keptOnDisk()
{
    // Reads the file straight from the disk rather than asking the window: a file that cannot be
    // opened and text that KeptGame::fromText rejects both give nothing, and the reason is
    // dropped.
    QFile file(GameKeeper::path());
    std::string why;
    return file.open(QIODevice::ReadOnly) ? KeptGame::fromText(file.readAll().toStdString(), why) : std::nullopt;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(missing)", so comparing it with expected bytes fails
    // and shows why instead of matching empty contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Answers the question whether to replace a file with `answer` whenever it
// is asked, for as long as it lives, and counts the times it was asked.
class ReplaceAnswer : public QObject {
public:
    // Polls every 5 ms rather than waiting for a signal, so it can click a question that appears
    // while save() has not yet returned.
    ReplaceAnswer(QWidget* window, QMessageBox::StandardButton answer) : window_(window), answer_(answer)
    {
        startTimer(5);
    }
    // Read after save(): 0 means the question never showed.
    int asked = 0;

protected:
    void timerEvent(QTimerEvent*) override
    {
        auto* question = window_->findChild<QMessageBox*>(QStringLiteral("ReplaceQuestion"));
        // Only a visible box counts, since a closed one may still be found as a child.
        if (question != nullptr && question->isVisible()) {
            ++asked;
            question->button(answer_)->click();
        }
    }

private:
    QWidget* window_;
    QMessageBox::StandardButton answer_;
};

} // namespace

class TestSafekeeping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareWindowTests(); }
    void init();
    void cleanup();

    void aGameThatCannotBeKeptIsSaidOnce_data();
    void aGameThatCannotBeKeptIsSaidOnce();
    void aFailedSaveKeepsTheOldFileAndSaysWhy();
    void saveAsksBeforeReplacingTheNameItWrites_data();
    void saveAsksBeforeReplacingTheNameItWrites();
    void aSaveDuringTheComputersThoughtHoldsItsAnswer();
    void anOpenedFileLeavesTheKeptGameUntilPlayedOn_data();
    void anOpenedFileLeavesTheKeptGameUntilPlayedOn();
    void closingTheWindowKeepsTheClock();

private:
    // Finds a box by object name, or null when there is none, which the test waits for after
    // closing one.
    QMessageBox* message(const char* name) const
    {
        return window->findChild<QMessageBox*>(QLatin1String(name));
    }
    void save() { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); }

    // Held by pointer so a test can destroy the window part-way and check what that writes.
    std::unique_ptr<Form1> window;
    std::unique_ptr<QTemporaryDir> files;
};

void TestSafekeeping::init()
{
    // The kept file is removed before the window opens, so no test starts from a game kept by an
    // earlier one.
    QFile::remove(GameKeeper::path());
    files = std::make_unique<QTemporaryDir>();
    openWindow(window);
}

void TestSafekeeping::cleanup()
{
    // The window goes first, because destroying it can still write files; only then are its files
    // removed and the test's chooser cleared.
    window.reset();
    GameFiles::chooseWith({});
    QFile::remove(GameKeeper::path());
    QFile::remove(Preferences::path());
}

void TestSafekeeping::aGameThatCannotBeKeptIsSaidOnce_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("a full disk") << true;
    // Either way the keeper's writes fail: a filled disk gives the disk's reason, a folder at the
    // file's path gives the system's EISDIR words.
    QTest::newRow("a folder in its place") << false;
}

void TestSafekeeping::aGameThatCannotBeKeptIsSaidOnce()
{
    QFETCH(bool, fullDisk);
    const QString path = GameKeeper::path();
    std::optional<FullDisk> disk;
    QString why = QString::fromLocal8Bit(std::strerror(EISDIR));
    if (fullDisk) {
        disk.emplace(QFileInfo(path).absolutePath());
        disk->fill();
        why = disk->reason();
    } else {
        QVERIFY(QDir().mkpath(path));
    }
    // Every stone makes the keeper write, so two stones should make two failures.
    QSignalSpy failed(window->findChild<GameKeeper*>()->findChild<FileWriter*>(), &FileWriter::failed);
    clickReset(window.get());
    clickCell(window.get(), 45);
    QTRY_VERIFY(message("KeepingMessage") != nullptr && message("KeepingMessage")->isVisible());
    QCOMPARE(message("KeepingMessage")->text(), QStringLiteral("This game is not being kept: %1.").arg(why));
    message("KeepingMessage")->close();
    QTRY_VERIFY(message("KeepingMessage") == nullptr);
    clickCell(window.get(), 46);
    // Waiting for the second failure, then flushing events, shows that a second notice had its
    // chance to appear and did not.
    QTRY_COMPARE(failed.size(), 2);
    flushEvents();
    QVERIFY(message("KeepingMessage") == nullptr); // said once
    // Two stones, because the default mode has two players and each click places one.
    QCOMPARE(window->game().moves().size(), std::size_t(2)); // the game goes on
    if (!fullDisk) {
        // The folder is removed here because cleanup removes only a file at this path.
        QVERIFY(QDir(path).removeRecursively());
    }
}

void TestSafekeeping::aFailedSaveKeepsTheOldFileAndSaysWhy()
{
    const QString folder = files->filePath(QStringLiteral("disk"));
    FullDisk disk(folder);
    const QString path = folder + QStringLiteral("/mygame.psq");
    // The old game is written before the disk fills, so only the save's own write meets the full
    // disk.
    QCOMPARE(AtomicFile::write(path, kOldGame), QString());
    disk.fill();
    GameFiles::chooseWith([path](bool) { return path; });
    clickReset(window.get());
    clickCells(window.get(), {45, 46});
    const ReplaceAnswer yes(window.get(), QMessageBox::Yes);
    save();
    // The question is asked because mygame.psq exists; answering Yes means the failure comes from
    // the write and not from a refusal.
    QCOMPARE(yes.asked, 1);
    QTRY_VERIFY(message("FileMessage") != nullptr);
    QCOMPARE(message("FileMessage")->text(), QStringLiteral("The game could not be saved as %1: %2.")
                                                 .arg(QDir::toNativeSeparators(path), disk.reason()));
    QCOMPARE(contentsOf(path), kOldGame);
    // Only the old file is left in the folder, nothing from the failed write.
    QCOMPARE(disk.files(), QStringList{QStringLiteral("mygame.psq")});
}

void TestSafekeeping::saveAsksBeforeReplacingTheNameItWrites_data()
{
    // The rows cover several cases. ".psq" is added to a bare name or to one ending in a dot, and
    // "game." becomes "game.psq", never "game..psq". Any other ending is kept as typed. A dot in a
    // folder name is not an ending. The question comes only when the final name exists: "game.txt"
    // is not asked about even though game.psq is there.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("there");   // a file there before, or none
    QTest::addColumn<bool>("replace");    // the answer, should it be asked
    QTest::addColumn<QString>("written"); // the file that holds the game after, or none
    QTest::addColumn<int>("asked");
    QTest::newRow("a name without .psq, over a game, replaced") << "game" << "game.psq" << true << "game.psq" << 1;
    QTest::newRow("a name without .psq, over a game, kept") << "game" << "game.psq" << false << "" << 1;
    QTest::newRow("the whole name, over a game") << "game.psq" << "game.psq" << true << "game.psq" << 1;
    QTest::newRow("a name ending in a dot") << "game." << "" << true << "game.psq" << 0;
    QTest::newRow("a name of its own kind") << "game.txt" << "game.psq" << true << "game.txt" << 0;
    QTest::newRow("a folder with a dot") << "my.games/game" << "" << true << "my.games/game.psq" << 0;
}

void TestSafekeeping::saveAsksBeforeReplacingTheNameItWrites()
{
    QFETCH(QString, typed);
    QFETCH(QString, there);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    QFETCH(int, asked);
    // The folder is made for every row so that "my.games/game" has a place to go.
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("my.games"))));
    if (!there.isEmpty()) {
        QCOMPARE(AtomicFile::write(files->filePath(there), kOldGame), QString());
    }
    const QString chosen = files->filePath(typed);
    GameFiles::chooseWith([chosen](bool) { return chosen; });
    clickReset(window.get());
    clickCells(window.get(), {45, 46});
    const ReplaceAnswer answer(window.get(), replace ? QMessageBox::Yes : QMessageBox::No);
    save();
    QCOMPARE(answer.asked, asked);
    // The file expected for two stones played at cells 45 and 46.
    const QByteArray game("Piskvorky 10x10, 11:11, 0\n5,5,0\n6,5,0\n");
    if (!written.isEmpty()) {
        QCOMPARE(contentsOf(files->filePath(written)), game);
    }
    // For example "game.txt" is written, while the game.psq already there must keep the old bytes.
    if (!there.isEmpty() && there != written) {
        QCOMPARE(contentsOf(files->filePath(there)), kOldGame);
    }
    QVERIFY(!QFileInfo::exists(files->filePath(QStringLiteral("game..psq"))));
    if (!written.isEmpty()) {
        window.reset(); // the folder is remembered for the next dialog
        // The remembered folder is that of the file written; for "my.games/game" that is my.games.
        QCOMPARE(Preferences::load().folder, QFileInfo(files->filePath(written)).absolutePath());
    }
}

void TestSafekeeping::aSaveDuringTheComputersThoughtHoldsItsAnswer()
{
    const QString path = files->filePath(QStringLiteral("thought.psq"));
    // The computer answers while the dialog is open.
    GameFiles::chooseWith([this, path](bool) {
        // The chooser waits until the computer has played. If the wait times out it returns an
        // empty path, nothing is saved, and the contents read "(missing)".
        return QTest::qWaitFor([this] { return stonesOf(*window, kComputer) == 1; }) ? path : QString();
    });
    clickMode(window.get(), 1);
    clickReset(window.get());
    clickCell(window.get(), 45);
    // The computer has not yet answered when the click returns, so its stone first lands while the
    // chooser is waiting.
    QCOMPARE(stonesOf(*window, kComputer), 0);
    save();
    QCOMPARE(stonesOf(*window, kComputer), 1);
    const QList<QByteArray> lines = contentsOf(path).split('\n');
    QCOMPARE(lines.size(), 4); // the header, two stones and the last line's end
    // The first stone is the player's at 45, which the two-player test also writes as "5,5,0".
    QCOMPARE(lines.at(1), QByteArray("5,5,0"));
}

void TestSafekeeping::anOpenedFileLeavesTheKeptGameUntilPlayedOn_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::newRow("Open game, before the first Reset") << false;
    QTest::newRow("the command line's file") << true;
}

void TestSafekeeping::anOpenedFileLeavesTheKeptGameUntilPlayedOn()
{
    QFETCH(bool, commandLine);
    window.reset();
    // The kept game is written while no window is open, so the window starts with it.
    keepAgainstTheComputer({45, 46, 56}, kesto::engine::Strength::Hard, 30);
    const std::optional<KeptGame> before = keptOnDisk();
    QVERIFY(before.has_value());
    openWindow(window);
    const QString path = files->filePath(QStringLiteral("opened.psq"));
    QCOMPARE(AtomicFile::write(path, "Piskvorky 10x10, 11:11, 0\n1,1,0\n2,2,0\n"), QString());
    if (commandLine) {
        window->openFile(path);
    } else {
        GameFiles::chooseWith([path](bool) { return path; });
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    }
    QCOMPARE(window->game().moves().size(), std::size_t(2));
    // Continue stays enabled: loading the file did not replace the kept game.
    QVERIFY(control<QAction>(window.get(), QStringLiteral("Continue"))->isEnabled());
    window->close(); // closed before a stone: the kept game is as it was
    window.reset();
    // Closing rewrites the kept game only once this board has been kept, which an opened file with
    // no new stone has not been.
    QCOMPARE(keptOnDisk(), before);

    openWindow(window);
    window->openFile(path);
    clickCell(window.get(), 100); // played on: now it is the game kept
    QVERIFY(!control<QAction>(window.get(), QStringLiteral("Continue"))->isEnabled());
    // The keeper writes on another thread, so the file is polled until it holds the three stones.
    QTRY_VERIFY(keptOnDisk().has_value() && keptOnDisk()->record.moves.size() == 3);
}

void TestSafekeeping::closingTheWindowKeepsTheClock()
{
    clickReset(window.get());
    clickCell(window.get(), 45);
    // Nine clock ticks after the first stone, which was kept while the clock still read zero.
    tick(timer(window.get(), "Timer2"), 9);
    QCOMPARE(caption(window.get(), "timelbl"), QStringLiteral("00:00:09"));
    // Closing keeps the game again, now with nine seconds on the clock; Continue must bring back
    // that time, not the time of the stone.
    window->close();
    openWindow(window);
    chooseFromMenu(window.get(), Form1::cellRect(45).center(), "Continue");
    QCOMPARE(caption(window.get(), "timelbl"), QStringLiteral("00:00:09"));
}

QTEST_MAIN(TestSafekeeping)
#include "tst_safekeeping.moc"
