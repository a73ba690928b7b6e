/*
 * The template turns each record into its device bytes with records::toBytes, in list order. It
 * hands them to DbOperator::insertRecords with the check type, serial and optional user id and
 * name, and returns that call's int unchanged. Each inline wrapper fixes the check type for one
 * record type. Those for per-user check types also take a user id, and the user-glucose one a user
 * name. An empty list passes an empty vector on.
 */
#pragma once

// Stores typed list records the way a download does: each converted to its device bytes and
// handed to DbOperator::insertRecords. For tests and benchmarks, which build records in code.

#include "db/DbOperator.h"
#include "records/ListRecords.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace typedrecords {

// Rec needs a records::toBytes overload; the check type passed must be the one whose device layout
// that overload writes.
template <typename Rec>
int insert(DbOperator *db, int checkType, const QString &sn, const QVector<Rec> &list,
           const QString &userId = QString(), const QString &userName = QString())
{
    QVector<QByteArray> blocks;
    // One allocation for the whole list, since each record yields exactly one block.
    blocks.reserve(list.size());
    for (const Rec &rec : list)
        blocks.append(records::toBytes(rec));
    // What the returned int counts is decided by insertRecords; it is passed through as is.
    return db->insertRecords(checkType, sn, blocks, userId, userName);
}

} // namespace typedrecords

// One name per type, so that a brace list of records converts to the right QVector.
inline int insertOxi(DbOperator *db, const QString &sn, const QVector<OxiRecord> &list)
{
    return typedrecords::insert(db, CheckType::Oximeter, sn, list);
}
inline int insertTemp(DbOperator *db, const QString &sn, const QVector<TempRecord> &list)
{
    return typedrecords::insert(db, CheckType::Thermometer, sn, list);
}
inline int insertSlm(DbOperator *db, const QString &sn, const QVector<SlmRecord> &list)
{
    return typedrecords::insert(db, CheckType::SleepMonitor, sn, list);
}
inline int insertSpo2Temp(DbOperator *db, const QString &sn, const QVector<Spo2TempRecord> &list)
{
    return typedrecords::insert(db, CheckType::Spo2Temp, sn, list);
}
inline int insertGlucose(DbOperator *db, const QString &sn, const QVector<GlucoseRecord> &list)
{
    return typedrecords::insert(db, CheckType::Glucose, sn, list);
}
inline int insertNibp(DbOperator *db, const QString &sn, const QVector<NibpRecord> &list)
{
    return typedrecords::insert(db, CheckType::Nibp, sn, list);
}
inline int insertTravixDailyCheck(DbOperator *db, const QString &sn, const QVector<TravixDailyCheckRecord> &list)
{
    return typedrecords::insert(db, CheckType::TravixDailyCheck, sn, list);
}
// Same record type as insertNib but a different check type, filed under the given user id.
inline int insertNibpForUser(DbOperator *db, const QString &sn, const QString &userId, const QVector<NibpRecord> &list)
{
    return typedrecords::insert(db, CheckType::NibpUser, sn, list, userId);
}
inline int insertDailyCheck(DbOperator *db, const QString &sn, const QString &userId,
                            const QVector<DailyCheckRecord> &list)
{
    return typedrecords::insert(db, CheckType::DailyCheck, sn, list, userId);
}
inline int insertSpotCheck(DbOperator *db, const QString &sn, const QString &userId,
                           const QVector<SpotCheckRecord> &list)
{
    return typedrecords::insert(db, CheckType::SpotCheck, sn, list, userId);
}
inline int insertPedo(DbOperator *db, const QString &sn, const QString &userId, const QVector<PedoRecord> &list)
{
    return typedrecords::insert(db, CheckType::Pedometer, sn, list, userId);
}
// The user name comes last here, whereas insert takes it after userId; it is passed on in insert's
// order.
inline int insertGlucoseForUser(DbOperator *db, const QString &sn, const QString &userId,
                                const QVector<GlucoseRecord> &list, const QString &userName)
{
    return typedrecords::insert(db, CheckType::GlucoseUser, sn, list, userId, userName);
}
