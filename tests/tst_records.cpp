// Games written down and brought back, in the rules alone: the tournament
// managers' file form read and written, a whole game set on the board, and
// a game played back stone by stone.

#include "FullBoard.h"
#include "RecordingTable.h"
#include "game/Game.h"
#include "game/PsqFile.h"

#include <QtTest>

#include <string>
#include <vector>

using kesto::CellIndex;
using kesto::Game;
using kesto::GameRecord;
using kesto::PsqFile;
using recording::Table;

// Registers the move list with Qt's meta-type system, so that QTest data columns and QFETCH can
// carry a std::vector<CellIndex> from each _data slot to its test.
Q_DECLARE_METATYPE(std::vector<CellIndex>)

namespace {

// Player 1 takes the top row from 1 to 5 while Player 2 plays the row below.
const std::vector<CellIndex> kTopRowWin{1, 11, 2, 12, 3, 13, 4, 14, 5};

// Sets only the moves and the clock and leaves every other field of the record at its default. The
// tests both load this record and compare game.record() with a second copy of it, so a load must
// keep exactly these values.
GameRecord twoPlayers(std::vector<CellIndex> moves, std::int64_t clock = 0)
{
    GameRecord record;
    record.moves = std::move(moves);
    record.clockSeconds = clock;
    return record;
}

// Gives one character per entry of table.colours(), in that order: '.' for white, 'r' for red, 'g'
// for green and 'y' for any other colour. Whole boards can then be compared as strings; the replay
// test reads index 98 as the circle of cell 99.
std::string everyCircle(const Table& table)
{
    std::string colours;
    for (kesto::Color colour : table.colours()) {
        colours += colour == kesto::kWhite ? '.' : colour == kesto::kRed ? 'r' : colour == kesto::kGreen ? 'g' : 'y';
    }
    return colours;
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data fills rows, and the slot of the
// same name without _data runs once for each row, taking its values through QFETCH.
class TestRecords : public QObject {
    Q_OBJECT

private slots:
    void writtenGamesReadBack_data();
    void writtenGamesReadBack();
    void managersFilesRead_data();
    void managersFilesRead();
    void badFilesRefused_data();
    void badFilesRefused();
    void loadSetsTheWholeGame_data();
    void loadSetsTheWholeGame();
    void aWonRecordShowsAsAfterAWinWithoutTheDialog();
    void aRefusedRecordLeavesTheGameAlone();
    void loadAgainstTheComputerGivesItTheTurn();
    void replayShowsTheStonesInTurnThenTheGame();
    void replayHoldsTheBoardUndoAndClock();
    void replayOfAWonGameBlinksAgainAfterwards();
    void newGameEndsAReplay();
};

// The rows run from no stones up to a full board, so that both ends of the move list go through
// the write and read round trip.
void TestRecords::writtenGamesReadBack_data()
{
    QTest::addColumn<std::vector<CellIndex>>("moves");
    QTest::newRow("no stones") << std::vector<CellIndex>{};
    QTest::newRow("one stone in a corner") << std::vector<CellIndex>{100};
    QTest::newRow("a game under way") << std::vector<CellIndex>{45, 46, 56, 1, 10, 91};
    QTest::newRow("a game won by five") << kTopRowWin;
    QTest::newRow("a full board") << fullBoardGame();
}

// Writes the moves with the trailer line "-1", then reads the text back. The moves and the trailer
// must come back unchanged, and the written header must be the fixed 10x10 one the managers read.
void TestRecords::writtenGamesReadBack()
{
    QFETCH(std::vector<CellIndex>, moves);
    const std::string text = PsqFile::write(moves, {"-1"});
    QVERIFY(text.starts_with("Piskvorky 10x10, 11:11, 0\n"));
    const PsqFile::Contents contents = PsqFile::read(text);
    QVERIFY2(contents.ok(), contents.faultText().c_str());
    QCOMPARE(contents.moves, moves);
    QCOMPARE(contents.trailer, std::vector<std::string>{"-1"});
}

// Text is kept as QByteArray, so the bytes reach PsqFile::read unchanged, the byte order mark and
// bare CRs included.
void TestRecords::managersFilesRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::vector<CellIndex>>("moves");
    // x is the column, y the row: 3,2 is row 2, column 3, cell 13.
    QTest::newRow("with the managers' trailing lines")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n3,2,1062\n4,2,0\n5,5,31\n-1\npbrain-kesto.exe\npbrain-other.exe\n-1\n")
        << std::vector<CellIndex>{13, 14, 45};
    // Column 10, row 10 is the last cell, 100; the CR before each LF is dropped along with the
    // line break.
    QTest::newRow("CRLF line endings") << QByteArray("Piskvorky 10x10, 11:11, 0\r\n1,1,0\r\n10,10,5\r\n")
                                       << std::vector<CellIndex>{1, 100};
    // A header with other numbers after the size is still read. The stones 1,10 and 2,9 give
    // (10-1)*10+1 = 91 and (9-1)*10+2 = 82.
    QTest::newRow("no newline after the last stone") << QByteArray("Piskvorky 10x10, 5:5, 1\n1,10,0\n2,9,0")
                                                     << std::vector<CellIndex>{91, 82};
    QTest::newRow("a header with nothing after the size") << QByteArray("Piskvorky 10x10\n6,6,0\n")
                                                          << std::vector<CellIndex>{56};
    // The three bytes before the header are skipped, so the header is still recognised; 2,1 is
    // cell 2.
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBFPiskvorky 10x10, 11:11, 0\n2,1,0\n")
                                       << std::vector<CellIndex>{2};
    QTest::newRow("stones end at a line of another form")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\npbrain-other\n-1\n") << std::vector<CellIndex>{1};
    // Lines the managers write or accept, read as the stones they plainly are.
    QTest::newRow("a stone without its think time")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n2,2\n3,3,0\n") << std::vector<CellIndex>{1, 12, 23};
    // Trailing blanks and tabs after the last number are ignored rather than making the line not a
    // stone.
    QTest::newRow("a blank after a stone") << QByteArray("Piskvorky 10x10, 11:11, 0\n5,5,0 \n6,6,0\t\n")
                                           << std::vector<CellIndex>{45, 56};
    QTest::newRow("blanks around the commas") << QByteArray("Piskvorky 10x10, 11:11, 0\n5, 5, 0\n 6 ,6 , 0\n")
                                              << std::vector<CellIndex>{45, 56};
    // A lone CR also ends a line, so the final "-1" is read as a line of another form, not as part
    // of a stone.
    QTest::newRow("bare CR line endings") << QByteArray("Piskvorky 10x10, 11:11, 0\r5,5,0\r6,6,0\r-1\r")
                                          << std::vector<CellIndex>{45, 56};
    // Blank or space-only lines are skipped, and they do not end the stones; the stone after them
    // is still read.
    QTest::newRow("blank lines between stones")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n5,5,0\n\n  \n6,6,0\n\n-1\n") << std::vector<CellIndex>{45, 56};
    // The nine stones alternate between rows 1 and 2, which gives the cells of kTopRowWin. The "1"
    // after the five is a result line, not a stone, so reading it is no fault.
    QTest::newRow("a five at the end, then the result")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n1,2,0\n2,1,0\n2,2,0\n3,1,0\n3,2,0\n4,1,0\n4,2,0\n5,1,0\n1\n")
        << kTopRowWin;
    // A header alone is a valid record with an empty move list.
    QTest::newRow("a header only") << QByteArray("Piskvorky 10x10, 11:11, 0\n") << std::vector<CellIndex>{};
}

void TestRecords::managersFilesRead()
{
    QFETCH(QByteArray, text);
    QFETCH(std::vector<CellIndex>, moves);
    const PsqFile::Contents contents = PsqFile::read(text.toStdString());
    QVERIFY2(contents.ok(), contents.faultText().c_str());
    QCOMPARE(contents.moves, moves);
}

void TestRecords::badFilesRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an empty file") << QByteArray() << 1 << "not a game record";
    QTest::newRow("no header") << QByteArray("1,1,0\n2,2,0\n") << 1 << "not a game record";
    QTest::newRow("a 15x15 board") << QByteArray("Piskvorky 15x15, 11:11, 0\n1,1,0\n") << 1 << "15x15";
    QTest::newRow("a 20x10 board") << QByteArray("Piskvorky 20x10, 11:11, 0\n") << 1 << "20x10";
    QTest::newRow("a header with no size") << QByteArray("Piskvorky big, 11:11, 0\n") << 1 << "no board size";
    QTest::newRow("a stone past the right edge") << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n11,3,0\n") << 3
                                                 << "11,3,0 lies off";
    QTest::newRow("a stone at 0") << QByteArray("Piskvorky 10x10, 11:11, 0\n0,4,0\n") << 2 << "off the 10 by 10 board";
    // 99999999999 does not fit in 32 bits, yet it must be reported as off the board, not as some
    // wrapped-around value.
    QTest::newRow("a stone far below") << QByteArray("Piskvorky 10x10, 11:11, 0\n4,99999999999,0\n") << 2
                                       << "off the 10 by 10 board";
    QTest::newRow("a taken cell") << QByteArray("Piskvorky 10x10, 11:11, 0\r\n5,5,0\r\n6,6,0\r\n5,5,0\r\n") << 4
                                  << "row 5, column 5, which is taken";
    // Even a number beyond any integer type must give the off-board fault on its own line, 3, and
    // the reading stops there.
    QTest::newRow("a number too large for any integer")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n4,99999999999999999999999,0\n2,2,0\n") << 3
        << "off the 10 by 10 board";
    QTest::newRow("a negative number") << QByteArray("Piskvorky 10x10, 11:11, 0\n-1,4,0\n") << 2 << "off the 10 by 10 board";
    QTest::newRow("a stone after the stones ended")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\nresult\n3,3,0\n") << 4 << "a stone after line 3";
    QTest::newRow("a stone after a blank line and a result")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n\n-1\n3,3\n") << 5 << "a stone after line 4";
    QTest::newRow("a stone cut short") << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n6,\n7,7,0\n") << 3
                                       << "6, is not a stone";
    QTest::newRow("a stone with a letter after it") << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n5,5,0x\n") << 3
                                                    << "5,5,0x is not a stone";
    QTest::newRow("four numbers") << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0,9\n") << 2 << "is not a stone";
    QTest::newRow("a taken cell, counted with the blank lines")
        << QByteArray("Piskvorky 10x10, 11:11, 0\r\n5,5,0\r\n\r\n5,5,0\r\n") << 4 << "which is taken";
    QTest::newRow("a stone after a five")
        << QByteArray("Piskvorky 10x10, 11:11, 0\n1,1,0\n1,2,0\n2,1,0\n2,2,0\n3,1,0\n3,2,0\n4,1,0\n4,2,0\n5,1,0\n9,9,0\n")
        << 11 << "after the five";
}

