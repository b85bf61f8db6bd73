// The context menu through the real window: where it opens, the computer's
// strength and who opens, and the choices kept from one run to the next,
// whatever state the file they are kept in is found in.

#include "WindowTest.h"
#include "ui/ComputerPlayer.h"
#include "ui/Preferences.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <sys/stat.h>

#include <memory>

using kesto::engine::Strength;
using kesto::ui::ComputerPlayer;
using kesto::ui::Form1;
using namespace windowtest;

namespace {

QString settingsFile()
{
    return kesto::ui::Preferences::path();
}

// The bytes of the settings file, or an empty array when it cannot be opened, so a missing file
// reads the same as an empty one.
QByteArray settingsOnDisk()
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the folder first, since no run may have made it yet, and truncates so that nothing of a
// longer earlier file is left behind.
void writeSettings(const QByteArray& content)
{
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

} // namespace

// Tests the context menu through a real window, and the settings file that keeps its choices from
// one run to the next: each test opens a window of its own, and destroying it and opening another
// stands for a new run.
class TestMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void computerOpens();
    void menuBelongsToTheBoardAndTheModeFrame();
    void menuChoicesApplyAtTheNextResetAndAreKept();
    void damagedSettingsGiveTheDefaults_data();
    void damagedSettingsGiveTheDefaults();
    void settingsThatAreNoFileOrTooBigAreLeftAlone_data();
    void settingsThatAreNoFileOrTooBigAreLeftAlone();
    void onlyTheGamesOwnChoicesAreWrittenBack();
    void eachItemHasAnAccessKeyOfItsOwn();

private:
    void reset() { clickReset(window.get()); }
    void chooseMode(int index) { clickMode(window.get(), index); }
    QMenu* menu() const { return control<QMenu>(window.get(), QStringLiteral("GameMenu")); }
    QAction* action(const char* name) const { return control<QAction>(window.get(), QLatin1String(name)); }
    ComputerPlayer* computer() const { return window->findChild<ComputerPlayer*>(); }
    // The qualified call reaches the shared helper; without it this member would call itself.
    void chooseFromMenu(QPoint pos, const char* name) { windowtest::chooseFromMenu(window.get(), pos, name); }

    // Opened in init and destroyed in cleanup, so no test sees another's window.
    std::unique_ptr<Form1> window;
};

void TestMenu::initTestCase()
{
    prepareWindowTests();
    // Removed so that the first test starts from the defaults.
    QFile::remove(settingsFile());
}

void TestMenu::init()
{
    openWindow(window);
}

void TestMenu::cleanup()
{
    // The window goes before the file is removed, because its choices reach the disk once it has
    // gone and would otherwise bring the file back.
    window.reset();
    QFile::remove(settingsFile());
}

void TestMenu::computerOpens()
{
    // Chosen before Reset; the mode and the choice only take effect at the Reset below.
    chooseFromMenu(Form1::cellRect(45).center(), "ComputerOpens");
    QVERIFY(action("ComputerOpens")->isChecked());
    chooseMode(1);
    reset();
    QCOMPARE(caption(window.get(), "giliranlbl"), QStringLiteral("Computer"));
    QTRY_COMPARE(stonesOf(*window, kComputer), 1);
    // The four cells at the board's middle; the computer's opening stone must land on one of them.
    const QList<int> middle{45, 46, 55, 56};
    QVERIFY(std::any_of(middle.begin(), middle.end(),
                        [this](int cell) { return window->game().state().board.at(cell) == kComputer; }));
    QCOMPARE(caption(window.get(), "giliranlbl"), QStringLiteral("Player  1"));
    QVERIFY(!action("Undo")->isEnabled()); // nothing of the player's to take back

    chooseMode(0); // a game between two people always opens with Player 1
    reset();
    QCOMPARE(caption(window.get(), "giliranlbl"), QStringLiteral("Player  1"));
}

void TestMenu::menuBelongsToTheBoardAndTheModeFrame()
{
    // A right click at a point of the window, telling whether the menu showed; the menu is hidden
    // again so that each check starts with it closed.
    const auto opensAt = [this](QPoint pos) {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, pos);
        const bool opened = menu()->isVisible();
        menu()->hide();
        return opened;
    };
    QVERIFY(opensAt(Form1::cellRect(1).center()));
    QVERIFY(opensAt(Form1::cellRect(1).bottomRight() + QPoint(3, 3))); // between circles
    auto* mode = control<QWidget>(window.get(), QStringLiteral("Frame1"));
    QVERIFY(opensAt(mode->geometry().topLeft() + QPoint(4, 4)));
    auto* option = control<QRadioButton>(window.get(), QStringLiteral("Option1(1)"));
    QVERIFY(opensAt(option->mapTo(window.get(), option->rect().center())));
    auto* menuFrame = control<QWidget>(window.get(), QStringLiteral("Frame2"));
    // The menu's own frame is the one place in these checks where no menu opens.
    QVERIFY(!opensAt(menuFrame->geometry().center()));

    // From the keyboard: Shift+F10 and the Menu key where the focus is.
    option->setFocus();
    QTest::keyClick(option, Qt::Key_F10, Qt::ShiftModifier);
    // The key is handled through the event loop, so the test waits for the menu rather than
    // checking at once.
    QTRY_VERIFY(menu()->isVisible());
    menu()->hide();
    QTest::keyClick(option, Qt::Key_Menu);
    QTRY_VERIFY(menu()->isVisible());

    // Every item is named for assistive technology.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(menu());
    QVERIFY(shown != nullptr);
    // The counts must match, so that each accessible child lines up with the action of the same
    // index; separators are left out because they carry no name.
    QCOMPARE(shown->childCount(), menu()->actions().size());
    for (int item = 0; item < shown->childCount(); ++item) {
        if (!menu()->actions().at(item)->isSeparator()) {
            QVERIFY(!shown->child(item)->text(QAccessible::Name).isEmpty());
        }
    }
    menu()->hide();
}

