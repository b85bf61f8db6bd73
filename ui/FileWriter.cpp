/*
 * Keeps one file up to date from the GUI thread without blocking on the disk. write() stores the
 * newest bytes under a mutex and starts one worker; the worker writes each pending version through
 * AtomicFile until none is left. It reports back through queued signals.
 */
#include "FileWriter.h"

#include "AtomicFile.h"

#include <cstdio>

namespace kesto::ui {

FileWriter::FileWriter(QString path, QObject* parent) : QObject(parent), path_(std::move(path))
{
    // One thread keeps the writes in order.
    thread_.setMaxThreadCount(1);
}

FileWriter::~FileWriter()
{
    thread_.waitForDone();
}

void FileWriter::write(const QByteArray& bytes, int tag)
{
    const std::lock_guard lock(pendingMutex_);
    // This replaces any pending bytes that have not been written yet.
    pending_ = Pending{bytes, tag};
    if (!writing_) {
        writing_ = true;
        thread_.start([this] { writePending(); });
    }
}

void FileWriter::writePending()
{
    for (;;) {
        Pending next;
        {
            const std::lock_guard lock(pendingMutex_);
            if (!pending_) {
                // writing_ is cleared under the same lock, so a write() arriving now starts a new
                // worker.
                writing_ = false;
                return;
            }
            next = std::move(*pending_);
            pending_.reset();
        }
        const QString why = AtomicFile::write(path_, next.bytes);
        if (why.isEmpty()) {
            // Queued, so that written() and failed() are emitted on the object's own thread.
            QMetaObject::invokeMethod(this, [this, tag = next.tag] { emit written(tag); }, Qt::QueuedConnection);
        } else {
            std::fprintf(stderr, "kesto: could not write %s: %s\n", qUtf8Printable(path_), qUtf8Printable(why));
            QMetaObject::invokeMethod(this, [this, why] { emit failed(why); }, Qt::QueuedConnection);
        }
    }
}

} // namespace kesto::ui
