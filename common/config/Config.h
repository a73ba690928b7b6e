#pragma once

#include "common/Constants.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

// User settings, kept in memory and in one INI file in the per-user data location.
// Loaded once on first use; written at exit and when the settings dialog is confirmed.
class Config : public QObject
{
    Q_OBJECT
public:
    explicit Config(QObject *parent = nullptr);

    // The per-user writable location holding config.ini and, by default, DATA/.
    static QString appLocalDataDir();
    static QString settingsFile();
    // The text stored under "appVersion" (written, never read back).
    static QString appVersion();

    // Every value may be read and set from any thread: the interface thread sets them, workers
    // read them.
    bool getTemp() const;
    bool getDistance() const;
    int getLanguage() const;
    bool isChineseEdition() const { return kz::isChineseEdition(getLanguage()); }
    QString getDataDir() const;
    bool isFirstStart() const;
    QString getLastSaveDir() const;
    QSize getMainwindowSize() const;
    QPoint getMainwindowPos() const;
    bool isMaxSize() const;
    // The main window's splitter state (QSplitter::saveState); empty when never stored.
    QByteArray getMainwindowSplitter() const;
    int getTotalLinesPerPage() const;
    // The largest size of the raw archive in MiB (archiveLimitMiB); 0: no limit.
    int getArchiveLimitMiB() const;
    double getEcgScaleX() const;
    double getEcgScaleY() const;
    // Whether the reports exchanged with monitors are logged (config.ini "wireLog"; off by default).
    bool getWireLog() const;

    void setTemp(bool value);
    void setDistance(bool value);
    void setLanguage(int value);
    void setDataDir(const QString &value);
    void setFirstStart(bool value);
    void setMaxSize(bool value);
    void setMainwindowPos(const QPoint &value);
    void setMainwindowSize(const QSize &value);
    void setMainwindowSplitter(const QByteArray &value);
    void setTotalLinesPerPage(int value);
    void setWireLog(bool value);
    void setArchiveLimitMiB(int value);
    // Keeps the directory of a chosen file path (text before the last "/").
    void setLastSaveDir(const QString &filePath);

    QString getEcgDir(const QString &serial) const;
    QString getTempDir(const QString &serial) const;

    // Writes config.ini; false (and a debug line) when the file could not be written.
    bool saveConfig();
    // The data directory config.ini names now, read from the file (not the value of this run).
    static QString storedDataDir();
    // Sets the data directory and writes that one key of config.ini, leaving every other key as
    // the file holds it (kelvo-cli, which otherwise never writes the file, after a move).
    bool saveDataDirOnly(const QString &value);

private:
    template <typename T> T locked(const T &member) const
    {
        QMutexLocker locker(&mutex);
        return member;
    }
    template <typename T> void setLocked(T &member, const T &value)
    {
        QMutexLocker locker(&mutex);
        member = value;
    }

    mutable QMutex mutex;
    bool temp = true;
    bool distance = true;
    int language = 1;
    QString lastSaveDir;
    QString dataDir;
    bool firstStart = true;
    QSize mainwindowSize;
    QPoint mainwindowPos;
    bool maxSize = false;
    QByteArray mainwindowSplitter;
    double ecgScaleX = 60.0;
    double ecgScaleY = 150.0;
    int totalLinesPerPage = 30;
    bool wireLog = false;
    int archiveLimitMiB = 0;
};

// The process-wide configuration; the first call loads it.
Config *CfgSingleton();

// For the command-line tool: use another data directory for this run only.
void overrideDataDir(const QString &dir);
