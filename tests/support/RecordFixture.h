#pragma once

// A record store made in code for the views' tests and benchmarks: devices, users and records
// of every type, with ECG-like detail files in the device folders of the data directory.

#include "db/DbOperator.h"
#include "records/EcgDetailHeader.h"
#include "records/ListRecords.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QVector>

#include <cmath>

class RecordFixture
{
public:
    explicit RecordFixture(const QString &dataDirectory) : dataDir(dataDirectory) {}

    // Minute n of 2026-03-04 from 10:00 (records of one device need distinct times).
    static DeviceDateTime at(int n)
    {
        DeviceDateTime time;
        time.year = 2026;
        time.month = 3;
        time.day = 4;
        time.hour = quint8(10 + n / 60 % 14);
        time.minute = quint8(n % 60);
        time.second = quint8(n / 840 % 60);
        return time;
    }

    static bool storeDevice(const QString &serial, int model, const QString &branch = QString())
    {
        DeviceInfo info;
        info.sn = serial.toLatin1();
        info.hwMajor = quint8(model);
        return DbSingleton()->insertDevice(info, branch);
    }

    static User user(const QString &serial, const QString &name, const QString &medicalId, int sex,
                     const QDate &birthday, int isXUser = 0)
    {
        User u;
        u.name = name;
        u.medicalId = medicalId;
        u.sex = sex;
        u.birthday = birthday;
        u.isXUser = isXUser;
        u.userId = serial + (isXUser ? medicalId : name);
        return u;
    }

    // A sinus rhythm at the given rate: P, QRS and T waves, 250 samples a second, in the
    // handheld units (779.97 a millivolt).
    static QVector<qint16> ecgSamples(int count, int heartRate = 72)
    {
        QVector<qint16> samples(count);
        const double beat = 250.0 * 60 / heartRate;
        const auto bump = [](double t, double centre, double width, double height) {
            const double x = (t - centre) / width;
            return height * std::exp(-x * x);
        };
        for (int i = 0; i < count; ++i) {
            const double t = std::fmod(i, beat);
            const double mv = bump(t, 40, 6, 0.15) - bump(t, 66, 2.5, 0.12) + bump(t, 70, 3, 1.2) -
                              bump(t, 75, 3, 0.25) + bump(t, 130, 12, 0.3);
            samples[i] = qint16(std::lround(mv * 779.9732209273494));
        }
        return samples;
    }

    // The detail file of an ECG-type record: header, then the samples.
    bool writeDetailFile(const QString &serial, const DeviceDateTime &time, const EcgDetailHeader &header,
                         const QVector<qint16> &samples, bool wide = false) const
    {
        EcgDetailHeader h = header;
        h.dataLength = quint32(samples.size() * 2);
        QByteArray bytes = wide ? h.toWideBytes() : h.toBytes();
        bytes.append(reinterpret_cast<const char *>(samples.constData()), samples.size() * 2);
        return writeFile(serial, time.toText(), bytes);
    }

    bool writeFile(const QString &serial, const QString &name, const QByteArray &bytes) const
    {
        const QString path = dataDir + "/" + serial + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static EcgDetailHeader header(int heartRate, int qrs, int qt, int qtc, int st, int result, int mode = 0)
    {
        EcgDetailHeader h;
        h.heartRate = quint16(heartRate);
        h.qrs = quint16(qrs);
        h.qt = quint16(qt);
        h.qtc = quint16(qtc);
        h.st = qint16(st);
        h.result = quint8(result);
        h.mode = quint8(mode);
        return h;
    }

    QString path(const QString &serial, const QString &name) const { return dataDir + "/" + serial + "/" + name; }

private:
    QString dataDir;
};
