/*
 * Gives a program started as a child process its own temporary home. environment() points HOME and
 * the XDG data, config and runtime locations into a QTemporaryDir. The path helpers tell where
 * that program's config, data directory and log will then land. The directory and all it holds go
 * away with the object.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A fresh per-user home for a program started as a child process: its config.ini, data
// directory and log land here and nowhere else.
class ChildHome
{
public:
    ChildHome()
    {
        QDir().mkpath(dir.filePath("run"));
        // The runtime folder is made owner-only, because Qt expects XDG_RUNTIME_DIR to carry no
        // wider permissions.
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.path());
        env.insert("XDG_DATA_HOME", dir.filePath("share"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_FORCE_STDERR_LOGGING", "1");
        env.insert("LC_ALL", "C");
        env.insert("LANG", "C");
        // These two variables are removed, so a child sees them only where a test sets them and
        // never inherits them from the shell running the tests.
        env.remove("KELVO_NO_MODAL");
        env.remove("KELVO_CRASH_TEST");
        return env;
    }

    QString appDataDir() const { return dir.filePath("share/KelvoZevuvuz"); }
    QString configPath() const { return appDataDir() + "/config.ini"; }
    QString dataDir() const { return appDataDir() + "/DATA"; }
    QString logPath() const { return dataDir() + "/KelvoZevuvuz.log"; }

    QByteArray read(const QString &path) const
    {
        QFile file(path);
        // A missing or unreadable file reads as empty, which lets polling checks wait for a log
        // that does not exist yet.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir;
};

inline QString binPath(const char *name)
{
    // KZ_BIN_DIR names the folder holding the built programs. When it is unset, the result is just
    // "/" followed by the name.
    return qEnvironmentVariable("KZ_BIN_DIR") + "/" + QString::fromLatin1(name);
}
