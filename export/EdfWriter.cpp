#include "export/EdfWriter.h"

#include "common/utility/AtomicFile.h"
#include "common/utility/FileFault.h"
#include "export/AsciiText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <edflib.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// The longest annotation text EDFlib writes; longer texts are cut at this many bytes.
constexpr int AnnotationBytes = 40;

// An EDF header keeps the physical range as 8 characters of text, the minus sign included,
// and EDFlib cuts the digits of a number rather than rounding them.
// Scale: digital maximum d and physical maximum p = d / unitsPerMillivolt, rounded to what
// the header can hold; of the d that leave at least +-30000 digital units, the one whose
// rounded p gives the scale closest to 1 / unitsPerMillivolt (the largest of equal ones).
struct Scale
{
    int digitalMaximum = 32767;
    double physicalMaximum = 0;
};

Scale scaleFor(double unitsPerMillivolt)
{
    Scale best;
    double bestError = -1;
    for (int d = 32767; d >= 30000; --d) {
        const double exact = d / unitsPerMillivolt;
        int decimals = 6;
        QByteArray text;
        do {
            text = QByteArray::number(exact, 'f', decimals--);
        } while (text.size() > 7 && decimals >= 0);
        if (text.size() > 7)
            continue;
        const double p = text.toDouble();
        const double error = std::abs(p / d * unitsPerMillivolt - 1.0);
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best.digitalMaximum = d;
            best.physicalMaximum = p;
        }
    }
    return best;
}

// EDF+ subfields hold no spaces and the header only printable ASCII: a transliteration where
// one exists, "X" for any other character.
QByteArray subfield(const QString &text)
{
    QString field = AsciiText::of(text.simplified()).simplified();
    field.replace(QLatin1Char(' '), QLatin1Char('_'));
    return field.toLatin1();
}

// A text longer than an annotation can hold, cut between UTF-8 characters (at a space where
// there is one).
void cutText(QByteArray rest, QVector<QByteArray> *parts)
{
    while (rest.size() > AnnotationBytes) {
        int cut = AnnotationBytes;
        while (cut > 0 && (quint8(rest[cut]) & 0xC0) == 0x80)
            --cut;
        const int space = rest.lastIndexOf(' ', cut);
        if (space > AnnotationBytes / 2)
            cut = space;
        parts->append(rest.left(cut).trimmed());
        rest = rest.mid(cut).trimmed();
    }
    if (!rest.isEmpty())
        parts->append(rest);
}

// Texts longer than an annotation can hold go out as several annotations at the same time:
// as many whole findings in each as fit, a finding cut only when it alone is too long.
QVector<QByteArray> annotationParts(const EdfRecording::Annotation &note)
{
    QVector<QByteArray> parts;
    const QByteArray whole = note.text.simplified().toUtf8();
    if (whole.size() <= AnnotationBytes || note.findings.size() < 2) {
        cutText(whole, &parts);
        return parts;
    }
    const QByteArray separator = note.separator.toUtf8();
    QByteArray part;
    for (const QString &finding : note.findings) {
        const QByteArray text = finding.simplified().toUtf8();
        if (text.isEmpty())
            continue;
        if (!part.isEmpty() && part.size() + separator.size() + text.size() <= AnnotationBytes) {
            part += separator + text;
            continue;
        }
        if (!part.isEmpty())
            parts.append(part.trimmed());
        part.clear();
        if (text.size() > AnnotationBytes)
            cutText(text, &parts);
        else
            part = text;
    }
    if (!part.isEmpty())
        parts.append(part.trimmed());
    return parts;
}

// Where the EDF library writes: an anonymous memory file (Linux), else a temporary file; read
// back in pieces for the target.
class ScratchFile
{
public:
    ScratchFile()
    {
#ifdef Q_OS_LINUX
        fd = ::memfd_create("edf", MFD_CLOEXEC);
        if (fd >= 0)
            name = QStringLiteral("/proc/self/fd/%1").arg(fd);
        else
            lastError = errno;
#else
        if (temporary.open())
            name = temporary.fileName();
        else
            lastError = EIO;
        temporary.close();
#endif
    }
    ~ScratchFile()
    {
#ifdef Q_OS_LINUX
        if (fd >= 0)
            ::close(fd);
#endif
    }
    bool isOpen() const
    {
        return !name.isEmpty();
    }
    QString path() const
    {
        return name;
    }
    int error() const
    {
        return lastError;
    }

