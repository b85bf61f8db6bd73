/*
 * Saves and opens game records in the psq form, through the file dialogs or through a chooser that
 * replaces them for the whole program. Saving runs choose, then withSuffix, then mayReplace, and
 * only then save; opening runs choose and then read. Failures in save or read are reported through
 * complain in a notice beside the window and end with nothing done. Each save or read of a file
 * records its folder through used, which emits folderUsed only when the folder changes, and the
 * next dialog starts in that folder.
 */
#include "GameFiles.h"

#include "AtomicFile.h"
#include "ConfinedFile.h"
#include "Notice.h"
#include "game/PsqFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace kesto::ui {

namespace {

const QString kSuffix = QStringLiteral("psq");
const QString kFilter = QStringLiteral("Game records (*.psq);;All files (*)");
const QString kDefaultName = QStringLiteral("kesto-game.psq");

// The chooser is a function-local static, so every GameFiles shares one; while it is empty, choose
// falls back to the dialogs.
GameFiles::Chooser& chooser()
{
    static GameFiles::Chooser installed;
    return installed;
}

} // namespace

GameFiles::GameFiles(QWidget* window) : QObject(window), window_(window)
{
    setObjectName(QStringLiteral("GameFiles"));
}

void GameFiles::chooseWith(Chooser chooser)
{
    ::kesto::ui::chooser() = std::move(chooser);
}

QString GameFiles::choose(bool saving) const
{
    if (chooser()) {
        return chooser()(saving);
    }
    // With no folder set through startIn or used yet, the dialog starts in the player's home.
    const QString folder = folder_.isEmpty() ? QDir::homePath() : folder_;
    if (saving) {
        // The name is finished, and asked about, once the dialog is closed.
        return QFileDialog::getSaveFileName(window_, QStringLiteral("Save game as"),
                                            QDir(folder).filePath(kDefaultName), kFilter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    return QFileDialog::getOpenFileName(window_, QStringLiteral("Open game"), folder, kFilter);
}

// Trailing dots are cut first, then ".psq" is added only when no extension is left: "/g/game."
// becomes "/g/game.psq", and "/g/game.v1" stays as it is.
QString GameFiles::withSuffix(const QString& path)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    while (name.endsWith(QLatin1Char('.'))) {
        name.chop(1); // "game." means "game"
    }
    if (QFileInfo(name).suffix().isEmpty()) {
        name += QLatin1Char('.') + kSuffix;
    }
    return QDir(info.path()).filePath(name);
}

QString GameFiles::askWhereToSave()
{
    const QString chosen = choose(true);
    if (chosen.isEmpty()) {
        return {};
    }
    const QString path = withSuffix(chosen);
    // An empty result means the player gave up, either in the dialog or at the replace question.
    return mayReplace(path) ? path : QString();
}

bool GameFiles::mayReplace(const QString& path)
{
    const QFileInfo info(path);
    // A symlink whose target is missing does not count as existing, but it is still asked about,
    // so the link is not replaced silently.
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    QMessageBox question(QMessageBox::Question, QStringLiteral("Kesto"),
                         QStringLiteral("%1 is there already. Replace it?").arg(QDir::toNativeSeparators(path)),
                         QMessageBox::Yes | QMessageBox::No, window_);
    question.setObjectName(QStringLiteral("ReplaceQuestion"));
    // No is the default, so pressing Enter keeps the existing file.
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

void GameFiles::save(const QString& path, const GameRecord& record)
{
    // Only the moves are written; a non-empty returned text is the system's reason for the
    // failure.
    const QString why = AtomicFile::write(path, QByteArray::fromStdString(PsqFile::write(record.moves)));
    if (!why.isEmpty()) {
        complain(QStringLiteral("The game could not be saved as %1: %2.").arg(QDir::toNativeSeparators(path), why));
        return;
    }
    // The folder is remembered only after a successful write.
    used(path);
}

std::optional<GameRecord> GameFiles::open()
{
    const QString path = choose(false);
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return read(path);
}

std::optional<GameRecord> GameFiles::read(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    QString why;
    const auto bytes = ConfinedFile::read(path, why);
    if (!bytes) {
        // An empty reason from the read is shown as "there is no such file".
        complain(QStringLiteral("%1 cannot be opened: %2.").arg(name, why.isEmpty() ? QStringLiteral("there is no such file") : why));
        return std::nullopt;
    }
    // The folder is remembered as soon as the bytes are read, even if the contents are then
    // refused.
    used(path);
    const PsqFile::Contents contents = PsqFile::read(bytes->toStdString());
    if (!contents.ok()) {
        complain(QStringLiteral("%1 cannot be opened, %2.").arg(name, QString::fromStdString(contents.faultText())));
        return std::nullopt;
    }
    // Only the moves are taken from the file; the rest of the record keeps its default values.
    GameRecord record;
    record.moves = contents.moves;
    return record;
}

void GameFiles::complain(const QString& text)
{
    Notice::show(window_, QStringLiteral("FileMessage"), text);
}

void GameFiles::used(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (folder != folder_) {
        folder_ = folder;
        emit folderUsed(folder);
    }
}

} // namespace kesto::ui
