#pragma once

// Plugs simulated monitors into a test process. The program and kelvo-cli load the HID library
// named by KELVO_HID_LIBRARY; the simulator library then serves the image folders listed in
// KELVO_SIM_DEVICES and, when KELVO_SIM_TRACE names a file, appends every report to it.
//
//   QTemporaryDir dir;
//   SimEnv::writeDeviceJson(dir.path(), 2, "SN0001");
//   SimEnv::writeFile(dir.path(), "usr.dat", bytes);
//   SimEnv::useSimulator({dir.path()});
//   SimEnv::setTrace(dir.path() + "/../trace.txt");
//   ... run the device code ...
//   const QByteArray wire = SimEnv::hostWritten(SimEnv::readTrace(tracePath, "SN0001"));

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

class SimEnv
{
public:
    struct TraceLine
    {
        QString serial;
        char direction = 0; // 'W' written by the host, 'R' read by the host
        QByteArray bytes;   // as on the wire: W lines start with the report id
    };

    static QString simDir() { return QString::fromLocal8Bit(qgetenv("KZ_SIM_DIR")); }

    static QString libraryPath()
    {
#ifdef Q_OS_WIN
        return simDir() + "/kelvo-hidsim.dll";
#else
        return simDir() + "/libkelvo-hidsim.so";
#endif
    }

    static QString devsimPath()
    {
        return QString::fromLocal8Bit(qgetenv("KZ_BIN_DIR")) + "/kelvo-devsim";
    }

    // Sets KELVO_HID_LIBRARY to the simulator and KELVO_SIM_DEVICES to the folders, in order.
    static void useSimulator(const QStringList &folders)
    {
        qputenv("KELVO_HID_LIBRARY", libraryPath().toLocal8Bit());
        setDevices(folders);
    }

    static void setDevices(const QStringList &folders)
    {
        qputenv("KELVO_SIM_DEVICES", folders.join(':').toLocal8Bit());
    }

    // An empty path stops tracing.
    static void setTrace(const QString &path)
    {
        if (path.isEmpty())
            qunsetenv("KELVO_SIM_TRACE");
        else
            qputenv("KELVO_SIM_TRACE", path.toLocal8Bit());
    }

    static bool writeDeviceJson(const QString &folder, int model, const QString &serial,
                                const QString &branchCode = QString(), const QJsonObject &extra = QJsonObject())
    {
        QJsonObject device = extra;
        device.insert("model", model);
        device.insert("serial", serial);
        device.insert("branchCode", branchCode);
        if (!device.contains("swMajor"))
            device.insert("swMajor", 1);
        if (!device.contains("swMinor"))
            device.insert("swMinor", 0);
        return writeJson(folder + "/device.json", device);
    }

    static bool writeFaults(const QString &folder, const QJsonObject &faults)
    {
        return writeJson(folder + "/faults.json", faults);
    }

    static bool writeFile(const QString &folder, const QString &name, const QByteArray &content)
    {
        QDir().mkpath(folder);
        QFile file(folder + "/" + name);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    // Detaches the monitor: every call on an open handle fails from now on.
    static bool unplug(const QString &folder)
    {
        return writeFile(folder, "unplugged", QByteArray());
    }
    static bool plug(const QString &folder)
    {
        return QFile::remove(folder + "/unplugged");
    }

    // Runs "kelvo-devsim make" with the given options; the output lands in *output.
    static bool makeImage(const QStringList &options, QString *output = nullptr)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(devsimPath(), QStringList{"make"} + options);
        const bool finished = process.waitForFinished(300000);
        if (output)
            *output = QString::fromLocal8Bit(process.readAll());
        return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // The trace lines of one monitor (all monitors when serial is empty), in order.
    static QList<TraceLine> readTrace(const QString &path, const QString &serial = QString())
    {
        QList<TraceLine> lines;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        while (!file.atEnd()) {
            const QList<QByteArray> parts = file.readLine().trimmed().split(' ');
            if (parts.size() != 3 || parts.at(1).size() != 1)
                continue;
            TraceLine line;
            line.serial = QString::fromUtf8(parts.at(0));
            line.direction = parts.at(1).at(0);
            line.bytes = QByteArray::fromHex(parts.at(2));
            if (serial.isEmpty() || serial == line.serial)
                lines << line;
        }
        return lines;
    }

    // Everything the host wrote, report ids removed: the requests back to back.
    static QByteArray hostWritten(const QList<TraceLine> &lines)
    {
        QByteArray bytes;
        for (const TraceLine &line : lines) {
            if (line.direction == 'W')
                bytes += line.bytes.mid(1);
        }
        return bytes;
    }

    // Everything the host read: the replies back to back.
    static QByteArray hostRead(const QList<TraceLine> &lines)
    {
        QByteArray bytes;
        for (const TraceLine &line : lines) {
            if (line.direction == 'R')
                bytes += line.bytes;
        }
        return bytes;
    }

private:
    static bool writeJson(const QString &path, const QJsonObject &object)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        const QByteArray json = QJsonDocument(object).toJson();
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(json) == json.size();
    }
};
