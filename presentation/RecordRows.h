#pragma once

#include "db/StoredRecord.h"

#include <QString>
#include <QVector>

class DbOperator;

// The rows of a record list. A stored list keeps per row only its record's key (8 bytes) and
// reads whole records a page at a time as rows are asked for, keeping the few pages last used:
// memory is that of what is on screen, whatever the length of the list. A list of given records
// (a patient's, a filtered one) keeps them.
class RecordRows
{
public:
    RecordRows() = default;
    // The stored records of a type of a device (and user) by their keys, in the keys' order.
    RecordRows(DbOperator *store, int checkType, const QString &serialNumber, const QString &userId,
               QVector<qint64> keys);
    explicit RecordRows(QVector<StoredRecord> records);

    int size() const { return keyed ? keys.size() : given.size(); }
    bool isEmpty() const { return size() == 0; }
    // The record of a row; an empty record (no flowid) when it could not be read.
    StoredRecord at(int row) const;
    // Every record in row order, read in pages (for a list the user filters).
    QVector<StoredRecord> all() const;
    void remove(int row);

    static constexpr int PageRows = 64;
    static constexpr int CachedPages = 8;

private:
    struct Page
    {
        int first = -1;
        QVector<StoredRecord> records;
        quint64 used = 0;
    };
    const Page &pageOf(int row) const;

    DbOperator *store = nullptr;
    int checkType = 0;
    QString serialNumber;
    QString userId;
    bool keyed = false;
    QVector<qint64> keys;
    QVector<StoredRecord> given;
    mutable QVector<Page> pages;
    mutable quint64 uses = 0;
};
