// The game kept between runs, without the window: the kept file's text
// read back and refused when damaged, its writing whole or not at all (on a
// full disk too), the keeper's reading of what it finds and its word when
// it cannot keep a game, the reasons a file is not read, and the command
// line.

#include "FullDisk.h"
#include "ui/AtomicFile.h"
#include "ui/CommandLine.h"
#include "ui/ConfinedFile.h"
#include "ui/FileWriter.h"
#include "ui/GameKeeper.h"
#include "ui/KeptGame.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

using kesto::engine::Strength;
using kesto::ui::CommandLine;
using kesto::ui::ConfinedFile;
using kesto::ui::FileWriter;
using kesto::ui::AtomicFile;
using kesto::ui::GameKeeper;
using kesto::ui::KeptGame;

// Registers KeptGame with Qt's meta-type system so that data rows can carry whole kept games, and
// QFETCH can take them back out, in the round-trip test.
Q_DECLARE_METATYPE(KeptGame)
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// The header line that every text in these tests starts with. A kept game's text must begin with
// it, and each damaged-file row is built on top of it.
const std::string kHeader = "Piskvorky 10x10, 11:11, 0\n";

// Builds a kept game from the six things the tests vary: the opponent, who opened, the stones, the
// clock, the strength and whether it was won. The first four go into the game record; the last two
// sit on KeptGame itself.
KeptGame keptGame(bool versusComputer, bool computerOpens, std::vector<kesto::CellIndex> moves, std::int64_t clock,
                  Strength strength, bool won)
{
    KeptGame kept;
    kept.record.versusComputer = versusComputer;
    kept.record.computerOpens = computerOpens;
    kept.record.moves = std::move(moves);
    kept.record.clockSeconds = clock;
    kept.strength = strength;
    kept.won = won;
    return kept;
}

// Gives "(missing)" when the file cannot be opened. A comparison against the expected bytes then
// fails with a readable difference instead of quietly comparing an empty read.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// Each private slot is a test function. A slot ending in _data supplies the rows for the test of
// the same name.
class TestKeeping : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keptGamesReadBack_data();
    void keptGamesReadBack();
    void damagedKeptFilesRefused_data();
    void damagedKeptFilesRefused();
    void whatCountsAsUnfinished();
    void aWriteCutOffBeforeItsCommitLeavesTheOldFile();
    void aFailedWriteLeavesTheOldFileByteForByte_data();
    void aFailedWriteLeavesTheOldFileByteForByte();
    void aWriteKeepsPermissionsAndLinks();
    void theKeeperWritesOffTheWindowsThreadAndReadsItBack();
    void theKeeperSaysOnceForEachTroubleThatAGameIsNotKept();
    void filesNotReadSayWhy_data();
    void filesNotReadSayWhy();
    void theKeeperLeavesAPipeAndAGiantAlone_data();
    void theKeeperLeavesAPipeAndAGiantAlone();
    void commandLines_data();
    void commandLines();
};

// Test mode is switched on before GameKeeper::path is first asked for. A kept game left by an
// earlier run is removed, so the keeper tests begin with no file.
void TestKeeping::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(GameKeeper::path());
}

// The rows cover both opponents, both openers, several strengths, a clock past an hour (3601
// seconds), a won game with a five across cells 1 to 5, and a game with no stones left.
void TestKeeping::keptGamesReadBack_data()
{
    QTest::addColumn<KeptGame>("kept");
    QTest::newRow("two players under way") << keptGame(false, false, {45, 46, 56}, 75, Strength::Medium, false);
    QTest::newRow("the computer opened") << keptGame(true, true, {45, 56}, 3601, Strength::Easy, false);
    QTest::newRow("the player opened, strongest") << keptGame(true, false, {1, 2, 3}, 0, Strength::Strongest, false);
    QTest::newRow("won") << keptGame(false, false, {1, 11, 2, 12, 3, 13, 4, 14, 5}, 40, Strength::Hard, true);
    QTest::newRow("emptied by undo") << keptGame(true, false, {}, 12, Strength::Medium, false);
}

