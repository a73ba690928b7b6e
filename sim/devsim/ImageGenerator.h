#pragma once

#include "SeededRandom.h"

#include "records/DeviceDateTime.h"
#include "records/UserRecord.h"
#include "records/XUserRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct CheckTypeInfo;

struct ImageOptions
{
    int model = -1;
    QString serial;
    QString outDir;
    QString branchCode = QStringLiteral("13050001");
    int swMajor = 1;
    int swMinor = 0;
    int users = 2;
    int records = 5; // per list file
    int holterMinutes = 30;
    quint64 seed = 1;
    bool replace = false; // allowed to empty an existing image folder first
};

// Writes one device image folder: "device.json", the user lists, every list file of the
// model's capability mask with its detail files and voice notes, and the Holter recording.
// The same options and seed always give the same bytes.
class ImageGenerator
{
public:
    static constexpr int MaxSerialLength = 12;

    explicit ImageGenerator(const ImageOptions &options);

    bool generate();
    QString errorString() const { return m_error; }
    QStringList deviceFiles() const { return m_files; }

private:
    bool fail(const QString &error);
    bool writeDeviceJson();
    bool writeUsers();
    bool writeList(const CheckTypeInfo &info, const QString &fileName);
    bool writeRecordFiles(const CheckTypeInfo &info, int index, QByteArray &record);
    bool writeHolter();
    bool writeFile(const QString &name, const QByteArray &content);
    DeviceDateTime nextTime();

    ImageOptions m_options;
    SeededRandom m_random;
    QDateTime m_clock;
    QVector<UserRecord> m_users;
    QVector<XUserRecord> m_xusers;
    QStringList m_files;
    QString m_error;
};
