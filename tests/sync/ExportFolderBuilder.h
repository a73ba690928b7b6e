#pragma once

// Device folders as a monitor exports them ("Kelvo_<serial>": devi.dat, the user lists and one
// folder per record type), made in code for the import tests.

#include "records/DeviceInfo.h"
#include "records/ListRecords.h"
#include "records/UserRecord.h"
#include "records/XUserRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

class ExportFolderBuilder
{
public:
    // The folder root + "/" + name with devi.dat of serial, one usr.dat user (id 1, "Ann") and
    // one xusr.dat user (id 1, medical id "M01", "Bo").
    ExportFolderBuilder(const QString &root, const QString &name, const QString &serial, int model = 2)
        : folder(root + "/" + name)
    {
        QDir().mkpath(folder);
        DeviceInfo info;
        info.sn = serial.toLatin1();
        info.hwMajor = quint8(model);
        write("devi.dat", DeviceInfo::deviceFileBytes(info, QString()).left(DeviceInfo::Size));
        UserRecord user;
        user.id = 1;
        user.name = "Ann";
        write("usr.dat", UserRecord::writeList({user}));
        XUserRecord xuser;
        xuser.id = 1;
        xuser.medicalId = "M01";
        xuser.name = "Bo";
        write("xusr.dat", XUserRecord::writeList({xuser}));
    }

    // Minute n of 2026-03-04 from 10:00.
    static DeviceDateTime at(int n)
    {
        DeviceDateTime time;
        time.year = 2026;
        time.month = 3;
        time.day = 4;
        time.hour = quint8(10 + n / 60);
        time.minute = quint8(n % 60);
        return time;
    }

    template <typename Rec> void list(const QString &path, const QVector<Rec> &records)
    {
        write(path, records::writeRecords(records));
    }
    // An ECG record at minute n with its detail, voice and ".o" files.
    void ecg(const QVector<int> &minutes)
    {
        QVector<EcgRecord> records;
        for (int n : minutes) {
            EcgRecord rec;
            rec.time = at(n);
            records << rec;
            for (const QString &suffix : {QString(), QStringLiteral(".wav"), QStringLiteral(".o")})
                write("ECG/" + rec.time.toText() + suffix,
                      "detail " + rec.time.toText().toLatin1() + suffix.toLatin1());
        }
        list("ECG/ecg.dat", records);
    }
    void ini(const QString &typeFolder, int minute, const QByteArray &baseInfo)
    {
        write(typeFolder + "/" + at(minute).toText() + ".ini", "[BASEINFO]\n" + baseInfo);
    }
    bool write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = folder + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QString folder;
};