// A kept game written to text and read back must compare equal. `why` carries the refusal reason
// into the failure message if reading fails.
void TestKeeping::keptGamesReadBack()
{
    QFETCH(KeptGame, kept);
    const std::string text = kept.toText();
    QVERIFY(text.starts_with(kHeader)); // a record the managers can open
    std::string why;
    const auto back = KeptGame::fromText(text, why);
    QVERIFY2(back.has_value(), why.c_str());
    QVERIFY(*back == kept);
}

// Each row gives a damaged text and a fragment its refusal reason must contain. An empty fragment
// means the text must be accepted.
void TestKeeping::damagedKeptFilesRefused_data()
{
    const std::string line = "kesto-game 1 opponent=person opener=player strength=medium clock=5 won=no\n";
    const std::string whole = kHeader + "5,5,0\n6,6,0\n" + line;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("why");
    QTest::newRow("whole, for comparison") << QByteArray::fromStdString(whole) << QString();
    QTest::newRow("empty") << QByteArray() << "not a game record";
    QTest::newRow("cut in the stones") << QByteArray::fromStdString(kHeader + "5,5,0\n6,") << "line 3: 6, is not a stone";
    // Dropping the last 12 bytes removes "ck=5 won=no\n", leaving the Kesto line ending in "clo",
    // so the line is no longer whole.
    QTest::newRow("cut in its own line") << QByteArray::fromStdString(whole.substr(0, whole.size() - 12))
                                         << "not a game Kesto kept";
    // "-1" has no comma, so it is neither a stone nor a failed one; it becomes trailer text. The
    // record is then readable, but it carries no Kesto line.
    QTest::newRow("a manager's record") << QByteArray::fromStdString(kHeader + "5,5,0\n-1\n") << "not a game Kesto kept";
    QTest::newRow("a field twice")
        << QByteArray::fromStdString(kHeader + "kesto-game 1 opponent=person opener=player strength=medium clock=5 won=no won=no\n")
        << "not a game Kesto kept";
    QTest::newRow("an unknown strength")
        << QByteArray::fromStdString(kHeader + "kesto-game 1 opponent=person opener=player strength=godlike clock=5 won=no\n")
        << "makes no sense";
    QTest::newRow("a negative clock")
        << QByteArray::fromStdString(kHeader + "kesto-game 1 opponent=person opener=player strength=medium clock=-5 won=no\n")
        << "makes no sense";
    QTest::newRow("the computer opened a game between people")
        << QByteArray::fromStdString(kHeader + "kesto-game 1 opponent=person opener=computer strength=medium clock=5 won=no\n")
        << "makes no sense";
    QTest::newRow("won without a five") << QByteArray::fromStdString(kHeader + "5,5,0\nkesto-game 1 opponent=person opener=player strength=medium clock=5 won=yes\n")
                                        << "no five ends it";
    QTest::newRow("a taken cell") << QByteArray::fromStdString(kHeader + "5,5,0\n5,5,0\n" + line) << "line 3";
    // The length of 10 is given explicitly because the text begins with a zero byte, and a bare C
    // string would end there.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13garbage", 10) << "not a game record";
}

// The row's fragment decides the outcome: accepted exactly when it is empty. An empty fragment is
// contained in any reason, so the second check then passes whatever was said.
void TestKeeping::damagedKeptFilesRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, why);
    std::string reason;
    const auto kept = KeptGame::fromText(text.toStdString(), reason);
    QCOMPARE(kept.has_value(), why.isEmpty());
    QVERIFY2(QString::fromStdString(reason).contains(why), reason.c_str());
}

void TestKeeping::whatCountsAsUnfinished()
{
    // One stone is unfinished. No stones, a won game, and a board with every cell taken (though
    // not marked won) all count as finished.
    QVERIFY(keptGame(false, false, {45}, 0, Strength::Medium, false).unfinished());
    QVERIFY(!keptGame(false, false, {}, 0, Strength::Medium, false).unfinished());
    QVERIFY(!keptGame(false, false, {1, 11, 2, 12, 3, 13, 4, 14, 5}, 0, Strength::Medium, true).unfinished());
    std::vector<kesto::CellIndex> full;
    for (int cell = 1; cell <= kesto::kCellCount; ++cell) {
        full.push_back(static_cast<kesto::CellIndex>(cell));
    }
    QVERIFY(!keptGame(false, false, full, 0, Strength::Medium, false).unfinished());
}

