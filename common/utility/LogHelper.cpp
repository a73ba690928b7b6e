/*
 * Writes time-stamped lines to one file under a mutex, from any thread. The file is opened lazily,
 * at most once per setFile(), while moveTo and reopen swap the file under the same lock.
 */
#include "common/utility/LogHelper.h"

#include "common/Constants.h"
#include "common/utility/OnceInit.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

LogHelper::LogHelper(const QString &path, QObject *parent) : QObject(parent)
{
    if (!path.isEmpty()) {
        setFile(path);
        // setFile() sets makeFolder, so it is cleared here: a path given to the constructor must
        // already have its folder.
        makeFolder = false;
        open();
    }
}

QString LogHelper::fileIn(const QString &dataDir)
{
    return dataDir + QLatin1Char('/') + QLatin1String(kz::LogFileName);
}

void LogHelper::setFile(const QString &path)
{
    QMutexLocker locker(&lock);
    if (file.isOpen())
        file.close();
    file.setFileName(path);
    opened = false;
    tried = false;
    makeFolder = true;
}

bool LogHelper::open()
{
    QMutexLocker locker(&lock);
    return openLocked();
}

bool LogHelper::openLocked()
{
    // After a failed try, every later call returns false without retrying until setFile() resets
    // tried; an empty name never opens. The caller must hold lock.
    if (opened || tried || file.fileName().isEmpty())
        return opened;
    tried = true;
    const QString path = file.fileName();
    if (makeFolder)
        QDir().mkpath(QFileInfo(path).path());
    const qint64 size = QFileInfo(path).exists() ? QFileInfo(path).size() : 0;
    qDebug() << "log file size:" << size;
    // A log of exactly 31457280 bytes is appended to, and one of 31457281 bytes is emptied.
    const QIODevice::OpenMode mode = size <= MaxSizeAtStart ? (QIODevice::WriteOnly | QIODevice::Append)
                                                            : (QIODevice::WriteOnly | QIODevice::Truncate);
    opened = file.open(mode);
    return opened;
}

LogHelper::~LogHelper()
{
    if (file.isOpen())
        file.close();
}

void LogHelper::writeLog(const QString &message)
{
    QMutexLocker locker(&lock);
    if (!openLocked())
        return;
    file.write(formatLine(QDateTime::currentDateTime(), message));
    // The log object lives until the process ends and is never destroyed, and a crash is
    // exactly when support needs the last lines: each line goes to disk at once.
    file.flush();
}

QByteArray LogHelper::formatLine(const QDateTime &time, const QString &message)
{
    const QString stamp = QLocale(QLocale::English).toString(time, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return (stamp + QLatin1Char(' ') + message + QStringLiteral("\r\n")).toUtf8();
}

void LogHelper::flush()
{
    QMutexLocker locker(&lock);
    if (file.isOpen())
        file.flush();
}

bool LogHelper::moveTo(const QString &path, const std::function<bool(const QString &, const QString &)> &mover)
{
    QMutexLocker locker(&lock);
    const QString from = file.fileName();
    if (file.isOpen())
        file.close();
    const bool moved = mover(from, path);
    // When mover fails, the old name is opened again, so lines keep going to the file that stayed.
    file.setFileName(moved ? path : from);
    // tried is set so that a failed open here is not retried for every line; lines then go nowhere
    // until setFile().
    tried = true;
    opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
    return moved;
}

bool LogHelper::reopen(const QString &path)
{
    QMutexLocker locker(&lock);
    if (file.isOpen())
        file.close();
    file.setFileName(path);
    tried = true;
    opened = file.open(QIODevice::WriteOnly | QIODevice::Append);
    return opened;
}

LogHelper *LogSingleton()
{
    // The first call from any thread builds the log; it is never destroyed before the process
    // exits.
    static OnceInit<LogHelper> once;
    return once.get([] { return new LogHelper; });
}
