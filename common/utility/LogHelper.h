#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QObject>

#include <functional>

// The support log: one line per event in dataDir/KelvoZevuvuz.log, written from any thread.
class LogHelper : public QObject
{
    Q_OBJECT
public:
    // A log larger than this at start-up is emptied; there is no other rotation.
    static constexpr qint64 MaxSizeAtStart = 31457280;

    // A log at path (in a folder that exists), opened at once; with no path, one that writes
    // nowhere until setFile().
    explicit LogHelper(const QString &path = QString(), QObject *parent = nullptr);
    ~LogHelper() override;

    // The log file of a data directory.
    static QString fileIn(const QString &dataDir);
    // Names the file the log writes into from now on. It is opened with the first line (or
    // open()), its folder made: appended to, or emptied first when larger than MaxSizeAtStart.
    void setFile(const QString &path);
    // Opens the named file now, if it is not open yet; false when it cannot be (lines then go
    // nowhere).
    bool open();

    void writeLog(const QString &message);
    // "yyyy-MM-dd HH:mm:ss message" + CR LF in UTF-8, the time in English digits whatever the
    // system locale: the bytes writeLog appends for a line written at that moment.
    static QByteArray formatLine(const QDateTime &time, const QString &message);
    bool isOpened() const { return opened; }
    QString path() const { return file.fileName(); }
    // Pushes buffered lines to disk; tests and the command-line tool read the file back.
    void flush();
    // Moves the log file to path with mover and goes on writing there; no line is written
    // meanwhile. When mover fails the log stays where it was. Across disks the file is copied
    // and the original removed: without reopening, lines would go into the removed file.
    bool moveTo(const QString &path, const std::function<bool(const QString &, const QString &)> &mover);
    // Goes on writing into the file at path (appended), as after the log file was moved there.
    bool reopen(const QString &path);

private:
    bool openLocked();

    bool opened = false;
    bool tried = false;      // opening the named file was tried: not again for every line
    bool makeFolder = false; // a file named by setFile() gets its folder made
    QFile file;
    QMutex lock;
};

// The log of this process. It writes nowhere until start-up names its file (setFile(): the
// program and kelvo-cli in the data directory they use, tests where they read it back); nothing
// below the windows learns a path on its own.
LogHelper *LogSingleton();
