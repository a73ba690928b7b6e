/*
 * Names, writes and reads the JSON file of one ECG record. A name is the fixed prefix plus the
 * time in kz::RecordTimeFormat, always with C-locale digits; ecgRecordTime reverses this and also
 * accepts names written with other Unicode digits. writeEcgRecordFile packs the samples as
 * little-endian 16-bit values, base64-encodes them and stores them with the version, heart rate
 * and codes. readEcgRecordFile caps the file size through CheckedFile, checks the JSON, the four
 * keys, the version and the sample cap, and only then unpacks the samples. joinRecordPath builds
 * record paths with forward slashes.
 */
#include "records/EcgRecordFile.h"

#include "common/Constants.h"
#include "common/utility/CheckedFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>

namespace {

const QString KeyVersion = QStringLiteral("file_ver");
const QString KeyHeartRate = QStringLiteral("hr");
const QString KeyCodes = QStringLiteral("analyse_rst");
const QString KeySamples = QStringLiteral("pt_lst");
// readEcgRecordFile accepts only this value in "file_ver".
constexpr int FileVersion = 1;

QByteArray packSamples(const QVector<qint16> &samples)
{
    QByteArray bytes;
    bytes.reserve(samples.size() * 2);
    for (qint16 sample : samples) {
        // Going through the unsigned bit pattern makes the shift take the high byte. For example,
        // -1 is stored as the bytes FF FF.
        const quint16 value = quint16(sample);
        bytes.append(char(value & 0xFF));
        bytes.append(char(value >> 8));
    }
    return bytes;
}

QVector<qint16> unpackSamples(const QByteArray &bytes)
{
    QVector<qint16> samples;
    samples.reserve(bytes.size() / 2);
    // The uint8_t casts stop a byte such as 0x80 from widening with its sign. An odd final byte is
    // ignored.
    for (int i = 0; i + 1 < bytes.size(); i += 2)
        samples.append(qint16(quint16(uint8_t(bytes.at(i))) | quint16(uint8_t(bytes.at(i + 1))) << 8));
    return samples;
}

} // namespace

QString ecgRecordFileName(const QDateTime &time)
{
    // QDateTime::toString would write the system locale's digits; stored names never vary.
    return QLatin1String(kz::EcgRecordFilePrefix) + QLocale::c().toString(time, QLatin1String(kz::RecordTimeFormat));
}

QDateTime ecgRecordTime(const QString &name)
{
    const QString prefix = QLatin1String(kz::EcgRecordFilePrefix);
    if (!name.startsWith(prefix))
        return {};
    // Earlier versions wrote the digits of the user's locale (Arabic-Indic, Persian, ...).
    QString digits = name.mid(prefix.size());
    for (QChar &c : digits) {
        // Any Unicode decimal digit is turned into its ASCII form, so a name with Arabic-Indic
        // digits parses like one with ASCII digits. Other characters stay, and a name that still
        // does not match the format gives an invalid time.
        if (c.isDigit())
            c = QLatin1Char(char('0' + c.digitValue()));
    }
    const QDateTime time = QLocale::c().toDateTime(digits, QLatin1String(kz::RecordTimeFormat));
    return time.isValid() ? time : QDateTime();
}

bool isEcgRecordFileName(const QString &name)
{
    return ecgRecordTime(name).isValid();
}

bool writeEcgRecordFile(const QString &path, int heartRate, const QList<int> &codes, const QVector<qint16> &samples)
{
    QJsonArray codeArray;
    for (int code : codes)
        codeArray.append(code);
    QJsonObject root;
    root.insert(KeyVersion, FileVersion);
    root.insert(KeyHeartRate, heartRate);
    root.insert(KeyCodes, codeArray);
    // Base64 text is plain ASCII, so the Latin-1 conversion loses nothing.
    root.insert(KeySamples, QString::fromLatin1(packSamples(samples).toBase64()));

    // A half-written record must never replace a good one, so the file appears only complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
    // A short write discards the temporary file, so the file at path stays as it was.
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool readEcgRecordFile(const QString &path, QVector<qint16> &samples, int &heartRate, QList<int> &codes, QString *error)
{
    QByteArray content;
    if (CheckedFile::read(path, EcgRecordMaxFileSize, &content, error) != CheckedFile::Status::Ok)
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();
    // A missing key fails without setting error. error is only filled by CheckedFile or by the
    // sample cap below.
    for (const QString &key : {KeyVersion, KeyHeartRate, KeyCodes, KeySamples}) {
        if (!root.contains(key))
            return false;
    }
    // toInt(-1) makes a version that is not a number read as -1, which never matches.
    if (root.value(KeyVersion).toInt(-1) != FileVersion)
        return false;

    // heartRate and codes are assigned before the sample cap is checked. When that check fails
    // they hold the file's values, while samples is left unchanged.
    heartRate = root.value(KeyHeartRate).toInt();
    codes.clear();
    const QJsonArray codeArray = root.value(KeyCodes).toArray();
    for (const QJsonValue &code : codeArray)
        codes.append(code.toInt());
    const QByteArray packed = QByteArray::fromBase64(root.value(KeySamples).toString().toLatin1());
    // The cap of 0x3FFF is 16383 samples, or 32766 packed bytes; any file holding more is refused
    // whole.
    if (packed.size() / 2 > EcgRecordMaxSamples) {
        if (error)
            *error = QStringLiteral("%1 holds %2 samples, more than the monitor records (%3), not read")
                         .arg(path)
                         .arg(packed.size() / 2)
                         .arg(EcgRecordMaxSamples);
        return false;
    }
    samples = unpackSamples(packed);
    return true;
}

QString joinRecordPath(const QString &dir, const QString &name)
{
    QString base = dir;
    // Example: dir "C:\\data\\" and name "\\a.json" give "C:/data/a.json".
    base.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // With a dir of only slashes, or an empty one, the name is returned as given, and its
    // backslashes are not converted.
    if (base.isEmpty())
        return name;
    QString tail = name;
    tail.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    return base + QLatin1Char('/') + tail;
}