// The old file is written first, then a child process writes 4096 bytes over it while it may write
// only 100.
void TestKeeping::aWriteCutOffBeforeItsCommitLeavesTheOldFile()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("last-game.psq"));
    const QByteArray old = QByteArray::fromStdString(keptGame(false, false, {45}, 1, Strength::Medium, false).toText());
    QCOMPARE(AtomicFile::write(path, old), QString());
    QCOMPARE(contentsOf(path), old);

    // A child writes a longer game, and the system kills it part-way: the
    // file size it may write ends inside the new game.
    const QByteArray longer(4096, 'x');
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The soft and hard limits are both 100, so the child cannot raise its own limit again.
        const rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        AtomicFile::write(path, longer);
        _exit(0); // not reached: the write past the limit kills the child
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // The write must really have been killed by SIGXFSZ. Otherwise the check below would prove
    // nothing about a write cut off part-way.
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, "the child was not cut off");
    // The old game must survive whole, so the write may not touch the file at `path` until the new
    // text is fully down.
    QCOMPARE(contentsOf(path), old);
}

// Each trouble is a number: 0 fills the disk, 1 aims the write at a folder, 2 aims it beneath a
// file.
void TestKeeping::aFailedWriteLeavesTheOldFileByteForByte_data()
{
    QTest::addColumn<int>("trouble");
    QTest::newRow("a full disk") << 0;
    QTest::newRow("a folder in the file's place") << 1;
    QTest::newRow("a file in the folder's place") << 2;
}

void TestKeeping::aFailedWriteLeavesTheOldFileByteForByte()
{
    QFETCH(int, trouble);
    const QTemporaryDir folder;
    const QString disk = folder.filePath(QStringLiteral("disk"));
    const QByteArray old = QByteArray::fromStdString(keptGame(false, false, {45, 46}, 1, Strength::Medium, false).toText());
    const QByteArray longer = QByteArray::fromStdString(keptGame(false, false, {45, 46, 47}, 9, Strength::Hard, false).toText());
    // The disk is set up before the old game is written, so in the full-disk case the old file
    // lives on the disk that fill() later leaves without room.
    FullDisk full(disk);
    const QString path = disk + QStringLiteral("/mygame.psq");
    QCOMPARE(AtomicFile::write(path, old), QString());
    QString target = path;
    QString why;
    if (trouble == 0) {
        full.fill();
        why = full.reason();
    } else if (trouble == 1) {
        // The target is a folder with something inside it, so it cannot be replaced by the new
        // file. The expected error is EISDIR.
        target = disk + QStringLiteral("/a-folder");
        QVERIFY(QDir().mkpath(target + QStringLiteral("/inside")));
        why = QString::fromLocal8Bit(std::strerror(EISDIR));
    } else {
        // `path` is a file, so using it as a folder fails with ENOTDIR.
        target = path + QStringLiteral("/under-a-file.psq");
        why = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    }
    QCOMPARE(AtomicFile::write(target, longer), why);
    QCOMPARE(contentsOf(path), old);
    if (trouble == 1) {
        // The folder that stood in the way, and what it holds, must be left as they were.
        QVERIFY(QFileInfo(target + QStringLiteral("/inside")).isDir());
    }
    // Only the old game may remain in the folder: no partial copy and nothing under another name.
    // files() leaves the filler out.
    QCOMPARE(full.files(), QStringList{QStringLiteral("mygame.psq")}); // nothing left of the new file
}

void TestKeeping::aWriteKeepsPermissionsAndLinks()
{
    const QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.psq"));
    const QString link = folder.filePath(QStringLiteral("link.psq"));
    QCOMPARE(AtomicFile::write(real, "old\n"), QString());
    // The permissions are narrowed to owner read/write and group read, so the test can tell
    // whether the write kept them.
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(real, link));
    // Writing through the link must change the file it points to while the link itself stays a
    // link.
    QCOMPARE(AtomicFile::write(link, "new\n"), QString());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contentsOf(real), QByteArray("new\n"));
    // Qt reports the User flags alongside the Owner flags when this process owns the file, so both
    // appear in the expected set.
    QCOMPARE(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser
                                           | QFile::ReadGroup);
    // Exactly the real file and the link remain; nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// A folder sits at the kept game's path, so every write fails with EISDIR.
