#pragma once

#include "records/User.h"
#include "records/UserRecord.h"
#include "records/XUserRecord.h"
#include "sync/SyncStep.h"
#include "sync/SyncStrategy.h"

#include <QVector>

// The synchronisation of the main device family: the users of usr.dat and xusr.dat, then the
// steps of steps() in order, each only when the model's capability mask has its check type.
// The users and the lists go to the record store in one transaction, ended before the Holter
// step (its file is renamed once its row is committed) and begun again after it: each commit
// writes every page it touched, and the lists share the pages of the key tables. A
// synchronisation cut off midway leaves each transaction either stored or not at all.
class KelvoProSyncStrategy : public SyncStrategy
{
public:
    using SyncStrategy::SyncStrategy;
    void sync(QString folder) override;

    static const QVector<SyncStep> &steps();

    // The pieces of sync() that the import of exported device folders (ImportModel) runs on
    // its own layout: reads usr.dat and xusr.dat of folder and stores their users (the lists
    // are kept for users() and xUsers()), and stores one list file for owner. storeListFile
    // returns the list's records as read (empty when there was none), whatever was stored.
    void storeUsers(const QString &folder);
    QVector<QByteArray> storeListFile(int checkType, const QString &path, const User &owner);
    const QVector<UserRecord> &users() const { return userList; }
    const QVector<XUserRecord> &xUsers() const { return xUserList; }

private:
    void syncUsers();
    void syncList(const QString &folder, const SyncStep &step);
    void syncHolter(const QString &folder);
    // Removes a Holter file that must not be placed under its device name.
    void dropFromFolder(const QString &path);
    void syncMultiTests(const QString &folder);
    // The transaction the lists share; a failed commit makes the report say that none of
    // them was stored.
    void beginBatch();
    void endBatch();

    QVector<UserRecord> userList;
    QVector<XUserRecord> xUserList;
    SyncReport batchStart; // the report when the open transaction began
    bool batchOpen = false;
};
