#pragma once

// A folder on a full disk, for the tests of what a failed write leaves.
// Where the test may mount one (as root, as CI runs), the folder becomes a
// small tmpfs of its own, and fill() fills it to the last byte: writes then
// fail as on any full disk, "No space left on device". Elsewhere the folder
// stays where it is and fill() forbids this process to write any byte into
// any file (RLIMIT_FSIZE, its signal ignored): the same writes fail in the
// same places, "File too large". Files put in the folder before fill() stay
// readable, and the disk is given back when the FullDisk goes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>

class FullDisk {
public:
    explicit FullDisk(const QString& folder) : folder_(folder)
    {
        QDir().mkpath(folder_);
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=64k,mode=0700")
                   == 0;
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk()
    {
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        }
        if (limited_) {
            ::setrlimit(RLIMIT_FSIZE, &before_);
            std::signal(SIGXFSZ, SIG_DFL);
        }
    }

    // Leaves no room for another byte.
    void fill()
    {
        if (mounted_) {
            QFile filler(folder_ + QStringLiteral("/filler"));
            filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
            const QByteArray block(1024, 'f');
            while (filler.write(block) == block.size()) {
            }
            const QByteArray byte(1, 'f');
            while (filler.write(byte) == 1) {
            }
            return;
        }
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        limited_ = ::setrlimit(RLIMIT_FSIZE, &none) == 0;
    }

    // The system's words for a write that failed here.
    QString reason() const { return QString::fromLocal8Bit(std::strerror(mounted_ ? ENOSPC : EFBIG)); }

    // The files in the folder, the filler aside.
    QStringList files() const
    {
        QStringList names = QDir(folder_).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    const QString folder_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit before_{};
};
