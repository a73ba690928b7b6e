#include "common/config/Config.h"

#include "common/utility/OnceInit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

Config::Config(QObject *parent) : QObject(parent)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString defaultDataDir = appLocalDataDir() + QStringLiteral("/DATA");
    dataDir = settings.value(QStringLiteral("dataDir"), defaultDataDir).toString();
    // A blank entry (an edited file) would scatter the database and the log over whatever
    // the working directory is; it counts as missing.
    if (dataDir.trimmed().isEmpty())
        dataDir = defaultDataDir;
    QDir().mkpath(dataDir);
    qDebug().noquote() << QStringLiteral("Config() SETTING_FILE : ") + settingsFile();

    temp = settings.value(QStringLiteral("temp"), true).toBool();
    distance = settings.value(QStringLiteral("distance"), true).toBool();
    language = settings.value(QStringLiteral("language"), 1).toInt();
    qDebug().noquote() << QStringLiteral("language = ") +
                              QString::number(settings.value(QStringLiteral("language"), 0).toInt());
    firstStart = settings.value(QStringLiteral("firstStart"), true).toBool();
    lastSaveDir = settings.value(QStringLiteral("lastSaveDir"), QDir::currentPath()).toString();
    maxSize = settings.value(QStringLiteral("maxSize"), false).toBool();
    mainwindowPos = settings.value(QStringLiteral("mainwindowPos"), QPoint(0, 0)).toPoint();
    mainwindowSize = settings.value(QStringLiteral("mainwindowSize"), QSize()).toSize();
    totalLinesPerPage = settings.value(QStringLiteral("totalLinesPerPage"), 30).toInt();
    ecgScaleX = 60.0;
    ecgScaleY = 150.0;
}

QString Config::appLocalDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString Config::settingsFile()
{
    return appLocalDataDir() + QStringLiteral("/config.ini");
}

QString Config::appVersion()
{
    // The executable sets its version at start-up; tools and tests that do not still
    // record the version they were built from.
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(KZ_VERSION_TEXT) : version;
}

bool Config::getTemp() const
{
    QMutexLocker locker(&mutex);
    return temp;
}

void Config::setTemp(bool value)
{
    QMutexLocker locker(&mutex);
    temp = value;
}

bool Config::getDistance() const
{
    QMutexLocker locker(&mutex);
    return distance;
}

void Config::setDistance(bool value)
{
    QMutexLocker locker(&mutex);
    distance = value;
}

int Config::getLanguage() const
{
    QMutexLocker locker(&mutex);
    return language;
}

void Config::setLanguage(int value)
{
    QMutexLocker locker(&mutex);
    language = value;
}

QString Config::getDataDir() const
{
    QMutexLocker locker(&mutex);
    return dataDir;
}

void Config::setDataDir(const QString &value)
{
    QMutexLocker locker(&mutex);
    dataDir = value;
}

bool Config::isFirstStart() const
{
    QMutexLocker locker(&mutex);
    return firstStart;
}

void Config::setFirstStart(bool value)
{
    QMutexLocker locker(&mutex);
    firstStart = value;
}

QSize Config::getMainwindowSize() const
{
    QMutexLocker locker(&mutex);
    return mainwindowSize;
}

void Config::setMainwindowSize(const QSize &value)
{
    QMutexLocker locker(&mutex);
    mainwindowSize = value;
}

QPoint Config::getMainwindowPos() const
{
    QMutexLocker locker(&mutex);
    return mainwindowPos;
}

void Config::setMainwindowPos(const QPoint &value)
{
    QMutexLocker locker(&mutex);
    mainwindowPos = value;
}

bool Config::isMaxSize() const
{
    QMutexLocker locker(&mutex);
    return maxSize;
}

void Config::setMaxSize(bool value)
{
    QMutexLocker locker(&mutex);
    maxSize = value;
}

int Config::getTotalLinesPerPage() const
{
    QMutexLocker locker(&mutex);
    return totalLinesPerPage;
}

void Config::setTotalLinesPerPage(int value)
{
    QMutexLocker locker(&mutex);
    totalLinesPerPage = value;
}

QString Config::getLastSaveDir() const
{
    QMutexLocker locker(&mutex);
    return lastSaveDir;
}

double Config::getEcgScaleX() const
{
    QMutexLocker locker(&mutex);
    return ecgScaleX;
}

double Config::getEcgScaleY() const
{
    QMutexLocker locker(&mutex);
    return ecgScaleY;
}

void Config::setLastSaveDir(const QString &filePath)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    QMutexLocker locker(&mutex);
    lastSaveDir = slash < 0 ? filePath : filePath.left(slash);
}

QString Config::getEcgDir(const QString &serial) const
{
    return getDataDir() + QLatin1Char('/') + serial + QStringLiteral("/ecg");
}

QString Config::getTempDir(const QString &serial) const
{
    return getDataDir() + QLatin1Char('/') + serial + QStringLiteral("/temp");
}

bool Config::saveConfig()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    QMutexLocker locker(&mutex);
    qDebug().noquote() << QStringLiteral("saveConfig() SETTING_FILE : ") + settingsFile();
    settings.setValue(QStringLiteral("appVersion"), appVersion());
    settings.setValue(QStringLiteral("temp"), temp);
    settings.setValue(QStringLiteral("distance"), distance);
    settings.setValue(QStringLiteral("language"), language);
    settings.setValue(QStringLiteral("dataDir"), dataDir);
    settings.setValue(QStringLiteral("firstStart"), firstStart);
    settings.setValue(QStringLiteral("lastSaveDir"), lastSaveDir);
    settings.setValue(QStringLiteral("maxSize"), maxSize);
    settings.setValue(QStringLiteral("mainwindowPos"), mainwindowPos);
    settings.setValue(QStringLiteral("mainwindowSize"), mainwindowSize);
    settings.setValue(QStringLiteral("totalLinesPerPage"), totalLinesPerPage);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qDebug().noquote() << QStringLiteral("[ERR] saveConfig() could not write ") + settingsFile();
        return false;
    }
    return true;
}

Config *CfgSingleton()
{
    static OnceInit<Config> once;
    return once.get([] { return new Config; });
}

void overrideDataDir(const QString &dir)
{
    QDir().mkpath(dir);
    CfgSingleton()->setDataDir(QDir(dir).absolutePath());
}
