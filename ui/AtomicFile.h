#pragma once

#include <QByteArray>
#include <QString>

namespace kesto::ui {

// Replaces a file's contents whole or not at all. The new contents go to a
// new file beside the old one; only when every byte of it is written and on
// the disk does it take the old one's name. So whatever happens part-way (a
// full disk, a read-only folder, the program killed, the power cut), the
// file holds either its old contents, byte for byte, or the new ones, and
// nothing is left behind of a write that failed.
class AtomicFile {
public:
    // Writes `bytes` as the contents of `path` (of the file a link there
    // leads to), making its folder if need be. Returns why it could not, in
    // the system's words ("No space left on device"), or nothing when the
    // file holds `bytes`. Safe to call from any thread.
    static QString write(const QString& path, const QByteArray& bytes);
};

} // namespace kesto::ui
