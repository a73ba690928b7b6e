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

    explicit LogHelper(const QString &path, QObject *parent = nullptr);
    ~LogHelper() override;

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
    bool opened = false;
    QFile file;
    QMutex lock;
};

LogHelper *LogSingleton();
