#include "presentation/DailyCheckFilterKeys.h"

#include "presentation/EcgWaveform.h"
#include "presentation/ResultTexts.h"
#include "records/DevFilter.h"
#include "records/ListRecords.h"
#include "records/RecordFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString DailyCheckFilterKeys::resultText(const EcgDetailHeader &header)
{
    // The filter offers what the items show: the list's model-53 rule, in one place.
    return ResultTexts::dailyCheckResult(header.result, DevFilter::VantaModelCode);
}

// The device's folder, opened once: thousands of headers are read for one list, and a file
// opened by its name within an open folder (openat) costs a fraction of one opened by its full
// path through QFile. A missing file costs one failed open.
class DailyCheckFilterKeys::DetailFolder
{
public:
    explicit DetailFolder(const QString &path) : path(path)
    {
#ifdef Q_OS_UNIX
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    }
    ~DetailFolder()
    {
#ifdef Q_OS_UNIX
        if (fd >= 0)
            ::close(fd);
#endif
    }
    DetailFolder(const DetailFolder &) = delete;
    DetailFolder &operator=(const DetailFolder &) = delete;

    // The wide header of the named detail file, true exactly when EcgWaveform::read() would
    // give a valid waveform (a regular file that holds the samples its header gives).
    bool readWideHeader(const QString &name, EcgDetailHeader *header) const
    {
#ifdef Q_OS_UNIX
        if (fd < 0)
            return false;
        const int file = ::openat(fd, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        QByteArray head(EcgDetailHeader::WideSize, '\0');
        struct stat info;
        const bool read = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode) &&
                          ::pread(file, head.data(), size_t(head.size()), 0) == head.size();
        ::close(file);
        return read && EcgWaveform::headerFromBytes(head, qint64(info.st_size), true, header);
#else
        return EcgWaveform::readHeader(path + QLatin1Char('/') + name, true, header);
#endif
    }

private:
    QString path;
    int fd = -1;
};

DailyCheckFilterKeys::DailyCheckFilterKeys(const QString &dataDirectory, const QVector<StoredRecord> &records)
    : dataDirectory(dataDirectory)
{
    if (records.isEmpty())
        return;
    const QString serial = records.first().serialNumber;
    const DetailFolder folder(RecordFiles(dataDirectory, serial, DeviceDateTime()).deviceFolder());
    // The headers are read on two threads (the waits for the file system overlap); what they
    // found is turned into texts here, in list order.
    constexpr int NoWaveform = -1;
    QVector<int> resultBytes(records.size(), NoWaveform);
    int *found = resultBytes.data(); // detached once, here: the threads write distinct entries
    const auto readRange = [&](int begin, int end) {
        EcgDetailHeader header;
        for (int i = begin; i < end; ++i) {
            const StoredRecord &record = records.at(i);
            if (record.serialNumber == serial && folder.readWideHeader(record.time.toText(), &header))
                found[i] = header.result;
        }
    };
    const int half = records.size() / 2;
    std::thread second(readRange, half, records.size());
    readRange(0, half);
    second.join();

    QHash<int, QString> texts; // by result byte: translated once
    QSet<QString> seenResults;
    QSet<QString> seenLetters;
    keys.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        const StoredRecord &record = records.at(i);
        Key key;
        if (record.serialNumber != serial) {
            key = read(record, nullptr);
        } else {
            key.letter = ResultTexts::userLetter(record.as<DailyCheckRecord>().bpFlag);
            if (resultBytes.at(i) != NoWaveform) {
                auto text = texts.constFind(resultBytes.at(i));
                if (text == texts.constEnd()) {
                    EcgDetailHeader header;
                    header.result = quint8(resultBytes.at(i));
                    text = texts.insert(resultBytes.at(i), resultText(header));
                }
                key.result = *text;
            }
        }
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

DailyCheckFilterKeys::Key DailyCheckFilterKeys::read(const StoredRecord &record, const DetailFolder *folder) const
{
    Key key;
    key.letter = ResultTexts::userLetter(record.as<DailyCheckRecord>().bpFlag);
    EcgDetailHeader header;
    const bool read =
        folder ? folder->readWideHeader(record.time.toText(), &header)
               : EcgWaveform::readHeader(RecordFiles(dataDirectory, record.serialNumber, record.time).detailFile(),
                                         true, &header);
    if (read)
        key.result = resultText(header);
    return key;
}

DailyCheckFilterKeys::Key DailyCheckFilterKeys::key(const StoredRecord &record) const
{
    const auto it = keys.constFind(record.flowid);
    return it != keys.constEnd() ? *it : read(record, nullptr);
}

QString DailyCheckFilterKeys::allResultsText()
{
    // The boxes' first entries keep the translations they had in the window's list.
    return QCoreApplication::translate("CheckDispController", "All Results");
}

QString DailyCheckFilterKeys::allUsersText()
{
    return QCoreApplication::translate("CheckDispController", "All Users");
}

DailyCheckFilterKeys::Choice DailyCheckFilterKeys::Choice::fromTexts(const QString &resultText, const QString &userText)
{
    Choice choice;
    choice.anyResult = resultText == allResultsText();
    choice.anyLetter = userText == allUsersText();
    choice.result = choice.anyResult ? QString() : resultText;
    choice.letter = choice.anyLetter ? QString() : userText;
    return choice;
}

bool DailyCheckFilterKeys::keeps(const StoredRecord &record, const Choice &choice) const
{
    if (choice.anyResult && choice.anyLetter)
        return true;
    const Key k = key(record);
    return (choice.anyResult || k.result == choice.result) && (choice.anyLetter || k.letter == choice.letter);
}

QVector<StoredRecord> DailyCheckFilterKeys::kept(const QVector<StoredRecord> &records, const Choice &choice) const
{
    if (choice.anyResult && choice.anyLetter)
        return records;
    QVector<StoredRecord> kept;
    for (const StoredRecord &record : records) {
        if (keeps(record, choice))
            kept << record;
    }
    return kept;
}