void TestMenu::menuChoicesApplyAtTheNextResetAndAreKept()
{
    chooseMode(1);
    reset();
    // Medium is checked before any choice is made.
    QCOMPARE(computer()->strength(), Strength::Medium); // the default
    chooseFromMenu(Form1::cellRect(1).center(), "Easy");
    QVERIFY(action("Easy")->isChecked());
    QVERIFY(!action("Medium")->isChecked());
    QCOMPARE(computer()->strength(), Strength::Medium); // the game under way keeps its opponent
    reset();
    QCOMPARE(computer()->strength(), Strength::Easy);
    chooseFromMenu(Form1::cellRect(1).center(), "ComputerOpens");

    // The next run starts with the same choices.
    openWindow(window);
    QVERIFY(action("Easy")->isChecked());
    QVERIFY(action("ComputerOpens")->isChecked());
    chooseMode(1);
    reset();
    QCOMPARE(computer()->strength(), Strength::Easy);
    QTRY_COMPARE(stonesOf(*window, kComputer), 1);
}

void TestMenu::damagedSettingsGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the bytes start with a NUL, which would otherwise end the array
    // at once.
    QTest::newRow("binary noise") << QByteArray("\x00\xff\xfe[\x01\x02=\x80\n\x7f", 10);
    QTest::newRow("nonsense values") << QByteArray("[computer]\nstrength=ninja\nopens=maybe\n");
    // Values are matched in lower case only: "hard" is taken elsewhere, so "HARD" and "True" must
    // give the defaults.
    QTest::newRow("wrong case") << QByteArray("[computer]\nstrength=HARD\nopens=True\n");
    // 1 << 20 is 1,048,576 bytes with no line break.
    QTest::newRow("a megabyte of one line") << QByteArray(1 << 20, 'x');
}

void TestMenu::damagedSettingsGiveTheDefaults()
{
    QFETCH(QByteArray, content);
    // Destroyed first, so that its own write on closing cannot overwrite the content put there.
    window.reset();
    writeSettings(content);
    openWindow(window);
    QVERIFY(action("Medium")->isChecked());
    QVERIFY(!action("ComputerOpens")->isChecked());
    chooseMode(1);
    reset();
    QCOMPARE(computer()->strength(), Strength::Medium);
    QCOMPARE(caption(window.get(), "giliranlbl"), QStringLiteral("Player  1"));
}

void TestMenu::settingsThatAreNoFileOrTooBigAreLeftAlone_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::newRow("a named pipe") << true;
    QTest::newRow("80 MB") << false;
}

void TestMenu::settingsThatAreNoFileOrTooBigAreLeftAlone()
{
    QFETCH(bool, pipe);
    window.reset();
    QFile::remove(settingsFile());
    if (pipe) {
        // A FIFO with owner read and write only; mkfifo returns 0 once it is made.
        QCOMPARE(mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    } else {
        // 80 << 20 is 83,886,080 bytes after a valid line; Medium is still expected, so even that
        // line must not be read.
        writeSettings("[computer]\nstrength=hard\n" + QByteArray(80 << 20, '#'));
    }
    openWindow(window); // opens: it does not wait on the pipe for a writer
    QVERIFY(action("Medium")->isChecked());
    QVERIFY(!action("ComputerOpens")->isChecked());
}

void TestMenu::onlyTheGamesOwnChoicesAreWrittenBack()
{
    window.reset();
    // An unknown key, another section and odd bytes, none of which may survive the write.
    writeSettings("[computer]\nstrength=hard\nopens=true\nsecret=42\n[elsewhere]\n\x01\x02 odd key=%%41\n");
    openWindow(window);
    QVERIFY(action("Hard")->isChecked());
    QVERIFY(action("ComputerOpens")->isChecked());
    chooseFromMenu(Form1::cellRect(1).center(), "Easy");
    window.reset(); // the choice is on the disk once the window has gone
    QCOMPARE(settingsOnDisk(), QByteArray("[computer]\nstrength=easy\nopens=true\n"));
}

void TestMenu::eachItemHasAnAccessKeyOfItsOwn()
{
    // findChildren searches every level, so submenus nested deeper are checked too, along with the
    // menu itself.
    QList<QMenu*> menus = menu()->findChildren<QMenu*>();
    menus << menu();
    for (const QMenu* shown : menus) {
        QSet<QChar> keys;
        for (const QAction* item : shown->actions()) {
            // Only the first ampersand counts; the character after it is the item's key.
            const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
            if (amp < 0) {
                continue; // the strengths and the results' lines have none
            }
            // Lowered, so that two keys that differ only in case count as the same key.
            const QChar key = item->text().at(amp + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(QStringLiteral("%1 in %2").arg(item->text(), shown->objectName())));
            keys << key;
        }
    }
    // At least three menus must have been checked, so an empty search cannot pass the test.
    QVERIFY(menus.size() >= 3); // the menu, its strengths and its results
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
