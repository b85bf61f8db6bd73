#pragma once

#include "game/GameRecord.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kesto::ui {

// Games saved to and opened from files in the tournament managers' form,
// through the desktop's file dialog, which starts in the folder of the last
// file opened or saved. A file that cannot be written or taken is said in a
// message beside the window, naming the line, or the system's reason.
class GameFiles : public QObject {
    Q_OBJECT

public:
    // Picks a file as the file dialog would: for saving when `saving`, for
    // opening otherwise; an empty path when the player gives up.
    using Chooser = std::function<QString(bool saving)>;

    explicit GameFiles(QWidget* window);

    // Stands in for the file dialog from now on (tests choose files so);
    // an empty chooser brings the dialog back.
    static void chooseWith(Chooser chooser);

    // The file dialog starts in `folder` (the player's home when empty).
    void startIn(const QString& folder) { folder_ = folder; }

    // Asks where to save: the file dialog, then the name as it will be
    // written (".psq" put to a name without an extension) and, when a file
    // of that name is there, whether to replace it. Empty when the player
    // gives up.
    QString askWhereToSave();

    // Writes `record`'s stones to `path`.
    void save(const QString& path, const GameRecord& record);

    // Asks which file, and reads the game in it: a game between two people,
    // Player 1's stone first. Nothing when the player gives up or the file
    // is refused.
    std::optional<GameRecord> open();

    // Reads the game in the file at `path`, as open() does.
    std::optional<GameRecord> read(const QString& path);

    // The name a game saved as `path` is written under.
    static QString withSuffix(const QString& path);

signals:
    // A file was opened or saved in `folder`, where the dialog starts next.
    void folderUsed(const QString& folder);

private:
    QString choose(bool saving) const;
    bool mayReplace(const QString& path);
    void complain(const QString& text);
    void used(const QString& path);

    QWidget* window_;
    QString folder_;
};

} // namespace kesto::ui
