#include "sync/KelvoProSyncStrategy.h"

#include "common/Constants.h"
#include "common/utility/CheckedFile.h"
#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/HolterHeader.h"
#include "records/ListFileReader.h"
#include "records/ListRecords.h"

#include <QFile>
#include <QFileInfo>

namespace {

using Users = SyncStep::Users;
using Kind = SyncStep::Kind;

QString listFileName(int checkType)
{
    return QString::fromLatin1(checkTypeInfo(checkType)->listFile);
}

} // namespace

const QVector<SyncStep> &KelvoProSyncStrategy::steps()
{
    // clang-format off
    static const QVector<SyncStep> table{
        {CheckType::Ecg,          Users::Device,    Kind::List},
        {CheckType::Oximeter,     Users::Device,    Kind::List},
        {CheckType::Thermometer,  Users::Device,    Kind::List},
        {CheckType::SleepMonitor, Users::Device,    Kind::List},
        {CheckType::Spo2Temp,     Users::Device,    Kind::List},
        {CheckType::Glucose,      Users::Device,    Kind::List},
        {CheckType::Nibp,         Users::Device,    Kind::List},
        {CheckType::NibpUser,     Users::UserList,  Kind::List},
        {CheckType::DailyCheck,   Users::UserList,  Kind::List},
        {CheckType::SpotCheck,    Users::XUserList, Kind::List},
        {CheckType::Holter,       Users::Device,    Kind::Holter},
        {CheckType::GlucoseUser,  Users::UserList,  Kind::List},
        {CheckType::Pedometer,    Users::UserList,  Kind::List},
        {CheckType::MultiTest,    Users::XUserList, Kind::MultiTest},
    };
    // clang-format on
    return table;
}

void KelvoProSyncStrategy::sync(QString folder)
{
    syncReport = SyncReport();
    renamedFiles.clear();
    readFolder = folder;
    beginBatch();
    storeUsers(folder);
    for (const SyncStep &step : steps()) {
        if (!DevFilter::supportsKind(modelCode, unsigned(step.checkType)))
            continue;
        switch (step.kind) {
        case Kind::List:
            syncList(folder, step);
            break;
        case Kind::Holter:
            // The recording's row must be committed before its file is renamed.
            endBatch();
            syncHolter(folder);
            beginBatch();
            break;
        case Kind::MultiTest:
            syncMultiTests(folder);
            break;
        }
    }
    endBatch();
}

void KelvoProSyncStrategy::beginBatch()
{
    batchStart = syncReport;
    // Without a transaction of its own (the store is busy) each list keeps its own.
    batchOpen = store.beginTransaction();
}

void KelvoProSyncStrategy::endBatch()
{
    if (!batchOpen)
        return;
    batchOpen = false;
    if (store.commitTransaction())
        return;
    // Nothing of the batch was stored: the report goes back to what it said before, with each
    // list that had records in it refused (at least one: the sync must say it failed). A rerun
    // stores them.
    LogSingleton()->writeLog(QStringLiteral("The records of device %1 could not be committed.").arg(serialNumber));
    const SyncReport done = syncReport;
    syncReport = batchStart;
    syncReport.failedLists = done.failedLists + qMax(1, done.storedLists - batchStart.storedLists);
    syncReport.firstProblem = done.firstProblem;
}

void KelvoProSyncStrategy::storeUsers(const QString &folder)
{
    // A user list that links out of the folder is refused: none of its users' lists is read.
    const QString users = folder + QLatin1String(kz::UserFileName);
    const QString xUsers = folder + QLatin1String(kz::XUserFileName);
    QString error;
    QStringList notices;
    userList = linksOut(users) ? QVector<UserRecord>() : UserRecord::readFile(users, &error, &notices);
    refused(error);
    error.clear();
    xUserList = linksOut(xUsers) ? QVector<XUserRecord>() : XUserRecord::readFile(xUsers, &error, &notices);
    refused(error);
    logNotices(notices);
    syncUsers();
}

void KelvoProSyncStrategy::syncUsers()
{
    QVector<User> users;
    for (const UserRecord &rec : qAsConst(userList))
        users << User::fromUserRecord(rec, serialNumber);
    QVector<User> xUsers;
    for (const XUserRecord &rec : qAsConst(xUserList))
        xUsers << User::fromXUserRecord(rec, serialNumber);
    for (const QVector<User> &list : {users, xUsers}) {
        const int written = store.insertUsers(serialNumber, list);
        if (written > 0) {
            syncReport.users += written;
            ++syncReport.storedLists;
        } else if (written < 0)
            ++syncReport.failedLists;
    }
}

void KelvoProSyncStrategy::syncList(const QString &folder, const SyncStep &step)
{
    const QString baseName = listFileName(step.checkType);
    switch (step.users) {
    case Users::Device:
        storeListFile(step.checkType, folder + baseName, User());
        break;
    case Users::UserList:
        for (const UserRecord &rec : qAsConst(userList))
            storeListFile(step.checkType, folder + QString::number(rec.id) + baseName,
                          User::fromUserRecord(rec, serialNumber));
        break;
    case Users::XUserList:
        for (const XUserRecord &rec : qAsConst(xUserList))
            storeListFile(step.checkType, folder + QString::number(rec.id) + baseName,
                          User::fromXUserRecord(rec, serialNumber));
        break;
    }
}