    bool copyTo(QIODevice *target)
    {
        QFile source;
#ifdef Q_OS_LINUX
        if (!source.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle) || !source.seek(0))
#else
        source.setFileName(name);
        if (!source.open(QIODevice::ReadOnly))
#endif
        {
            lastError = EIO;
            return false;
        }
        QByteArray piece(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 n = source.read(piece.data(), piece.size());
            if (n < 0) {
                lastError = EIO;
                return false;
            }
            if (n == 0)
                return true;
            if (target->write(piece.constData(), n) != n)
                return false;
        }
    }

private:
    QString name;
    int lastError = 0;
#ifdef Q_OS_LINUX
    int fd = -1;
#else
    QTemporaryFile temporary;
#endif
};

class EdfFile
{
public:
    explicit EdfFile(const QString &path)
        : handle(edfopen_file_writeonly(QFile::encodeName(path).constData(), EDFLIB_FILETYPE_EDFPLUS, 1))
    {
    }
    ~EdfFile()
    {
        if (handle >= 0)
            edfclose_file(handle);
    }
    bool isOpen() const { return handle >= 0; }
    int id() const { return handle; }
    bool close()
    {
        const int h = handle;
        handle = -1;
        return edfclose_file(h) == 0;
    }

private:
    int handle;
};

Outcome refused(const QString &why)
{
    return Outcome(Outcome::Status::Refused, why);
}

Outcome failed(const QString &why)
{
    return Outcome(Outcome::Status::Io, why);
}

Outcome writeHeader(int h, const EdfRecording &rec)
{
    const Scale scale = scaleFor(rec.unitsPerMillivolt);
    // The clock reading as the monitor wrote it: EDF+ keeps local time without a zone, so a time
    // in the hour skipped at the start of summer time is written as it is.
    const DeviceDateTime &start = rec.start;
    const QString startText = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", start.year, start.month, start.day,
                                                start.hour, start.minute, start.second);
    if (!start.isValid())
        return refused(QStringLiteral("the start %1 is not a date and time").arg(startText));
    if (start.year < 1985 || start.year > 2084)
        return refused(
            QStringLiteral("the start %1 cannot be kept in an EDF+ file (years 1985 to 2084)").arg(startText));
    if (edf_set_startdatetime(h, start.year, start.month, start.day, start.hour, start.minute, start.second) != 0)
        return failed(QStringLiteral("the start %1 could not be set in the EDF+ header").arg(startText));
    bool ok = edf_set_samplefrequency(h, 0, rec.samplesPerSecond) == 0 &&
              edf_set_digital_maximum(h, 0, scale.digitalMaximum) == 0 &&
              edf_set_digital_minimum(h, 0, -scale.digitalMaximum) == 0 &&
              // Nudged up so that the digits cut off are those of the nudge, not of the value.
              edf_set_physical_maximum(h, 0, scale.physicalMaximum + 1e-9) == 0 &&
              edf_set_physical_minimum(h, 0, -(scale.physicalMaximum + 1e-9)) == 0 &&
              edf_set_label(h, 0, EdfWriter::signalLabel(rec.lead).toLatin1().constData()) == 0 &&
              edf_set_physical_dimension(h, 0, "mV") == 0;
    if (!rec.prefiltering.isEmpty())
        ok = ok && edf_set_prefilter(h, 0, AsciiText::of(rec.prefiltering.simplified()).toLatin1().constData()) == 0;
    if (!rec.patientCode.trimmed().isEmpty())
        ok = ok && edf_set_patientcode(h, subfield(rec.patientCode).constData()) == 0;
    if (rec.sex == 1 || rec.sex == 2)
        ok = ok && edf_set_gender(h, rec.sex == 1 ? 1 : 0) == 0;
    if (rec.birthday.isValid() && rec.birthday.year() >= 1800 && rec.birthday.year() <= 3000)
        ok = ok && edf_set_birthdate(h, rec.birthday.year(), rec.birthday.month(), rec.birthday.day()) == 0;
    if (!rec.patientName.trimmed().isEmpty())
        ok = ok && edf_set_patientname(h, subfield(rec.patientName).constData()) == 0;
    if (!rec.modelName.isEmpty())
        ok = ok && edf_set_equipment(h, subfield(rec.modelName).constData()) == 0;
    if (!rec.serialNumber.isEmpty())
        ok = ok && edf_set_recording_additional(h, subfield(QStringLiteral("SN ") + rec.serialNumber).constData()) == 0;
    return ok ? Outcome::success() : failed(QStringLiteral("the EDF+ header could not be set"));
}

} // namespace

