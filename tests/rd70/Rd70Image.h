#pragma once

#include "records/EcgRecordFile.h"
#include "support/SimEnv.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QVector>

#include <cmath>

// An RD70 image folder for the simulator, written in code: device.json and a few ECG records.
namespace rd70image {

inline QVector<qint16> beats(int count, int phase)
{
    QVector<qint16> samples;
    for (int i = 0; i < count; ++i) {
        const int t = (i + phase) % 200; // 75 beats per minute at 250 samples per second
        const double r = t < 10 ? std::sin(t * M_PI / 10) * 1200 : 0.0;
        const double wave = std::sin(i * 2 * M_PI / 200) * 80;
        samples.append(qint16(16384 + r + wave + (i % 7)));
    }
    return samples;
}

inline QDateTime recordTime(int index)
{
    return QDateTime(QDate(2025, 4, 1), QTime(9, 0, 0)).addSecs(3600 * index);
}

inline bool write(const QString &folder, int records, int samplesPerRecord = 7500,
                  const QString &identity = QStringLiteral("RD70T001"))
{
    QJsonObject device;
    device.insert("kind", "rd70");
    device.insert("identity", identity);
    device.insert("versions", QJsonArray{"1.0.2", "1.2.3"});
    if (!SimEnv::writeFile(folder, "device.json", QJsonDocument(device).toJson()))
        return false;
    // Written newest first: the monitor must still serve them oldest first.
    for (int i = records - 1; i >= 0; --i) {
        const QList<int> codes = {i % 3 == 0 ? 0 : i, 0, 0, 0, 0, 0};
        if (!writeEcgRecordFile(folder + "/" + ecgRecordFileName(recordTime(i)), 60 + i, codes,
                                beats(samplesPerRecord + i * 13, i)))
            return false;
    }
    return true;
}

} // namespace rd70image
