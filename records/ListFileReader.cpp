#include "records/ListFileReader.h"

#include "common/utility/LogHelper.h"
#include "records/CheckType.h"

#include <QFile>
#include <QFileInfo>

ListFileReader::Result ListFileReader::readBlocks(const QString &path, int recordSize, int headerSize)
{
    Result refused;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        refused.error = QStringLiteral("%1 is not a regular file, not read").arg(path);
        return refused;
    }
    const qint64 limit = maxFileSize(qMax(recordSize, 0), headerSize);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result();
    // Read one byte past the bound: a file that grows after the check is refused all the same.
    const QByteArray content = file.read(limit + 1);
    if (content.size() > limit) {
        refused.error =
            QStringLiteral("%1 is larger than any monitor's list (%2 bytes at most), not read").arg(path).arg(limit);
        return refused;
    }
    return readBlocks(content, recordSize, headerSize, path);
}

ListFileReader::Result ListFileReader::readBlocks(const QByteArray &content, int recordSize, int headerSize,
                                                  const QString &nameForLog)
{
    Result result;
    result.opened = true;
    if (recordSize <= 0)
        return result;
    if (content.size() < headerSize) {
        result.headerOk = false;
        return result;
    }
    const int count = (content.size() - headerSize) / recordSize;
    result.blocks.reserve(count);
    for (int i = 0; i < count; ++i)
        result.blocks.append(content.mid(headerSize + i * recordSize, recordSize));
    const int tail = (content.size() - headerSize) % recordSize;
    if (tail != 0) {
        result.shortTail = true;
        LogSingleton()->writeLog(QStringLiteral("short record dropped: %1 ends with %2 of %3 bytes")
                                     .arg(nameForLog)
                                     .arg(tail)
                                     .arg(recordSize));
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
