/*
 * Loads a Holter recording from a file or a byte array, checks its header against the data's size,
 * reads the one-minute strip table and decodes the ECG samples, then serves the device's figures
 * as display texts and screens the strips. loadFile and loadBytes both start with clear(), run
 * readFront for the header and strip table, and decode through decodeSection. Any failed check
 * goes through fail(), which stores the reason and leaves isLoaded() false. The text getters only
 * format what readFront stored; beyond counting and filtering strips, nothing is computed here.
 */
#include "holter/HolterReport.h"

#include "common/utility/CheckedFile.h"
#include "presentation/RecordTimeText.h"
#include "presentation/ValueTexts.h"
#include "records/HolterHeader.h"
#include "records/LittleEndian.h"

#include <QDebug>
#include <QFile>

namespace {

// The device's no-value markers for 16- and 32-bit figures; a figure equal to one of them shows as
// the placeholder text.
constexpr quint16 NoValue16 = 65535;
constexpr quint32 NoValue32 = 0xFFFFFFFFu;
// The QRS counter stops one below the no-value marker: from there on it is a lower bound.
constexpr quint16 FullCounter16 = 65534;

// Shows 65535 as the placeholder and any other value as its number, e.g. 72 as "72".
QString figure16(qint64 value)
{
    return value == NoValue16 ? ValueTexts::placeholder() : QString::number(value);
}

// The 32-bit counterpart: the marker is widened to qint64 before comparing, so 4294967295 shows as
// the placeholder and 4294967294 as its number.
QString figure32(qint64 value)
{
    return value == qint64(NoValue32) ? ValueTexts::placeholder() : QString::number(value);
}

// The lead names by lead type; another type has no name.
const char *const leadNames[] = {"LEAD II", "CC5", "CM5", "User-defined"};

} // namespace

HolterReport::HolterReport(QObject *parent) : QObject(parent) {}

HolterReport::~HolterReport() = default;

// Resets the load state and the loaded data; squeeze() hands back the previous recording's sample
// memory instead of only emptying the vector.
void HolterReport::clear()
{
    loaded = false;
    error.clear();
    wave.clear();
    wave.squeeze();
    matches.clear();
    strips.clear();
}

// Stores the reason and returns false, so each failing check can end its loader with a single
// return fail(...).
bool HolterReport::fail(const QString &why)
{
    error = why;
    loaded = false;
    return false;
}

bool HolterReport::loadFile(const QString &filePath, Contents contents)
{
    // Samples, strips and matches of an earlier load are dropped first, so a failure below leaves
    // none of them behind.
    clear();
    path = filePath;
    if (filePath.isEmpty())
        return fail(QStringLiteral("no file"));
    QFile file;
    QString refusal;
    // CheckedFile::open refuses files larger than HolterHeader::MaxFileSize; without a reason from
    // it, the message names the path.
    if (CheckedFile::open(file, filePath, HolterHeader::MaxFileSize, &refusal) != CheckedFile::Status::Ok)
        return fail(refusal.isEmpty() ? QStringLiteral("%1 is not there").arg(filePath) : refusal);
    // The front (header and strip table) is read whole, the samples a piece at a time: a day's
    // recording never lies in memory both packed and decoded.
    QByteArray front = file.read(HeaderSize);
    // The rest of the front is read only when the first 62 bytes parse and the samples start past
    // them and within the file; otherwise readFront decides on the header bytes alone.
    HolterHeader head;
    if (HolterHeader::fromBytes(front, &head) && head.waveOffset > quint32(HeaderSize) &&
        head.waveOffset <= quint64(file.size()))
        front += file.read(qint64(head.waveOffset) - HeaderSize);
    // readFront parses the header again from the whole front into head, so the sample offset and
    // size used below are the ones it has checked.
    if (!readFront(front, quint64(file.size()), &head))
        return false;
    qDebug() << "HolterFile :" << file.size();
    if (contents == Contents::FrontOnly) {
        loaded = true;
        return true;
    }

    // header.encoding was set by readFront; 0xC0 selects the packed 10-bit format, any other value
    // plain little-endian 16-bit samples.
    const bool packed = header.encoding == PackedEncoding;
    const qint64 unit = packed ? 5 : 2; // bytes of one decoding step
    // Whole steps only: a wave size of 675,002 packed bytes gives 135,000 groups and 540,000
    // samples, and the two trailing bytes are ignored.
    const qint64 steps = qint64(head.waveSize) / unit;
    wave.resize(int(steps * (packed ? 4 : 1)));
    qint16 *out = wave.data();
    // Each read covers at most 65,536 steps (327,680 bytes when packed), and decodeSection
    // continues writing where the previous piece ended.
    constexpr qint64 StepsPerPiece = 1 << 16;
    QByteArray piece;
    for (qint64 done = 0; done < steps;) {
        const qint64 count = qMin(StepsPerPiece, steps - done);
        piece = file.read(count * unit);
        // A short read stops the load with the device's error text, leaving loaded false.
        if (piece.size() != count * unit)
            return fail(QStringLiteral("the samples could not be read: %1").arg(file.errorString()));
        out = decodeSection(piece.constData(), count, packed, out);
        done += count;
    }
    // The samples now hold decoded values, so the encoding no longer marks them as packed.
    if (packed)
        header.encoding = 0;
    loaded = true;
    return true;
}