// Besides the line and the reason, a refused file must leave no moves behind, so a caller never
// sees part of a game.
void TestRecords::badFilesRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const PsqFile::Contents contents = PsqFile::read(text.toStdString());
    QVERIFY(!contents.ok());
    QCOMPARE(contents.faultLine, line);
    QVERIFY2(QString::fromStdString(contents.fault).contains(reason), contents.fault.c_str());
    QVERIFY(QString::fromStdString(contents.faultText()).startsWith(QStringLiteral("line %1: ").arg(line)));
    QVERIFY(contents.moves.empty());
}

// The clock is in seconds and is shown as hh:mm:ss. 75 gives "00:01:15", and 3600*12+1 = 43201
// gives "12:00:01". The turn captions hold two spaces before the number.
void TestRecords::loadSetsTheWholeGame_data()
{
    QTest::addColumn<std::vector<CellIndex>>("moves");
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<QString>("turn");
    QTest::addColumn<QString>("time");
    QTest::newRow("Player 2 to move") << std::vector<CellIndex>{45, 46, 56} << qint64(75) << "Player  2" << "00:01:15";
    QTest::newRow("Player 1 to move") << std::vector<CellIndex>{45, 46} << qint64(3600 * 12 + 1) << "Player  1"
                                      << "12:00:01";
    QTest::newRow("no stones") << std::vector<CellIndex>{} << qint64(0) << "Player  1" << "00:00:00";
}