QString EdfWriter::signalLabel(const QString &lead)
{
    QString name = lead.simplified();
    if (name.startsWith(QLatin1String("lead "), Qt::CaseInsensitive))
        name = name.mid(5);
    else if (name.endsWith(QLatin1String(" lead"), Qt::CaseInsensitive))
        name.chop(5);
    return (name.isEmpty() ? QStringLiteral("ECG") : QStringLiteral("ECG ") + name).left(16);
}

Outcome EdfWriter::write(const EdfRecording &rec, const QString &path, JobProgress *progress)
{
    const int rate = rec.samplesPerSecond;
    if (rec.samples.isEmpty() || rate <= 0 || rec.unitsPerMillivolt <= 0)
        return refused(QStringLiteral("the record has no waveform to write"));
    const qint64 records = (rec.samples.size() + rate - 1) / rate;

    // The EDF library writes through stdio and does not see a failed write or flush. It writes
    // into memory (a scratch file where there is no anonymous memory file), and the bytes go to
    // the target through the checked writer: a full disk is an error, and a failed export leaves
    // no half file.
    AtomicFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return target.outcome();
    const QString notWritten = QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(path));
    ScratchFile part;
    if (!part.isOpen())
        return Outcome::fromErrno(part.error(), notWritten);

    EdfFile file(part.path());
    if (!file.isOpen())
        return failed(notWritten);
    const int h = file.id();

    QVector<QPair<qint64, QByteArray>> notes;
    for (const EdfRecording::Annotation &note : rec.annotations) {
        for (const QByteArray &part : annotationParts(note))
            notes.append({note.onsetSeconds, part});
    }
    // Each data record carries the annotations of one annotation signal; more signals when
    // there are more annotations than records.
    const qint64 signalsNeeded = (notes.size() + records - 1) / records;
    if (signalsNeeded > 1 && edf_set_number_of_annotation_signals(h, int(std::min<qint64>(signalsNeeded, 64))) != 0)
        return failed(QStringLiteral("the EDF+ header could not be set"));
    const Outcome header = writeHeader(h, rec);
    if (!header.ok())
        return header;

    const Scale scale = scaleFor(rec.unitsPerMillivolt);
    std::vector<short> block(size_t(rate), 0);
    const qint16 *samples = rec.samples.constData();
    const qint64 total = rec.samples.size();
    if (progress)
        progress->setTotal(int(std::min<qint64>(records, INT_MAX)));
    for (qint64 r = 0; r < records; ++r) {
        if (JobProgress::cancelled(progress))
            return Outcome(Outcome::Status::Cancelled,
                           QStringLiteral("cancelled")); // the target, never committed, stays
        if (progress)
            progress->advance();
        const qint64 from = r * rate;
        const qint64 count = std::min<qint64>(rate, total - from);
        for (qint64 i = 0; i < count; ++i)
            block[size_t(i)] = short(std::clamp<int>(samples[from + i], -scale.digitalMaximum, scale.digitalMaximum));
        std::fill(block.begin() + count, block.end(), short(0)); // the last record's padding
        if (edfwrite_digital_short_samples(h, block.data()) != 0)
            return failed(notWritten);
    }
    for (const auto &note : notes) {
        if (edfwrite_annotation_utf8(h, note.first * 10000, -1, note.second.constData()) != 0)
            return failed(QStringLiteral("an annotation could not be written"));
    }
    if (!file.close())
        return failed(notWritten);

    if (JobProgress::cancelled(progress))
        return Outcome(Outcome::Status::Cancelled, QStringLiteral("cancelled"));
    if (!part.copyTo(&target))
        return target.failed() ? target.outcome() : Outcome::fromErrno(part.error(), notWritten);
    return target.commit();
}
