#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kesto::ui {

namespace {

QString systemWords(int error)
{
    return QString::fromStdString(std::system_category().message(error));
}

// The new file beside the old one, until it takes the old one's name: on
// any way out before that it is closed and removed.
class TemporaryFile {
public:
    explicit TemporaryFile(const QString& target) : target_(target) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    ~TemporaryFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!name_.isEmpty()) {
            ::unlink(name_.constData());
        }
    }

    // Creates it under a name no other writer has, with the permissions the
    // old file has, or those a new file gets; false with errno set.
    bool create()
    {
        const QByteArray target = QFile::encodeName(target_);
        const QByteArray folder = QFile::encodeName(QFileInfo(target_).absolutePath());
        const QByteArray base = QFile::encodeName(QFileInfo(target_).fileName());
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const QByteArray name = folder + "/." + base + '.'
                                    + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
            if (fd_ >= 0) {
                name_ = name;
                struct stat old {};
                return ::stat(target.constData(), &old) != 0 || !S_ISREG(old.st_mode)
                       || ::fchmod(fd_, old.st_mode & kPermissionBits) == 0;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    // Writes all of `bytes` and waits until they are on the disk.
    bool fill(const QByteArray& bytes)
    {
        const char* next = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(fd_, next, static_cast<size_t>(left));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                errno = written == 0 ? EIO : errno;
                return false;
            }
            next += written;
            left -= written;
        }
        return ::fsync(fd_) == 0;
    }

    // Closes it and gives it the old file's name.
    bool takeThePlace()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 || ::rename(name_.constData(), QFile::encodeName(target_).constData()) != 0) {
            return false;
        }
        name_.clear();
        return true;
    }

private:
    static constexpr int kAttempts = 100;
    static constexpr mode_t kNewFileMode = 0666; // less the user's umask
    static constexpr mode_t kPermissionBits = 07777;

    const QString target_;
    QByteArray name_;
    int fd_ = -1;
};

// Makes the rename itself last: the folder's entry is on the disk too.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A folder that cannot be synced at all (EINVAL) holds its entries as
    // well as it can.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

} // namespace

QString AtomicFile::write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo named(path);
    // A link stays a link: the file it leads to is the one replaced.
    const QString target = named.isSymLink() && named.exists() ? named.canonicalFilePath() : named.absoluteFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    std::error_code made;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), made);
    if (made) {
        return QString::fromStdString(made.message());
    }
    TemporaryFile file(target);
    // Past the rename the new contents are in place; a folder that then
    // cannot be synced may lose them to a power cut, and that is said too.
    if (!file.create() || !file.fill(bytes) || !file.takeThePlace() || !syncFolder(folder)) {
        return systemWords(errno);
    }
    return {};
}

} // namespace kesto::ui