// Starts from a game with three stones and Player 2's preview on cell 99, so the load must replace
// both rather than add to them.
void TestRecords::loadSetsTheWholeGame()
{
    QFETCH(std::vector<CellIndex>, moves);
    QFETCH(qint64, clock);
    QFETCH(QString, turn);
    QFETCH(QString, time);
    Table table;
    table.game.NewGame();
    table.play({1, 2, 3}); // a game that the record replaces
    table.game.Image2_MouseMove(99);
    const int recordsBefore = table.view.recordChanges;

    // load returns nothing on success, which is why success is tested with the negation.
    QVERIFY(!table.game.load(twoPlayers(moves, clock)));
    const kesto::GameState& s = table.game.state();
    QCOMPARE(s.inputLocked, kesto::kFalse16);
    for (int cell = 1; cell <= kesto::kCellCount; ++cell) {
        const auto at = std::find(moves.begin(), moves.end(), cell);
        // The owner follows the move's place in the list: even indexes are Player 1, odd indexes
        // Player 2. For {45, 46, 56}, 45 and 56 are 1 and 46 is 2.
        const int expected = at == moves.end() ? 0 : (at - moves.begin()) % 2 == 0 ? 1 : 2;
        QCOMPARE(s.board.at(cell), expected);
    }
    QCOMPARE(table.countColoured(kesto::kWhite), kesto::kCellCount - static_cast<int>(moves.size()));
    QCOMPARE(QString::fromStdString(table.view.events.back()), "turn " + turn);
    QCOMPARE(QString::fromStdString(table.view.timeCaption), time);
    QCOMPARE(table.game.record(), twoPlayers(moves, clock));
    // A successful load announces exactly one change of the kept record.
    QCOMPARE(table.view.recordChanges, recordsBefore + 1);
    QCOMPARE(table.view.undoPossible, !moves.empty());
    // The clock goes on from the record's time.
    table.game.Timer2_Timer();
    QCOMPARE(table.game.record().clockSeconds, clock + 1);
}

