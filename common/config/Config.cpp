/*
 * Loads the user settings from config.ini in the per-user writable location into members guarded
 * by one mutex, and writes them back. The constructor reads each key once with its own default.
 * After that, every getter and setter goes through that mutex, so a value set on one thread is
 * read whole on another. saveConfig writes all keys plus the running version and reports a failed
 * write, while saveDataDirOnly rewrites only dataDir. overrideDataDir changes the data directory
 * for this run in memory alone.
 */
#include "common/config/Config.h"

#include "common/utility/OnceInit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

// Opens a fresh QSettings on each call, so it reports the file as it is now. For example, with no
// dataDir key it returns appLocalDataDir() followed by /DATA.
QString Config::storedDataDir()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    const QString defaultDataDir = appLocalDataDir() + QStringLiteral("/DATA");
    const QString stored = settings.value(QStringLiteral("dataDir"), defaultDataDir).toString();
    // A blank entry (an edited file) would scatter the database and the log over whatever
    // the working directory is; it counts as missing.
    return stored.trimmed().isEmpty() ? defaultDataDir : stored;
}

Config::Config(QObject *parent) : QObject(parent)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // Taken through storedDataDir, so a blank dataDir entry falls back to the default here too.
    dataDir = storedDataDir();
    // Not made here: a run told to use another folder (kelvo-cli --data-dir) must leave this one
    // alone; whoever opens the data directory makes it.
    qDebug().noquote() << QStringLiteral("Config() SETTING_FILE : ") + settingsFile();

    // Each key falls back to the default given in its call when absent; lastSaveDir falls back to
    // the working directory at start-up.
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
    mainwindowSplitter = settings.value(QStringLiteral("mainwindowSplitter")).toByteArray();
    totalLinesPerPage = settings.value(QStringLiteral("totalLinesPerPage"), 30).toInt();
    wireLog = settings.value(QStringLiteral("wireLog"), false).toBool();
    // A negative number in the file is clamped to 0, the no-limit value, as setArchiveLimitMiB
    // also does.
    archiveLimitMiB = qMax(0, settings.value(QStringLiteral("archiveLimitMiB"), 0).toInt());
    // The ECG scales are fixed: no key is read for them and saveConfig writes none.
    ecgScaleX = 60.0;
    ecgScaleY = 150.0;
}

QString Config::appLocalDataDir()
{
    // The location is built from the application name, so that name must be set before the first
    // call, as main does before any Config use.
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

// Each getter copies its member while holding the mutex, so it never sees a value half-written by
// a setter on another thread.
bool Config::getTemp() const
{
    return locked(temp);
}
bool Config::getWireLog() const
{
    return locked(wireLog);
}

void Config::setWireLog(bool value)
{
    setLocked(wireLog, value);
}

bool Config::getDistance() const
{
    return locked(distance);
}
int Config::getLanguage() const
{
    return locked(language);
}
QString Config::getDataDir() const
{
    return locked(dataDir);
}
bool Config::isFirstStart() const
{
    return locked(firstStart);
}
QSize Config::getMainwindowSize() const
{
    return locked(mainwindowSize);
}
QPoint Config::getMainwindowPos() const
{
    return locked(mainwindowPos);
}
QByteArray Config::getMainwindowSplitter() const
{
    return locked(mainwindowSplitter);
}

bool Config::isMaxSize() const
{
    return locked(maxSize);
}
int Config::getArchiveLimitMiB() const
{
    return locked(archiveLimitMiB);
}
void Config::setArchiveLimitMiB(int value)
{
    setLocked(archiveLimitMiB, qMax(0, value));
}
int Config::getTotalLinesPerPage() const
{
    return locked(totalLinesPerPage);
}
QString Config::getLastSaveDir() const
{
    return locked(lastSaveDir);
}
double Config::getEcgScaleX() const
{
    return locked(ecgScaleX);
}
double Config::getEcgScaleY() const
{
    return locked(ecgScaleY);
}

void Config::setTemp(bool value)
{
    setLocked(temp, value);
}
void Config::setDistance(bool value)
{
    setLocked(distance, value);
}
void Config::setLanguage(int value)
{
    setLocked(language, value);
}
void Config::setDataDir(const QString &value)
{
    setLocked(dataDir, value);
}
void Config::setFirstStart(bool value)
{
    setLocked(firstStart, value);
}
void Config::setMainwindowSize(const QSize &value)
{
    setLocked(mainwindowSize, value);
}
void Config::setMainwindowPos(const QPoint &value)
{
    setLocked(mainwindowPos, value);
}
void Config::setMainwindowSplitter(const QByteArray &value)
{
    setLocked(mainwindowSplitter, value);
}

void Config::setMaxSize(bool value)
{
    setLocked(maxSize, value);
}
void Config::setTotalLinesPerPage(int value)
{
    setLocked(totalLinesPerPage, value);
}

void Config::setLastSaveDir(const QString &filePath)
{
    // Only '/' is searched: "C:/exports/rec.csv" keeps "C:/exports", and a path with no '/' is
    // kept whole.
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    QMutexLocker locker(&mutex);
    lastSaveDir = slash < 0 ? filePath : filePath.left(slash);
}

QString Config::getEcgDir(const QString &serial) const
{
    // With data directory /d and serial S1 the result is /d/S1/ecg; getTempDir builds /d/S1/temp
    // the same way.
    return getDataDir() + QLatin1Char('/') + serial + QStringLiteral("/ecg");
}

QString Config::getTempDir(const QString &serial) const
{
    return getDataDir() + QLatin1Char('/') + serial + QStringLiteral("/temp");
}

bool Config::saveConfig()
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // The mutex is held across all the writes, so the file gets one consistent set of values even
    // while other threads call setters.
    QMutexLocker locker(&mutex);
    qDebug().noquote() << QStringLiteral("saveConfig() SETTING_FILE : ") + settingsFile();
    // appVersion is written here but never read back by the constructor.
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
    settings.setValue(QStringLiteral("mainwindowSplitter"), mainwindowSplitter);
    settings.setValue(QStringLiteral("totalLinesPerPage"), totalLinesPerPage);
    settings.setValue(QStringLiteral("wireLog"), wireLog);
    settings.setValue(QStringLiteral("archiveLimitMiB"), archiveLimitMiB);
    // sync forces the write now so that status() tells whether the file could be written; on
    // failure the values stay in memory unchanged.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qDebug().noquote() << QStringLiteral("[ERR] saveConfig() could not write ") + settingsFile();
        return false;
    }
    return true;
}

bool Config::saveDataDirOnly(const QString &value)
{
    // Memory is set first, so this run uses the new directory even when the file cannot be
    // written.
    setDataDir(value);
    QSettings settings(settingsFile(), QSettings::IniFormat);
    // Only this key is set; QSettings keeps every other key as the file holds it.
    settings.setValue(QStringLiteral("dataDir"), value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

Config *CfgSingleton()
{
    static OnceInit<Config> once;
    // The Config made here reads config.ini in its constructor, so the first caller pays for
    // loading the file.
    return once.get([] { return new Config; });
}

void overrideDataDir(const QString &dir)
{
    // Creates the folder with its parents before storing it. Failure is not reported here, which
    // is why main checks isDir afterwards.
    QDir().mkpath(dir);
    // Stored as an absolute path in memory only, so config.ini is untouched. For example, "data"
    // run from /home/u becomes /home/u/data.
    CfgSingleton()->setDataDir(QDir(dir).absolutePath());
}
