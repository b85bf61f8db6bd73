/*
 * Keeps the game in last-game.psq under the application data location; it reads the file once at
 * construction and writes replacements through a child FileWriter. Writer failures pass through
 * failed, which emits notKept only when the reason differs from the last one; a successful write
 * clears that reason.
 */
#include "GameKeeper.h"

#include "ConfinedFile.h"

#include <QStandardPaths>

#include <cstdio>

namespace kesto::ui {

namespace {

const QString kFileName = QStringLiteral("last-game.psq");

} // namespace

GameKeeper::GameKeeper(QObject* parent) : QObject(parent), writer_(new FileWriter(path(), this))
{
    setObjectName(QStringLiteral("GameKeeper"));
    connect(writer_, &FileWriter::written, this, [this](int stones) {
        trouble_.clear();
        emit written(stones);
    });
    connect(writer_, &FileWriter::failed, this, &GameKeeper::failed);
    QString unread;
    const auto text = ConfinedFile::read(writer_->path(), unread);
    std::string why = unread.toStdString();
    if (text) {
        kept_ = KeptGame::fromText(text->toStdString(), why);
    }
    // A missing file with no reason stays silent; only a file that was refused is reported.
    if (!kept_ && !why.empty()) {
        std::fprintf(stderr, "kesto: the kept game in %s is ignored: %s\n", qUtf8Printable(writer_->path()),
                     why.c_str());
    }
}

QString GameKeeper::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + kFileName;
}

void GameKeeper::failed(const QString& why)
{
    if (why != trouble_) {
        trouble_ = why;
        emit notKept(why);
    }
}

void GameKeeper::keep(const KeptGame& game)
{
    // kept_ changes before the write finishes, so kept() shows the new game even if the write then
    // fails.
    kept_ = game;
    writer_->write(QByteArray::fromStdString(game.toText()), static_cast<int>(game.record.moves.size()));
}

} // namespace kesto::ui