// Nine stones make Player 1's five on the top row, so the load must lock input and set the win
// line as after a win, without sending any "winner" event.
void TestRecords::aWonRecordShowsAsAfterAWinWithoutTheDialog()
{
    Table table;
    QVERIFY(!table.game.load(twoPlayers(kTopRowWin, 30)));
    const kesto::GameState& s = table.game.state();
    QCOMPARE(s.inputLocked, kesto::kTrue16);
    QCOMPARE(s.currentPlayer, 1);
    const std::vector<std::string>& events = table.view.events;
    QVERIFY(std::find(events.begin(), events.end(), "blink on") != events.end());
    QCOMPARE(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("winner P"); }),
             0);
    QCOMPARE(events.back(), std::string("turn Player  1"));
    // The last two events are the blink turning on and the turn caption, with no "clock on" after
    // them.
    QCOMPARE(events.at(events.size() - 2), std::string("blink on")); // and the clock stays off
    // The win line is held from its last cell back to its first: 5, 4, 3, 2, 1.
    QCOMPARE(std::vector<int>({s.winLine.at(1), s.winLine.at(2), s.winLine.at(3), s.winLine.at(4), s.winLine.at(5)}),
             std::vector<int>({5, 4, 3, 2, 1}));
    // The line blinks as after a win, and the board takes no stone.
    table.game.Timer3_Timer();
    // One tick puts the five stones of the line in their white phase, so only Player 2's four
    // stones stay coloured: kCellCount - 4.
    QCOMPARE(table.countColoured(kesto::kWhite), kesto::kCellCount - 4);
    // With input locked the click places nothing and asks nothing of the computer.
    table.game.Image2_Click(50);
    QCOMPARE(s.board.at(50), 0);
    QVERIFY(!table.view.computerTurns);
}