void TestKeeping::theKeeperSaysOnceForEachTroubleThatAGameIsNotKept()
{
    const QString path = GameKeeper::path();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path)); // a folder where the kept game goes
    GameKeeper keeper;
    QSignalSpy notKept(&keeper, &GameKeeper::notKept);
    // The keeper's FileWriter signals every failure. notKept is expected only when the trouble is
    // new, so the two counts can differ.
    QSignalSpy failed(keeper.findChild<FileWriter*>(), &FileWriter::failed);
    QSignalSpy written(&keeper, &GameKeeper::written);
    keeper.keep(keptGame(false, false, {45}, 0, Strength::Medium, false));
    QVERIFY(notKept.wait());
    QCOMPARE(notKept.takeFirst().at(0).toString(), QString::fromLocal8Bit(std::strerror(EISDIR)));
    keeper.keep(keptGame(false, false, {45, 46}, 0, Strength::Medium, false));
    // takeFirst emptied notKept. After the second failure it must still be empty, because the same
    // trouble is not reported twice.
    QTRY_COMPARE(failed.size(), 2);
    QCOMPARE(notKept.size(), 0); // the same trouble is not said again
    QVERIFY(QDir(path).removeRecursively());
    keeper.keep(keptGame(false, false, {45, 46, 47}, 0, Strength::Medium, false));
    QVERIFY(written.wait());
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    keeper.keep(keptGame(false, false, {45, 46, 47, 48}, 0, Strength::Medium, false));
    // Between the two failures a game was kept, so the same EISDIR counts as new trouble and is
    // reported again.
    QVERIFY(notKept.wait()); // after a game was kept, the trouble is new again
    QVERIFY(QDir(path).removeRecursively());
}

void TestKeeping::filesNotReadSayWhy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    // A missing file is not read and gives no reason at all. The last row, exactly kMaxBytes long,
    // is read, so the limit itself is allowed.
    QTest::newRow("not there") << "missing" << "";
    QTest::newRow("a loop of links") << "loop" << QString::fromLocal8Bit(std::strerror(ELOOP));
    QTest::newRow("a link to nothing") << "dangling" << "it is a link to a file that is not there";
    QTest::newRow("a folder") << "folder" << "it is a folder, not a file";
    QTest::newRow("a named pipe") << "pipe" << "not a regular file";
    QTest::newRow("a sparse file of 1 GiB") << "giant" << "too large (more than 64 KiB)";
    QTest::newRow("a file of 64 KiB and one byte") << "over" << "too large (more than 64 KiB)";
    QTest::newRow("a file of 64 KiB") << "full" << "";
}

void TestKeeping::filesNotReadSayWhy()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("game.psq"));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("loop")) {
        // A link pointing at itself, which the system refuses to follow with ELOOP.
        QVERIFY(QFile::link(path, path));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone.psq")), path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind != QLatin1String("missing")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize sets the length without writing data, so the 1 GiB file is sparse and cheap to
        // make. The other two sizes sit one byte on either side of the limit.
        const qint64 size = kind == QLatin1String("giant") ? qint64(1) << 30
                            : kind == QLatin1String("over") ? ConfinedFile::kMaxBytes + 1
                                                             : ConfinedFile::kMaxBytes;
        QVERIFY(file.resize(size));
    }
    QString said;
    const auto bytes = ConfinedFile::read(path, said);
    QCOMPARE(said, why);
    // Only the file of exactly the limit size yields bytes; every other kind yields none.
    QCOMPARE(bytes.has_value(), kind == QLatin1String("full"));
}

