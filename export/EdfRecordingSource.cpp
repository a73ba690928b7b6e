/*
 * Builds an EdfRecording from a stored record for EdfWriter. fromRecord sends a Holter record
 * through its report file to fromHolter, refuses check types without a waveform, and otherwise
 * takes samples, scale, lead and results from the record's item view. Both paths end in describe,
 * which fills the patient and monitor fields. writeFile chains fromRecord and EdfWriter::write,
 * returning the first failing Outcome.
 */
#include "export/EdfRecordingSource.h"

#include "db/DbOperator.h"
#include "export/EdfWriter.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "holter/HolterStripTexts.h"
#include "presentation/EcgWaveform.h"
#include "presentation/ResultTexts.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"

#include <QDir>

namespace {

// Handheld and RD70 waveforms alike.
constexpr int HandheldSamplesPerSecond = 250;

} // namespace

QString EdfRecordingSource::fileName(const StoredRecord &record)
{
    // Two records of one monitor with the same time text get the same name.
    return record.serialNumber + QLatin1Char('_') + record.time.toText() + QStringLiteral(".edf");
}

bool EdfRecordingSource::carriesWaveform(int checkType)
{
    // Any check type not listed, unknown values included, is refused by fromRecord.
    switch (checkType) {
    case CheckType::Ecg:
    case CheckType::DailyCheck:
    case CheckType::SpotCheck:
    case CheckType::TravixDailyCheck:
    case CheckType::Holter:
    case CheckType::MultiTest:
        return true;
    default:
        return false;
    }
}

void EdfRecordingSource::describe(const StoredRecord &record, EdfRecording *out) const
{
    // Looked up here so that fromHolter, which has no item view, gets the same patient as
    // fromRecord.
    const ReportUser user = RecordItemViewBuilder::reportUserFor(store, record);
    // What is unknown (no id, gender or birth date typed) stays empty: "X" in the file.
    out->patientCode = user.medicalId;
    // Stored 1 becomes EDF code 2 (female); any value other than 0 or 1 gives 0, which EdfWriter
    // leaves out of the header.
    out->sex = user.sex == 0 ? 1 : user.sex == 1 ? 2 : 0; // stored 0 male, 1 female
    out->birthday = user.birthday;
    out->patientName = user.name;
    StoredDevice device;
    out->serialNumber = record.serialNumber;
    // When the monitor is not in the store, the model name stays empty and EdfWriter writes no
    // equipment subfield; the serial number is kept either way.
    if (store.queryDevice(record.serialNumber, &device))
        out->modelName = DevFilter::modelName(device.info.hwMajor, record.serialNumber, device.branchCode);
}

Outcome EdfRecordingSource::fromRecord(const StoredRecord &record, EdfRecording *out) const
{
    const QString which = QStringLiteral("the %1 record of %2 at %3")
                              .arg(checkTypeName(record.checkType), record.serialNumber, record.time.toText());
    if (record.checkType == CheckType::Holter) {
        HolterReport holter;
        const QString file = HolterReportDocument::recordingPath(record, settings.dataDirectory);
        // A Holter file that fails to load is an Io failure, whereas a missing waveform is
        // Refused.
        if (!holter.loadFile(file))
            return Outcome(
                Outcome::Status::Io,
                QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(file), holter.errorString()));
        return fromHolter(record, holter, out);
    }
    if (!carriesWaveform(record.checkType))
        return Outcome(Outcome::Status::Refused, which + QStringLiteral(" has no waveform"));
    StoredDevice device;
    store.queryDevice(record.serialNumber, &device);
    const RecordItemView view = RecordItemViewBuilder(settings).build(
        record, device.info.hwMajor, RecordItemViewBuilder::reportUserFor(store, record));
    if (!view.hasWave || view.samples.isEmpty())
        return Outcome(Outcome::Status::Refused, which + QStringLiteral(" has no waveform that can be read"));
    *out = EdfRecording();
    out->samples = view.samples;
    out->samplesPerSecond = HandheldSamplesPerSecond;
    out->unitsPerMillivolt = view.unitsPerMillivolt;
    out->lead = view.leadName;
    out->start = record.time;
    // The bandwidth flag of the detail header, as the list and the report show it; an RD70
    // recording has no such header.
    const bool bandwidthKnown = (record.checkType == CheckType::Ecg && !DevFilter::isRD70(record.serialNumber)) ||
                                record.checkType == CheckType::DailyCheck || record.checkType == CheckType::SpotCheck;
    if (bandwidthKnown)
        out->prefiltering = ResultTexts::bandwidthName(view.header.filter & 1);
    describe(record, out);
    for (const RecordItemView::Result &result : view.results) {
        if (!result.text.isEmpty())
            out->annotations.append({0, result.text, result.findings, result.separator});
    }
    return Outcome::success();
}

Outcome EdfRecordingSource::fromHolter(const StoredRecord &record, const HolterReport &holter, EdfRecording *out) const
{
    if (!holter.isLoaded() || holter.samples().isEmpty())
        return Outcome(Outcome::Status::Refused, QStringLiteral("the Holter recording of %1 at %2 has no samples")
                                                     .arg(record.serialNumber, record.time.toText()));
    *out = EdfRecording();
    out->samples = holter.samples(); // shared, not copied
    out->samplesPerSecond = HolterReport::SampleRate;
    out->unitsPerMillivolt = EcgWaveform::HandheldUnitsPerMillivolt;
    out->lead = holter.leadName();
    out->start = holter.startReading();
    describe(record, out);
    const QVector<HolterStrip> &strips = holter.stripTable();
    for (int i = 0; i < strips.size(); ++i) {
        // Strip i is annotated at 60 × i seconds, so i = 3 lands at 180 s; only irregular or pause
        // strips get an annotation, with three spaces joining the findings.
        if (strips[i].irregular() || strips[i].pause())
            out->annotations.append({60 * qint64(i), HolterStripTexts::findings(strips[i]),
                                     HolterStripTexts::findingList(strips[i]), QStringLiteral("   ")});
    }
    return Outcome::success();
}

Outcome EdfRecordingSource::writeFile(const StoredRecord &record, const QString &path, JobProgress *progress) const
{
    EdfRecording recording;
    const Outcome read = fromRecord(record, &recording);
    // A read failure comes back unchanged, so EdfWriter never opens the target for a record
    // without a waveform.
    return read.ok() ? EdfWriter::write(recording, path, progress) : read;
}