// The record {1, 2, 1} repeats cell 1. Its fault must be found before anything is changed: the
// state, every circle, the event list and the kept record all stay as they were.
void TestRecords::aRefusedRecordLeavesTheGameAlone()
{
    Table table;
    table.game.NewGame();
    table.play({45, 46, 47});
    const kesto::GameState before = table.game.state();
    const std::string circles = everyCircle(table);
    const std::size_t events = table.view.events.size();

    const auto fault = table.game.load(twoPlayers({1, 2, 1}));
    QVERIFY(fault);
    // The fault's move is 2, the index of the third entry, the second stone on cell 1.
    QCOMPARE(fault->move, 2U);
    QVERIFY(table.game.state() == before);
    QCOMPARE(everyCircle(table), circles);
    QCOMPARE(table.view.events.size(), events);
    QCOMPARE(table.game.record().moves, std::vector<CellIndex>({45, 46, 47}));
}

// With the computer opening, the moves alternate starting with the computer, so 45 is the
// computer's and 56 is Player 1's. The computer is to move and is asked once.
void TestRecords::loadAgainstTheComputerGivesItTheTurn()
{
    Table table;
    GameRecord record;
    record.versusComputer = true;
    record.computerOpens = true;
    record.moves = {45, 56};
    QVERIFY(!table.game.load(record));
    const kesto::GameState& s = table.game.state();
    QCOMPARE(s.board.at(45), Game::kComputer);
    QCOMPARE(s.board.at(56), 1);
    QCOMPARE(s.currentPlayer, Game::kComputer);
    QCOMPARE(table.view.computerTurns, 1);
    QCOMPARE(table.view.marked, 0); // the computer's stone is not the last
    QCOMPARE(table.game.record(), record);

    // A third stone, 57, falls to the computer. It is marked as the last stone, Player 1 is to
    // move, and the computer is not asked again.
    record.moves = {45, 56, 57};
    QVERIFY(!table.game.load(record));
    QCOMPARE(table.view.marked, 57);
    QCOMPARE(s.currentPlayer, 1);
    QCOMPARE(table.view.computerTurns, 1);
    QVERIFY(table.view.undoPossible);
}

// A replay first clears every circle and shows Player 1 to move. Each replayStep then adds the
// next stone in its player's colour and moves the caption on to the other player.
void TestRecords::replayShowsTheStonesInTurnThenTheGame()
{
    Table table;
    table.game.NewGame();
    table.play({45, 46, 56});
    table.game.Image2_MouseMove(99); // Player 2's preview
    const std::string final = everyCircle(table);
    QVERIFY(table.game.canReplay());

    table.game.startReplay();
    QVERIFY(table.view.replayTimerOn);
    QCOMPARE(table.countColoured(kesto::kWhite), kesto::kCellCount);
    QCOMPARE(table.view.events.back(), std::string("turn Player  1"));
    table.game.replayStep();
    QCOMPARE(table.game.boxColor(45), kesto::kRed);
    QCOMPARE(table.countColoured(kesto::kWhite), kesto::kCellCount - 1);
    QCOMPARE(table.view.events.back(), std::string("turn Player  2"));
    table.game.replayStep();
    QCOMPARE(table.game.boxColor(46), kesto::kGreen);
    QCOMPARE(table.view.events.back(), std::string("turn Player  1"));
    // The step that places the third and final stone ends the replay and stops its timer.
    table.game.replayStep(); // the last stone ends the replay
    QVERIFY(!table.game.replaying());
    QVERIFY(!table.view.replayTimerOn);
    QCOMPARE(table.view.events.back(), std::string("turn Player  2"));
    // Every stone is back, and the preview is gone.
    QCOMPARE(final.at(98), 'g');
    QCOMPARE(everyCircle(table).substr(0, 98), final.substr(0, 98));
    QCOMPARE(everyCircle(table).at(98), '.');
    QVERIFY(table.view.undoPossible);
}