bool HolterReport::loadBytes(const QByteArray &bytes)
{
    clear();
    HolterHeader head;
    if (!readFront(bytes, quint64(bytes.size()), &head))
        return false;
    const bool packed = header.encoding == PackedEncoding;
    const qint64 steps = qint64(head.waveSize) / (packed ? 5 : 2);
    wave.resize(int(steps * (packed ? 4 : 1)));
    // Decodes in a single pass from the one buffer; readFront has checked that offset plus size
    // equals bytes.size(), so the section lies inside the array.
    decodeSection(bytes.constData() + head.waveOffset, steps, packed, wave.data());
    if (packed)
        header.encoding = 0;
    loaded = true;
    return true;
}

bool HolterReport::readFront(const QByteArray &bytes, quint64 fileSize, HolterHeader *out)
{
    HolterHeader &head = *out;
    if (!HolterHeader::fromBytes(bytes, &head))
        return fail(QStringLiteral("shorter than its header"));
    // reading keeps the header's clock values as they are, whatever fromString below makes of the
    // same numbers.
    reading.year = quint16(head.year);
    reading.month = quint8(head.month);
    reading.day = quint8(head.day);
    reading.hour = quint8(head.hour);
    reading.minute = quint8(head.minute);
    reading.second = quint8(head.second);
    start = QDateTime::fromString(
        QString::asprintf("%d-%d-%d %d:%d:%d", head.year, head.month, head.day, head.hour, head.minute, head.second),
        QStringLiteral("yyyy-M-d h:m:s"));
    length = head.duration;
    // The summary figures sit at fixed little-endian offsets 20 to 61, the last ending exactly at
    // HeaderSize; the kept fields are stored but not shown here.
    header.leadType = le::read<qint8>(bytes, 20);
    header.encoding = le::read<quint16>(bytes, 21);
    header.kept23 = le::read<quint8>(bytes, 23);
    header.maxHr = le::read<quint16>(bytes, 24);
    header.minHr = le::read<quint16>(bytes, 26);
    header.kept28 = le::read<quint32>(bytes, 28);
    header.kept32 = le::read<quint32>(bytes, 32);
    header.avgHr = le::read<quint16>(bytes, 36);
    header.kept38 = le::read<quint16>(bytes, 38);
    header.sdnn = le::read<quint32>(bytes, 40);
    header.rmssd = le::read<quint32>(bytes, 44);
    header.mean = le::read<quint32>(bytes, 48);
    header.pnn50 = le::read<quint32>(bytes, 52);
    header.qrsComplexes = le::read<quint16>(bytes, 56);
    header.kept58 = le::read<quint16>(bytes, 58);
    header.pvcs = le::read<quint16>(bytes, 60);

    // In 64 bits: offset and size near 4 GiB must not wrap round to the file's size.
    const quint64 end = quint64(head.waveOffset) + quint64(head.waveSize);
    // The samples must end exactly at the end of the file: a file even 10 bytes longer or shorter
    // than offset plus size is refused.
    if (end != fileSize)
        return fail(QStringLiteral("size mismatch: header says %1 bytes, the file has %2").arg(end).arg(fileSize));
    // The strip table lies between the header and the samples; a length that claims more strips
    // than fit there is as damaged as a wrong size.
    const quint64 stripCount = head.duration / 60;
    // The table must start after the header and end by the sample offset, and the bytes given must
    // reach that offset.
    if (head.waveOffset < quint32(HeaderSize) || HeaderSize + stripCount * HolterStrip::Size > head.waveOffset ||
        quint64(bytes.size()) < head.waveOffset)
        return fail(QStringLiteral("the strip table does not fit before the samples"));

    strips.resize(int(stripCount));
    for (int i = 0; i < strips.size(); ++i) {
        // Entries are HolterStrip::Size bytes apart; bytes 6 and 7 of an entry are not read.
        const int at = HeaderSize + i * HolterStrip::Size;
        HolterStrip &strip = strips[i];
        strip.flags = le::read<quint32>(bytes, at);
        strip.heartRate = le::read<quint16>(bytes, at + 4);
        strip.qrs = le::read<quint16>(bytes, at + 8);
        strip.pvcs = le::read<quint16>(bytes, at + 10);
        strip.qt = le::read<quint16>(bytes, at + 12);
        strip.qtc = le::read<quint16>(bytes, at + 14);
    }
    return true;
}