void TestKeeping::theKeeperWritesOffTheWindowsThreadAndReadsItBack()
{
    const KeptGame first = keptGame(true, false, {45, 46}, 7, Strength::Hard, false);
    const KeptGame second = keptGame(true, false, {45, 46, 47}, 9, Strength::Hard, false);
    {
        GameKeeper keeper;
        QSignalSpy written(&keeper, &GameKeeper::written);
        keeper.keep(first);
        // kept() gives the new game at once, before it has been written.
        QVERIFY(*keeper.kept() == first); // at once, for the menu
        QVERIFY(written.wait());
        keeper.keep(second);
    } // the keeper waits for the newest game before it goes
    std::string why;
    const auto back = KeptGame::fromText(contentsOf(GameKeeper::path()).toStdString(), why);
    QVERIFY2(back.has_value(), why.c_str());
    QVERIFY(*back == second);
    // A fresh keeper reads the file the way the next run of the program would.
    const GameKeeper nextRun;
    QVERIFY(nextRun.kept().has_value());
    QVERIFY(*nextRun.kept() == second);
}

void TestKeeping::theKeeperLeavesAPipeAndAGiantAlone_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a named pipe") << true;
    QTest::newRow("a file of 80 KiB") << false;
}

void TestKeeping::theKeeperLeavesAPipeAndAGiantAlone()
{
    QFETCH(bool, pipe);
    const QString path = GameKeeper::path();
    QFile::remove(path);
    if (pipe) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QFile giant(path);
        QVERIFY(giant.open(QIODevice::WriteOnly));
        const std::string game = keptGame(false, false, {45}, 1, Strength::Medium, false).toText();
        // After the game come 80 KiB of blank lines. A record reader skips blank lines after the
        // stones, so only the file's size can be the reason it is refused.
        giant.write(QByteArray::fromStdString(game) + QByteArray(80 * 1024, '\n'));
    }
    // If the keeper opened the pipe and waited for a writer, this constructor would never return
    // and the test would hang.
    const GameKeeper keeper; // does not wait on the pipe for a writer
    QVERIFY(!keeper.kept().has_value());
    QFile::remove(path);
}

void TestKeeping::commandLines_data()
{
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fault");
    // Each row gives the words after the program name and the expected action. The file is checked
    // only for Play; the fault text must match exactly, and is empty when nothing is refused.
    QTest::newRow("nothing") << QStringList() << Action::Play << "" << "";
    QTest::newRow("a file") << QStringList{"game.psq"} << Action::Play << "game.psq" << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "" << "";
    QTest::newRow("-h after a file") << QStringList{"game.psq", "-h"} << Action::Help << "" << "";
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "" << "";
    QTest::newRow("Qt's -platform with its value") << QStringList{"-platform", "offscreen", "g.psq"} << Action::Play
                                                   << "g.psq" << "";
    QTest::newRow("Qt's --style=fusion and -reverse") << QStringList{"--style=fusion", "-reverse"} << Action::Play << ""
                                                      << "";
    QTest::newRow("Qt's -platform without its value") << QStringList{"-platform"} << Action::Refuse << ""
                                                      << "kesto: -platform needs a value";
    QTest::newRow("an unknown option") << QStringList{"--fast"} << Action::Refuse << ""
                                       << "kesto: unknown option --fast (see --help)";
    QTest::newRow("two files") << QStringList{"a.psq", "b.psq"} << Action::Refuse << ""
                               << "kesto: one game record at a time (see --help)";
    QTest::newRow("a file that starts with a dash, after --") << QStringList{"--", "-odd.psq"} << Action::Play
                                                              << "-odd.psq" << "";
}

void TestKeeping::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, file);
    QFETCH(QString, fault);
    std::vector<std::string> words;
    for (const QString& argument : arguments) {
        words.push_back(argument.toStdString());
    }
    const CommandLine line = CommandLine::parse(words);
    QCOMPARE(line.action, action);
    QCOMPARE(QString::fromStdString(line.fault), fault);
    // Only a Play action carries a file, so the file is compared only then.
    if (action == CommandLine::Action::Play) {
        QCOMPARE(QString::fromStdString(line.file), file);
    }
}

// A test main without widgets. The event loop still runs, so the signal spies' wait and
// QTRY_COMPARE can take the keeper's signals as they arrive.
QTEST_GUILESS_MAIN(TestKeeping)
#include "tst_keeping.moc"
