#pragma once

// Ten years of daily readings for the trend benches: a cuff reading at 08:00 and a glucose
// reading at 09:00 each day, a slow drift with a weekly swing, some over 140/90.

#include "db/StoredRecord.h"
#include "records/ListRecords.h"

#include <QVector>

#include <cmath>

namespace trendbench {

constexpr int Days = 3650;

inline QVector<StoredRecord> tenYears()
{
    QVector<StoredRecord> records;
    const QDateTime first(QDate(2015, 1, 1), QTime(8, 0));
    for (int d = 0; d < Days; ++d) {
        const double wave = std::sin(d / 7.0) * 8 + std::sin(d / 365.0) * 12;
        NibpRecord cuff;
        cuff.time = DeviceDateTime::fromDateTime(first.addDays(d));
        cuff.sys = qint16(125 + wave);
        cuff.dia = qint8(78 + wave / 2);
        cuff.pr = qint8(70 + int(wave) / 3);
        StoredRecord bp;
        bp.checkType = CheckType::NibpUser;
        bp.flowid = QStringLiteral("B%1").arg(d);
        bp.time = cuff.time;
        bp.bytes = records::toBytes(cuff);
        records.append(bp);

        GlucoseRecord sugar;
        sugar.time = DeviceDateTime::fromDateTime(first.addDays(d).addSecs(3600));
        sugar.glucose = quint16(55 + wave);
        StoredRecord glucose;
        glucose.checkType = CheckType::GlucoseUser;
        glucose.flowid = QStringLiteral("G%1").arg(d);
        glucose.time = sugar.time;
        glucose.bytes = records::toBytes(sugar);
        records.append(glucose);
    }
    return records;
}

} // namespace trendbench