// While replaying, the board ignores clicks and previews, Undo is off and does nothing, and the
// clock is stopped.
void TestRecords::replayHoldsTheBoardUndoAndClock()
{
    Table table;
    table.game.NewGame();
    table.play({45, 46, 56});
    const int records = table.view.recordChanges;
    table.game.startReplay();
    QVERIFY(!table.game.canReplay());
    // "clock off" is expected with kCellCount plus one events after it: the cleared circles and
    // the turn caption.
    QCOMPARE(table.view.events.at(table.view.events.size() - 2 - kesto::kCellCount), std::string("clock off"));
    QVERIFY(!table.view.undoPossible);
    QVERIFY(!table.game.canUndo());
    table.game.Image2_Click(50);
    table.game.Image2_MouseMove(51);
    table.game.undo();
    QCOMPARE(table.game.state().board.at(50), 0);
    QCOMPARE(table.game.boxColor(51), kesto::kWhite);
    // Cell 56 keeps Player 1's stone, so the undo took nothing back.
    QCOMPARE(table.game.state().board.at(56), 1);

    table.game.replayStep();
    table.game.stopReplay(); // stopped half-way: the whole game shows
    QCOMPARE(table.countColoured(kesto::kWhite), kesto::kCellCount - 3);
    QCOMPARE(table.view.events.back(), std::string("turn Player  2"));
    QCOMPARE(table.view.events.at(table.view.events.size() - 2), std::string("clock on"));
    // Neither starting nor stopping the replay touches the kept record.
    QCOMPARE(table.view.recordChanges, records); // a replay changes nothing kept
    // The turn is taken from the whole game, so after three stones this click gives cell 50 to
    // Player 2.
    table.game.Image2_Click(50);
    QCOMPARE(table.game.state().board.at(50), 2);
}

// The game ends while its line is in its white phase. The replay stops the blinking, and once the
// last stone is back it turns the blinking on again.
void TestRecords::replayOfAWonGameBlinksAgainAfterwards()
{
    Table table;
    table.game.NewGame();
    for (CellIndex cell : kTopRowWin) {
        table.game.Image2_Click(cell);
    }
    table.game.Timer3_Timer(); // the line in its white phase
    table.game.startReplay();
    // "blink off" is expected with kCellCount plus two events after it.
    QCOMPARE(table.view.events.at(table.view.events.size() - 3 - kesto::kCellCount), std::string("blink off"));
    for (std::size_t step = 0; step < kTopRowWin.size(); ++step) {
        table.game.replayStep();
    }
    QVERIFY(!table.game.replaying());
    QCOMPARE(table.view.events.at(table.view.events.size() - 2), std::string("blink on"));
    QCOMPARE(table.view.events.back(), std::string("turn Player  1"));
    // The five stones come back red, the colour of the line's coloured phase, not white.
    QCOMPARE(table.countColoured(kesto::kRed), 5); // from the coloured phase
    QCOMPARE(table.game.state().inputLocked, kesto::kTrue16);
}

// Starting a new game in mid-replay must end the replay and stop its timer, so the fresh board
// answers clicks again, with Player 1 first.
void TestRecords::newGameEndsAReplay()
{
    Table table;
    table.game.NewGame();
    table.play({45, 46});
    table.game.startReplay();
    table.game.NewGame();
    QVERIFY(!table.game.replaying());
    QVERIFY(!table.view.replayTimerOn);
    QCOMPARE(table.countColoured(kesto::kWhite), kesto::kCellCount);
    table.game.Image2_Click(50);
    QCOMPARE(table.game.state().board.at(50), 1);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object; this file drives only
// the game and the recording table, not any window.
QTEST_APPLESS_MAIN(TestRecords)
#include "tst_records.moc"
