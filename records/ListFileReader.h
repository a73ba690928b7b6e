#pragma once

#include "records/RecordLayout.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The one reader of the device's list files: a plain array of fixed-size records after an
// optional header. A file that is not there or cannot be opened is an empty list, not an error
// (the latter with a notice). A final block shorter than a record (a file cut by a broken
// transfer) is dropped, with a notice. A path that is no regular file (a FIFO would block the
// reader for good) or that is larger than any monitor's list is refused unread (CheckedFile),
// with the reason in Result::error. The reader writes no log: the caller logs the error and the
// notices.
class ListFileReader
{
public:
    struct Result
    {
        bool opened = false;    // the file was there and readable
        bool headerOk = true;   // the header (when the layout has one) was complete
        bool shortTail = false; // a partial record at the end was dropped
        int tailBytes = 0;      // its bytes
        QString error;          // why the file was refused unread; empty when it was not
        QStringList notices;    // for the log: why the file could not be opened, a dropped record
        QVector<QByteArray> blocks;
    };

    // No monitor list holds more records: the multi-test list counts its records in 16 bits.
    static constexpr qint64 MaxRecords = 65535;
    // The largest list file of a layout: its header and MaxRecords records.
    static qint64 maxFileSize(int recordSize, int headerSize) { return headerSize + MaxRecords * recordSize; }

    static Result readBlocks(const QString &path, int recordSize, int headerSize = 0);
    static Result readBlocks(const QByteArray &content, int recordSize, int headerSize = 0,
                             const QString &nameForLog = QString());

    // The records of a list file of one record type, e.g. readList<EcgRecord>(folder + "ecg.dat"),
    // or readList<MultiTestRecord>(path, MultiTestRecord::HeaderSize, &details) when the caller
    // must know whether the header was complete and whether a short record ended the file.
    template <typename Rec>
    static QVector<Rec> readList(const QString &path, int headerSize = 0, Result *details = nullptr)
    {
        Result result = readBlocks(path, Rec::layout().size, headerSize);
        const QVector<Rec> list = records::parseAll<Rec>(result.blocks);
        if (details) {
            result.blocks.clear();
            *details = result;
        }
        return list;
    }

    // The users of "usr.dat" or "xusr.dat". The per-user lists are read by the users found here,
    // so a file cut inside a user record is an error (in *error), not a shorter list.
    template <typename User>
    static QVector<User> readUsers(const QString &path, QString *error, QStringList *notices = nullptr)
    {
        const Result read = readBlocks(path, User::Size);
        if (error)
            *error = userListError(read, path, User::Size);
        if (notices)
            *notices << read.notices;
        QVector<User> list;
        for (const QByteArray &block : read.blocks) {
            User user;
            if (User::fromBytes(block, &user))
                list.append(user);
        }
        return list;
    }
    static QString userListError(const Result &read, const QString &path, int recordSize);

    // The records of a list file by check-type code, as bytes (record size and header from the
    // check-type table); an unknown code gives an empty result.
    static Result readCheckTypeList(int checkType, const QString &path);
};
