/*
 * Turns a list file into its fixed-size record blocks. The path overload reads the file through
 * CheckedFile with a cap of the header plus MaxRecords records, maps each refusal to a Result, and
 * passes the bytes to the content overload. The content overload splits the records after the
 * header and notes a short tail. readCheckTypeList takes record size and header size from the
 * check-type table, and userListError turns a short tail into an error for user lists.
 */
#include "records/ListFileReader.h"

#include "common/utility/CheckedFile.h"
#include "records/CheckType.h"

#include <QDir>

ListFileReader::Result ListFileReader::readBlocks(const QString &path, int recordSize, int headerSize)
{
    Result refused;
    QByteArray content;
    // qMax keeps the size cap from going negative when the record size is zero or less.
    switch (CheckedFile::read(path, maxFileSize(qMax(recordSize, 0), headerSize), &content, &refused.error)) {
    case CheckedFile::Status::Ok:
        return readBlocks(content, recordSize, headerSize, path);
    case CheckedFile::Status::Missing:
        // A missing file gives an empty Result, with opened false and no notice.
        return Result();
    case CheckedFile::Status::Unreadable: {
        // A list that cannot be opened yields no rows, as a missing one does; a notice says why.
        Result unread;
        unread.notices << refused.error;
        return unread;
    }
    case CheckedFile::Status::NotRegular:
    case CheckedFile::Status::TooLarge:
        break;
    }
    // A file that is not regular or is too large comes back unread, with error filled by
    // CheckedFile and opened false.
    return refused;
}

ListFileReader::Result ListFileReader::readBlocks(const QByteArray &content, int recordSize, int headerSize,
                                                  const QString &nameForLog)
{
    Result result;
    result.opened = true;
    // A record size of zero or less yields no blocks and avoids dividing by zero.
    if (recordSize <= 0)
        return result;
    if (content.size() < headerSize) {
        result.headerOk = false;
        return result;
    }
    // Example: a 4-byte header, 10-byte records and 37 bytes give 3 blocks and a 3-byte tail.
    const int count = (content.size() - headerSize) / recordSize;
    result.blocks.reserve(count);
    for (int i = 0; i < count; ++i)
        result.blocks.append(content.mid(headerSize + i * recordSize, recordSize));
    const int tail = (content.size() - headerSize) % recordSize;
    if (tail != 0) {
        result.shortTail = true;
        result.tailBytes = tail;
        result.notices << QStringLiteral("short record dropped: %1 ends with %2 of %3 bytes")
                              .arg(nameForLog)
                              .arg(tail)
                              .arg(recordSize);
    }
    return result;
}

ListFileReader::Result ListFileReader::readCheckTypeList(int checkType, const QString &path)
{
    const CheckTypeInfo *info = checkTypeInfo(checkType);
    if (!info)
        return Result();
    return readBlocks(path, info->layout.size, info->headerSize);
}

QString ListFileReader::userListError(const Result &read, const QString &path, int recordSize)
{
    // An error from reading is returned first. Without a short tail the result is that error,
    // which is empty when the read went well.
    if (!read.error.isEmpty() || !read.shortTail)
        return read.error;
    return QStringLiteral("%1 is damaged: it ends with %2 of the %3 bytes of a user record, whose lists are not read")
        .arg(QDir::toNativeSeparators(path))
        .arg(read.tailBytes)
        .arg(recordSize);
}
