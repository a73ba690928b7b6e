#pragma once

// A small tmpfs mounted for one test and filled to the last byte, so that every write into it
// meets a full disk. Mounting needs root (or CAP_SYS_ADMIN); where that is not possible
// isMounted() is false and whyNot() says why, for a QSKIP.
// Files to be found there before the disk fills (a target to keep) go in with put() first.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

class FullDisk
{
public:
    FullDisk()
    {
#ifdef Q_OS_LINUX
        if (!holder.isValid()) {
            why = QStringLiteral("no temporary folder");
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(holder.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=4m,mode=0777") != 0) {
            why = QStringLiteral("a tmpfs cannot be mounted here (%1); run as root to test a full disk")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted = true;
#else
        why = QStringLiteral("a small file system is mounted on Linux only");
#endif
    }
    ~FullDisk()
    {
#ifdef Q_OS_LINUX
        if (mounted)
            ::umount2(QFile::encodeName(holder.path()).constData(), MNT_DETACH);
#endif
    }

    bool isMounted() const
    {
        return mounted;
    }
    QString whyNot() const
    {
        return why;
    }
    QString path() const
    {
        return holder.path();
    }
    QString filePath(const QString &name) const
    {
        return holder.path() + QLatin1Char('/') + name;
    }

    bool put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    // Takes every free byte with one file ("filler"): true once a write met ENOSPC.
    bool fill() const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        for (int i = 0; i < 1 << 16; ++i) {
            if (filler.write(block) != block.size())
                return true;
        }
        return false;
    }

    // The names in the folder, hidden ones too: what a failed write must not leave behind.
    QStringList names() const
    {
        return QDir(holder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir holder;
    bool mounted = false;
    QString why;
};
