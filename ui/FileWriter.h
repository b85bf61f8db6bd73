#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <mutex>
#include <optional>

namespace kesto::ui {

// Writes one small file of the game's, over and over, without the window
// ever waiting for the disk: each write replaces the file whole or not at
// all (AtomicFile), on a thread of its own. When writes come faster than the
// disk takes them, only the newest is written.
class FileWriter : public QObject {
    Q_OBJECT

public:
    FileWriter(QString path, QObject* parent = nullptr);
    // Waits for the write under way, so that the newest contents are kept.
    ~FileWriter() override;

    const QString& path() const { return path_; }

    // Writes `bytes` in place of the file's contents; `tag` comes back with
    // written() once they are on the disk, or failed() says why not (and
    // so does a line on standard error).
    void write(const QByteArray& bytes, int tag = 0);

signals:
    void written(int tag);
    void failed(const QString& why);

private:
    struct Pending {
        QByteArray bytes;
        int tag = 0;
    };
    void writePending();

    const QString path_;
    QThreadPool thread_;
    std::mutex pendingMutex_;
    std::optional<Pending> pending_; // the newest contents not yet handed to the disk
    bool writing_ = false;           // a write is under way or queued
};

} // namespace kesto::ui
