/*
 * Plays a game by sending the window real clicks on cells listed in the environment. startOn
 * checks every number first, and the object it creates is a child of the window, which owns it.
 * After Reset and the first cell, each further cell is clicked only when the keeper reports a
 * write matching played_ (the count of cells clicked so far) or when the writer reports a failure.
 */
#include "ScriptedGame.h"

#include "FileWriter.h"
#include "Form1.h"
#include "GameKeeper.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace kesto::ui {

void ScriptedGame::startOn(Form1& window)
{
    const QString script = qEnvironmentVariable(kVariable);
    if (script.isEmpty()) {
        return;
    }
    std::vector<int> cells;
    for (const QString& word : script.split(QLatin1Char(','))) {
        bool number = false;
        const int cell = word.trimmed().toInt(&number);
        // One bad word drops the whole script: "5,x,9" reports "x" and plays nothing, and a
        // trailing comma gives an empty word that fails too.
        if (!number || cell < 1 || cell > kCellCount) {
            std::fprintf(stderr, "kesto: %s holds %s, not a cell from 1 to %d\n", kVariable, qUtf8Printable(word),
                         kCellCount);
            return;
        }
        cells.push_back(cell);
    }
    new ScriptedGame(window, std::move(cells));
}

ScriptedGame::ScriptedGame(Form1& window, std::vector<int> cells)
    : QObject(&window), window_(window), cells_(std::move(cells))
{
    auto* keeper = window.findChild<GameKeeper*>();
    connect(keeper, &GameKeeper::written, this, &ScriptedGame::stoneKept);
    // One write at a time: a failure is the newest stone's.
    connect(keeper->findChild<FileWriter*>(), &FileWriter::failed, this, [this] {
        std::printf("unkept %zu\n", played_);
        std::fflush(stdout);
        playNext();
    });
    // Deferred to the event loop, so the window is up before Reset is pressed.
    QTimer::singleShot(0, this, [this] {
        window_.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        playNext();
    });
}

void ScriptedGame::playNext()
{
    if (played_ == cells_.size()) {
        std::puts("done");
        std::fflush(stdout);
        QCoreApplication::quit();
        return;
    }
    // A click as the pointer makes one, on the middle of the cell.
    auto* target = window_.findChild<QWidget*>(QStringLiteral("Image2(%1)").arg(cells_[played_]));
    const QPointF middle = QRectF(target->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, middle, target->mapToGlobal(middle), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &click);
    }
    ++played_;
}

void ScriptedGame::stoneKept(int stones)
{
    // played_ already counts the cell just clicked, so a write reporting any other stone count is
    // ignored.
    if (stones != static_cast<int>(played_)) {
        return;
    }
    std::printf("kept %d\n", stones);
    std::fflush(stdout);
    playNext();
}

} // namespace kesto::ui
