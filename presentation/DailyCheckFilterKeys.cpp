#include "presentation/DailyCheckFilterKeys.h"

#include "presentation/EcgWaveform.h"
#include "presentation/ResultTexts.h"
#include "records/ListRecords.h"
#include "records/RecordFiles.h"

#include <QDir>
#include <QSet>

DailyCheckFilterKeys::DailyCheckFilterKeys(const QString &dataDirectory, const QVector<StoredRecord> &records)
    : dataDirectory(dataDirectory)
{
    if (records.isEmpty())
        return;
    // One listing of the folder instead of a failed open per record without its file.
    const RecordFiles folder(dataDirectory, records.first().serialNumber, DeviceDateTime());
    const QStringList names = QDir(folder.deviceFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const QSet<QString> listed(names.cbegin(), names.cend());
    QSet<QString> seenResults;
    QSet<QString> seenLetters;
    keys.reserve(records.size());
    for (const StoredRecord &record : records) {
        const Key key = read(record, record.serialNumber == records.first().serialNumber ? &listed : nullptr);
        keys.insert(record.flowid, key);
        if (!key.result.isEmpty() && !seenResults.contains(key.result)) {
            seenResults.insert(key.result);
            results << key.result;
        }
        if (!key.letter.isEmpty() && !seenLetters.contains(key.letter)) {
            seenLetters.insert(key.letter);
            letters << key.letter;
        }
    }
}

QString DailyCheckFilterKeys::resultText(const EcgDetailHeader &header)
{
    return ResultTexts::pulseResultText(qint8(header.result));
}

DailyCheckFilterKeys::Key DailyCheckFilterKeys::read(const StoredRecord &record, const QSet<QString> *folderNames) const
{
    Key key;
    key.letter = ResultTexts::userLetter(record.as<DailyCheckRecord>().bpFlag);
    const RecordFiles files(dataDirectory, record.serialNumber, record.time);
    EcgDetailHeader header;
    if ((!folderNames || folderNames->contains(record.time.toText())) &&
        EcgWaveform::readHeader(files.detailFile(), true, &header))
        key.result = resultText(header);
    return key;
}

DailyCheckFilterKeys::Key DailyCheckFilterKeys::key(const StoredRecord &record) const
{
    const auto it = keys.constFind(record.flowid);
    return it != keys.constEnd() ? *it : read(record, nullptr);
}

bool DailyCheckFilterKeys::matches(const StoredRecord &record, const QString &result, bool anyResult,
                                   const QString &letter, bool anyLetter) const
{
    if (anyResult && anyLetter)
        return true;
    const Key k = key(record);
    return (anyResult || k.result == result) && (anyLetter || k.letter == letter);
}