qint16 *HolterReport::decodeSection(const char *bytes, qint64 steps, bool packed, qint16 *out)
{
    const auto *in = reinterpret_cast<const quint8 *>(bytes);
    // Plain samples: two bytes each, low byte first, taken as a signed 16-bit value.
    if (!packed) {
        for (qint64 i = 0; i < steps; ++i, in += 2)
            *out++ = qint16(quint16(in[0]) | quint16(in[1] << 8));
        return out;
    }
    for (qint64 g = 0; g < steps; ++g, in += 5) {
        const quint8 top = in[4];
        for (int k = 0; k < 4; ++k) {
            // Byte 0 = 0x10 and byte 4 = 0x03 give sample 0 = 0x310 = 784; bit 9 set makes it 784
            // − 1024 = −240, scaled to −240 × 842 / 100 = −2020.
            int value = in[k] | (((top >> (2 * k)) & 0x3) << 8);
            if (value & 0x200)
                value -= 0x400; // bit 9 is the sign
            // Truncated toward zero, as the device scales; 511 × 8.42 stays inside 16 bits.
            *out++ = qint16(value * 842 / 100);
        }
    }
    return out;
}

void HolterReport::decodePacked(const char *bytes, qint64 size, QVector<qint16> *out)
{
    // A size of 12 bytes yields 2 groups and 8 samples; the last 2 bytes are dropped.
    const qint64 groups = size / 5;
    out->resize(int(groups * 4));
    decodeSection(bytes, groups, true, out->data());
}

QString HolterReport::maxHrText() const
{
    return figure16(header.maxHr);
}

QString HolterReport::minHrText() const
{
    return figure16(header.minHr);
}

QString HolterReport::avgHrText() const
{
    return figure16(header.avgHr);
}

QString HolterReport::qrsComplexesText() const
{
    // 65534 means the counter reached its limit, so the figure shows as a lower bound; 65535
    // remains the placeholder.
    if (header.qrsComplexes == FullCounter16)
        return QString::fromUtf8("\u2265 ") + QString::number(FullCounter16);
    return figure16(header.qrsComplexes);
}

QString HolterReport::pvcsText() const
{
    return figure16(header.pvcs);
}

QString HolterReport::sdnnText() const
{
    return figure32(header.sdnn);
}

QString HolterReport::rmssdText() const
{
    return figure32(header.rmssd);
}

QString HolterReport::meanText() const
{
    return figure32(header.mean);
}

QString HolterReport::pnn50Text() const
{
    return figure32(header.pnn50);
}

QString HolterReport::leadName() const
{
    // Lead types 0 to 3 have names; negative types and types of 4 or above give an empty string.
    if (header.leadType < 0 || header.leadType >= int(sizeof(leadNames) / sizeof(leadNames[0])))
        return QString();
    return QString::fromLatin1(leadNames[header.leadType]);
}

QString HolterReport::durationText() const
{
    return ValueTexts::length(length);
}

int HolterReport::pauseStripCount() const
{
    int count = 0;
    for (const HolterStrip &strip : strips)
        count += strip.pause() ? 1 : 0;
    return count;
}

QVector<int> HolterReport::matchingStrips(int hrAtMost, int hrAtLeast, int qrsAtLeast, int qtcAtLeast, int pvcsAtLeast,
                                          bool irregular, bool pause)
{
    // A figure counts only when it is a value and its criterion is on.
    const auto atMost = [](quint16 figure, int limit) {
        return limit >= 0 && HolterStrip::isValue(figure) && figure <= limit;
    };
    const auto atLeast = [](quint16 figure, int limit) {
        return limit >= 0 && HolterStrip::isValue(figure) && figure >= limit;
    };
    matches.clear();
    // The criteria are joined by OR: with hrAtMost 40 and hrAtLeast 120, strips at 38 and at 130
    // are listed and one at 80 is not. The result replaces the previous matches.
    for (int i = 0; i < strips.size(); ++i) {
        const HolterStrip &s = strips[i];
        if (atMost(s.heartRate, hrAtMost) || atLeast(s.heartRate, hrAtLeast) || atLeast(s.qrs, qrsAtLeast) ||
            atLeast(s.qtc, qtcAtLeast) || atLeast(s.pvcs, pvcsAtLeast) || (irregular && s.irregular()) ||
            (pause && s.pause()))
            matches.append(i);
    }
    return matches;
}

QString HolterReport::timeText(const QTime &time, bool withSeconds) const
{
    // All three texts go through RecordTimeText with the language given to setLanguage, English
    // until then.
    return RecordTimeText::timeText(time, language, withSeconds);
}

QString HolterReport::dateText(const QDate &date) const
{
    return RecordTimeText::dateText(date, language);
}

QString HolterReport::dateTimeText(const QDateTime &time, bool withSeconds) const
{
    return RecordTimeText::text(time, language, withSeconds);
}