QVector<QByteArray> KelvoProSyncStrategy::storeListFile(int checkType, const QString &path, const User &owner)
{
    if (linksOut(path))
        return {};
    const ListFileReader::Result list = ListFileReader::readCheckTypeList(checkType, path);
    logNotices(list.notices);
    if (refused(list.error) || list.blocks.isEmpty())
        return {};
    // Per-user glucose records carry the user's name in their key: two users may measure in
    // the same second.
    const QString ownerName = checkType == CheckType::GlucoseUser ? owner.name : QString();
    syncReport.addList(
        checkType,
        store.insertRecords(checkType, serialNumber, list.blocks, owner.userId, ownerName, &syncReport.counts),
        list.blocks.size());
    return list.blocks;
}

void KelvoProSyncStrategy::syncHolter(const QString &folder)
{
    const QString path = folder + listFileName(CheckType::Holter);
    QByteArray head;
    QString error = CheckedFile::linkOutRefusal(path, readFolder);
    switch (error.isEmpty() ? CheckedFile::readHead(path, HolterHeader::Size, &head, &error)
                            : CheckedFile::Status::Unreadable) {
    case CheckedFile::Status::Ok:
        break;
    case CheckedFile::Status::Missing:
        return;
    default:
        // A FIFO is never opened to wait, a link out of the folder never followed; placed, either
        // would pass for a downloaded recording.
        refused(error);
        dropFromFolder(path);
        return;
    }
    HolterHeader header;
    const bool complete = HolterHeader::fromBytes(head, &header);
    if (!complete) {
        // Left in the folder it would be placed in the data directory under its device name.
        LogSingleton()->writeLog(QStringLiteral("Holter recording %1 has no complete header, not stored.").arg(path));
        dropFromFolder(path);
        return;
    }
    User owner;
    for (const UserRecord &rec : qAsConst(userList)) {
        if (rec.id == header.userId) {
            owner = User::fromUserRecord(rec, serialNumber);
            break;
        }
    }
    const QString name = header.timeText();
    const QString target = folder + name;
    QString refusal;
    if (!DeviceDateTime::fromText(name).isValid())
        refusal = QStringLiteral("its start %1 is not a real date").arg(name);
    else if (QFileInfo::exists(target))
        // Another record's waveform of the same second: never deleted or written over.
        refusal = QStringLiteral("%1 holds another record's file").arg(name);
    if (!refusal.isEmpty()) {
        LogSingleton()->writeLog(QStringLiteral("Holter recording %1 not stored: %2.").arg(path, refusal));
        // The monitor keeps it; left here it would be placed under its device name.
        dropFromFolder(path);
        ++syncReport.failedLists;
        return;
    }
    // The row first: a run killed between the two steps leaves "waveFile" for a rerun to store
    // (a stored recording is written again then), while a renamed file would never be read again.
    const bool stored = store.insertHolter(serialNumber, name, owner, header.duration, &syncReport.counts);
    syncReport.addRecords(CheckType::Holter, stored ? 1 : -1);
    if (!stored) {
        // Refused (logged): the monitor keeps it, and the next download fetches it again.
        dropFromFolder(path);
        return;
    }
    if (folderKept) {
        renamedFiles.insert(QFileInfo(path).fileName(), name);
        return;
    }
    if (!QFile::rename(path, target)) {
        LogSingleton()->writeLog(QStringLiteral("Holter recording %1 could not be renamed to %2.").arg(path, name));
        ++syncReport.failedLists;
    }
}

void KelvoProSyncStrategy::dropFromFolder(const QString &path)
{
    // A kept folder is never changed: there the file is simply not placed.
    if (!folderKept)
        QFile::remove(path);
}

void KelvoProSyncStrategy::syncMultiTests(const QString &folder)
{
    const QString baseName = listFileName(CheckType::MultiTest);
    for (const XUserRecord &rec : qAsConst(xUserList)) {
        const User user = User::fromXUserRecord(rec, serialNumber);
        if (!store.ensureMultiTestReportUser(serialNumber, user))
            ++syncReport.failedLists;
        const QString path = folder + QString::number(rec.id) + baseName;
        if (linksOut(path))
            continue;
        ListFileReader::Result details;
        const QVector<MultiTestRecord> list =
            ListFileReader::readList<MultiTestRecord>(path, MultiTestRecord::HeaderSize, &details);
        logNotices(details.notices);
        if (refused(details.error))
            continue;
        if (!details.opened) {
            LogSingleton()->writeLog(QStringLiteral("multi-test list not read: ") + path);
            continue;
        }
        // A cut file spoils only its own user's list: the other users' lists are whole.
        if (!details.headerOk) {
            LogSingleton()->writeLog(QStringLiteral("multi-test list %1 is shorter than its header.").arg(path));
            continue;
        }
        if (QFileInfo(path).size() > MultiTestRecord::HeaderSize &&
            !store.setMultiTestUserHidden(serialNumber, user.medicalId, false))
            ++syncReport.failedLists;
        if (list.isEmpty())
            continue;
        // Writes the records with their report-remark rows in one transaction.
        syncReport.addList(CheckType::MultiTest, store.insertMultiTests(serialNumber, user, list, &syncReport.counts),
                           list.size());
    }
}
