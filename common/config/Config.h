#pragma once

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

    bool getTemp() const { return temp; }
    bool getDistance() const { return distance; }
    int getLanguage() const { return language; }
    bool isChineseEdition() const { return language == 2; }
    QString getDataDir() const { return dataDir; }
    bool isFirstStart() const { return firstStart; }
    QString getLastSaveDir() const { return lastSaveDir; }
    QSize getMainwindowSize() const { return mainwindowSize; }
    QPoint getMainwindowPos() const { return mainwindowPos; }
    bool isMaxSize() const { return maxSize; }
    int getTotalLinesPerPage() const { return totalLinesPerPage; }
    double getEcgScaleX() const { return ecgScaleX; }
    double getEcgScaleY() const { return ecgScaleY; }

    void setTemp(bool value) { temp = value; }
    void setDistance(bool value) { distance = value; }
    void setLanguage(int value) { language = value; }
    void setDataDir(const QString &value) { dataDir = value; }
    void setFirstStart(bool value) { firstStart = value; }
    void setMaxSize(bool value) { maxSize = value; }
    void setMainwindowPos(const QPoint &value) { mainwindowPos = value; }
    void setMainwindowSize(const QSize &value) { mainwindowSize = value; }
    void setTotalLinesPerPage(int value) { totalLinesPerPage = value; }
    // Keeps the directory of a chosen file path (text before the last "/").
    void setLastSaveDir(const QString &filePath);

    QString getEcgDir(const QString &serial) const;
    QString getTempDir(const QString &serial) const;

    bool saveConfig();

private:
    bool temp = true;
    bool distance = true;
    int language = 1;
    QString lastSaveDir;
    QString dataDir;
    bool firstStart = true;
    QSize mainwindowSize;
    QPoint mainwindowPos;
    bool maxSize = false;
    double ecgScaleX = 60.0;
    double ecgScaleY = 150.0;
    int totalLinesPerPage = 30;
};

// The process-wide configuration; the first call loads it.
Config *CfgSingleton();

// For the command-line tool: use another data directory for this run only.
void overrideDataDir(const QString &dir);
