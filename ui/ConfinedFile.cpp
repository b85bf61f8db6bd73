#include "ConfinedFile.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace kesto::ui {

namespace {

QString tooLarge()
{
    return QStringLiteral("too large (more than %1 KiB)").arg(ConfinedFile::kMaxBytes / 1024);
}

} // namespace

std::optional<QByteArray> ConfinedFile::read(const QString& path, QString& why)
{
    why.clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        const int error = errno;
        struct stat link {};
        // Simply not there: no word. A link that leads nowhere, a loop of
        // links or a folder that cannot be entered is said as it is.
        if (error != ENOENT || ::lstat(name.constData(), &link) == 0) {
            why = error == ENOENT ? QStringLiteral("it is a link to a file that is not there")
                                  : QString::fromStdString(std::system_category().message(error));
        }
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder, not a file") : QStringLiteral("not a regular file");
        return std::nullopt;
    }
    if (info.st_size > kMaxBytes) {
        why = tooLarge();
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.read(kMaxBytes + 1); // no further, should it have grown since
    if (bytes.size() > kMaxBytes) {
        why = tooLarge();
        return std::nullopt;
    }
    return bytes;
}

} // namespace kesto::ui
