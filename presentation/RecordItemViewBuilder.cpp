/*
 * Turns one stored record into the RecordItemView that its list item, reports and exports show.
 * build() picks a builder function for the record's check type from a fixed table and hands it an
 * Input bundling the record, model code, report user, settings, an optional listing of the device
 * folder and the builder's label cache; it then appends the incomplete-wave note after the
 * builder's own results. Builders add fields in the order the item shows them, read the waveform
 * from the detail file when one may exist, and take result texts and face icons from ResultTexts.
 * listFolderOnce() lets a listing of many records of one device skip a file look-up per record;
 * the static helpers turn a report user into name, gender and birthday texts.
 */
#include "presentation/RecordItemViewBuilder.h"

#include "common/Constants.h"
#include "common/config/Config.h"
#include "common/config/LanguageChoice.h"
#include "common/config/UiLanguage.h"
#include "presentation/DailyCheckFilterKeys.h"
#include "presentation/EcgWaveform.h"
#include "presentation/MultiTestDataDecorator.h"
#include "presentation/RecordTimeText.h"
#include "presentation/ReportUserSource.h"
#include "presentation/ResultTexts.h"
#include "presentation/ValueTexts.h"
#include "records/DevFilter.h"
#include "records/EcgRecordFile.h"
#include "records/ListRecords.h"
#include "records/RecordFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace {

using Settings = RecordItemViewBuilder::Settings;

// What one builder function gets.
struct Input
{
    const StoredRecord &record;
    int modelCode;
    const ReportUser &user;
    const Settings &settings;
    // Points at the builder's listedNames only when the record's serial matches the folder listed
    // last; the set must outlive the build call.
    const QSet<QString> *folderNames; // of the device's folder when listed once, else nullptr
    // The builder's cache, keyed by the address of the source text rather than its contents, so a
    // look-up hashes a pointer and only the same address passed again finds the entry.
    QHash<const char *, QString> *labels;

    // A label translated once per builder: a listing asks for the same few dozen labels for
    // every record, and each translation looks through the installed translators.
    const QString &label(const char *source) const
    {
        // A source is translated only on its first request; later requests return the cached text.
        auto it = labels->constFind(source);
        if (it == labels->constEnd())
            it = labels->insert(source, RecordItemViewBuilder::tr(source));
        return *it;
    }
};

using Build = void (*)(const Input &in, RecordItemView &view);

RecordFiles files(const Input &in)
{
    // The record's file paths are derived from the data directory, the serial number and the
    // record time.
    return RecordFiles(in.settings.dataDirectory, in.record.serialNumber, in.record.time);
}

// False when the device's folder was listed and has no detail file of the record: then no
// look-up is needed to know that it cannot be read.
bool mayHaveDetailFile(const Input &in)
{
    // The listing holds file names, so this matches only a file named exactly by the record's time
    // text; without a listing it is always true and the caller tries the file itself.
    return !in.folderNames || in.folderNames->contains(in.record.time.toText());
}

QString orPlaceholder(const QString &text)
{
    return text.isEmpty() ? ValueTexts::placeholder() : text;
}

// The form key from the one table (no text built per record).
void add(RecordItemView &view, ItemField id, const QString &label, const QString &value)
{
    view.fields.append({id, itemFieldKey(id), label, value});
}

void addResult(RecordItemView &view, const QString &key, const QString &text, const QString &icon)
{
    // A single-text result: findings and separator stay empty, so exports treat the text as one
    // piece.
    view.results.append({key, text, icon, {}, {}});
}

// A result of several findings, shown joined by separator.
void addResult(RecordItemView &view, const QString &key, const QStringList &findings, const QString &separator,
               const QString &icon)
{
    // A single finding is stored as plain text with no findings list, like the other overload;
    // {"Normal"} gives "Normal" and no findings, while {"A", "B"} with "," gives "A,B" and both
    // findings.
    const bool several = findings.size() > 1;
    view.results.append(
        {key, findings.join(separator), icon, several ? findings : QStringList(), several ? separator : QString()});
}

QString gender(const Input &in)
{
    // The source goes through the label cache; a sex other than 0 or 1 has no source and shows the
    // placeholder.
    const char *source = RecordItemViewBuilder::genderSource(in.user);
    return source ? in.label(source) : ValueTexts::placeholder();
}

void addPatient(const Input &in, RecordItemView &view)
{
    // Name, gender and birthday rows in the item's order; an empty name shows the placeholder.
    add(view, ItemField::Name, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Name:")),
        orPlaceholder(in.user.name));
    add(view, ItemField::Gender, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Gender:")), gender(in));
    add(view, ItemField::Birthday, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Date of Birth:")),
        RecordItemViewBuilder::birthdayText(in.user, in.settings.language));
}

// The detail file's waveform into the view; false when it cannot be read.
bool loadWaveform(const Input &in, RecordItemView &view, bool wideHeader)
{
    if (!mayHaveDetailFile(in))
        return false;
    // wideHeader chooses the layout of the detail header: true for the model-53 daily check and
    // for the body check, false elsewhere.
    const EcgWaveform wave = EcgWaveform::read(files(in).detailFile(), wideHeader);
    if (!wave.valid)
        return false;
    // Only a valid read sets these; on failure hasWave stays false and header keeps its defaults.
    view.hasWave = true;
    view.header = wave.header;
    view.samples = wave.samples;
    view.heartRate = wave.header.heartRate;
    // The samples that exist are shown all the same; what shows them says the rest is missing.
    view.waveIncomplete = wave.incomplete;
    return true;
}

// Said after the record's own results (the list, the report, the exports).
void addWaveNote(const Input &in, RecordItemView &view)
{
    // Only loadWaveform sets waveIncomplete, so items that never call it (RD70 ECG, Holter,
    // oximeter and others) never get this note.
    if (view.waveIncomplete)
        addResult(view, QStringLiteral("wave"),
                  in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Recording incomplete")), QString());
}

void addEcgFigures(const Input &in, RecordItemView &view, int heartRate, int qrs, int qt, int qtc)
{
    add(view, ItemField::HeartRate, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "HR:")),
        ValueTexts::heartRate(heartRate));
    add(view, ItemField::Qrs, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "QRS:")), ValueTexts::qrs(qrs));
    add(view, ItemField::Qt, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "QT/QTc:")),
        ValueTexts::qtQtc(qt, qtc));
}

void addMissingEcgFigures(const Input &in, RecordItemView &view)
{
    // The same three rows as addEcgFigures, filled with placeholders, so the item keeps its layout
    // when the waveform cannot be read.
    add(view, ItemField::HeartRate, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "HR:")),
        ValueTexts::placeholder());
    add(view, ItemField::Qrs, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "QRS:")), ValueTexts::placeholder());
    add(view, ItemField::Qt, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "QT/QTc:")),
        ValueTexts::placeholder());
}

void addLead(const Input &in, RecordItemView &view, const ResultTexts::Lead &lead)
{
    add(view, ItemField::Lead, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Lead:")), lead.lead);
    // The untranslated lead name goes to exports beside the translated lead row.
    view.leadName = lead.leadName;
    add(view, ItemField::Cable, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Cable:")), lead.cable);
}

void buildRd70Ecg(const Input &in, RecordItemView &view)
{
    QVector<qint16> samples;
    int heartRate = 0;
    QList<int> codes;
    // RD70 records keep samples, heart rate and diagnosis codes in a file of their own, so no
    // EcgDetailHeader is filled for them.
    const bool read = readEcgRecordFile(files(in).rd70File(), samples, heartRate, codes);
    if (read) {
        // The monitor's zero line is 16384.
        for (qint16 &sample : samples)
            sample = qint16(sample - 16384);
        // A raw sample of 16484 becomes 100 after the shift; a file that reads but holds no
        // samples still gives no waveform.
        view.hasWave = !samples.isEmpty();
        view.samples = samples;
        view.heartRate = heartRate;
        view.unitsPerMillivolt = EcgWaveform::Rd70UnitsPerMillivolt;
    }
    // The sample count divided by 250: 7500 samples give ValueTexts::length(30), and the integer
    // division drops any remainder.
    add(view, ItemField::Duration, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Duration:")),
        read ? ValueTexts::length(samples.size() / 250) : ValueTexts::placeholder());
    add(view, ItemField::HeartRate, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "HR:")),
        read ? ValueTexts::heartRate(heartRate) : ValueTexts::placeholder());
    // The RD70 file gives no QRS or QT, so these rows always show the placeholder.
    add(view, ItemField::Qrs, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "QRS:")), ValueTexts::placeholder());
    add(view, ItemField::Qt, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "QT/QTc:")),
        ValueTexts::placeholder());
    if (!read) {
        // An unreadable file still adds an empty "ecg" result, so the form keeps its result slot
        // with no text and no icon.
        addResult(view, QStringLiteral("ecg"), QString(), QString());
        return;
    }
    bool abnormal = false;
    // abnormal is set by ecgDiagnosisTexts and chooses the sad or happy face; when no texts come
    // back, "Invalid ECG" is shown instead of an empty result.
    const QStringList texts = ResultTexts::ecgDiagnosisTexts(codes, abnormal);
    addResult(view, QStringLiteral("ecg"),
              texts.isEmpty() ? QStringList{in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Invalid ECG"))}
                              : texts,
              QStringLiteral(", "), abnormal ? QStringLiteral(":/sad") : QStringLiteral(":/happy"));
}

void buildEcg(const Input &in, RecordItemView &view)
{
    const EcgRecord rec = in.record.as<EcgRecord>();
    view.hasVoice = rec.voice != 0;
    // RD70 monitors go through their own file format and item; reviewable then follows whether
    // samples were read.
    if (DevFilter::isRD70(in.record.serialNumber)) {
        buildRd70Ecg(in, view);
        view.reviewable = view.hasWave;
        return;
    }
    const bool wave = loadWaveform(in, view, false);
    view.reviewable = wave;
    const EcgDetailHeader &h = view.header;
    add(view, ItemField::Duration, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Duration:")),
        wave ? ValueTexts::length(h.dataLength / 500) : ValueTexts::placeholder());
    if (wave)
        addEcgFigures(in, view, h.heartRate, h.qrs, h.qt, h.qtc);
    else
        addMissingEcgFigures(in, view);
    const ResultTexts::Lead lead = ResultTexts::ecgRecorderLead(rec.way);
    // The ST row appears only for leads whose cableFlag is 1, so the number of fields varies
    // between ECG items.
    if (lead.cableFlag == 1)
        add(view, ItemField::St, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "ST:")),
            wave ? ValueTexts::st(h.st) : ValueTexts::placeholder());
    addLead(in, view, lead);
    // The Simplified Chinese edition's item leaves the bandwidth out.
    if (!kz::isChineseEdition(in.settings.languageCode))
        add(view, ItemField::Bandwidth, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Bandwidth:")),
            wave ? ResultTexts::bandwidthText(h.filter & 1) : ValueTexts::placeholder());
    // Without a waveform the result has no text but still carries the record's own face icon.
    addResult(view, QStringLiteral("ecg"), wave ? ResultTexts::ecgAnalysisTexts(h.result, 2) : QStringList(),
              QStringLiteral(","), ResultTexts::faceIcon(rec.face));
}

void addOximetry(const Input &in, RecordItemView &view, int spo2, int pr, int pi)
{
    add(view, ItemField::Spo2, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Blood Oxygen(SpO2):")),
        ValueTexts::spo2(spo2));
    add(view, ItemField::PulseRate, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Pulse Rate(PR):")),
        ValueTexts::pulseRate(pr));
    add(view, ItemField::Pi, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Perfusion Index(PI):")),
        ValueTexts::perfusionIndex(pi));
}

void buildOxi(const Input &in, RecordItemView &view, const OxiRecord &rec)
{
    addOximetry(in, view, rec.spo2, rec.pr, rec.pi);
    addResult(view, QStringLiteral("oxi"), ResultTexts::bloodOxygenResult(rec.face), ResultTexts::faceIcon(rec.face));
}

void buildOxi(const Input &in, RecordItemView &view)
{
    buildOxi(in, view, in.record.as<OxiRecord>());
}

void buildTemp(const Input &in, RecordItemView &view)
{
    const TempRecord rec = in.record.as<TempRecord>();
    // A nonzero target marks an object reading: it gets its own label and no face icon.
    const bool object = rec.target != 0;
    add(view, ItemField::Temperature,
        object ? in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Object temperature:"))
               : in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Body temperature:")),
        ValueTexts::temperature(rec.temp, in.settings.celsius));
    addResult(view, QStringLiteral("temp"), QString(), object ? QString() : ResultTexts::faceIcon(rec.tempFace));
}

void buildPedo(const Input &in, RecordItemView &view)
{
    const PedoRecord rec = in.record.as<PedoRecord>();
    addPatient(in, view);
    const bool metric = in.settings.metric;
    // Step counts rejected by ValueTexts::isStepCount show the placeholder rather than the raw
    // number.
    add(view, ItemField::Steps, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Steps:")),
        ValueTexts::isStepCount(rec.steps) ? QString::number(rec.steps) : ValueTexts::placeholder());
    // Hundredths and tenths as they are: ValueTexts::fixed gives the digits "%.2f" would.
    add(view, ItemField::Distance, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Distance:")),
        metric ? ValueTexts::fixed(rec.distance, 2) + QLatin1String("km")
               : QString::asprintf("%.2fmi", rec.distance / 161.0));
    add(view, ItemField::Calorie, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Total calorie:")),
        ValueTexts::fixed(rec.totalCal, 2) + QLatin1String("kcal"));
    // The imperial text divides the stored fat by 100 and then by 28.35: a stored 2835 gives
    // "1.00oz".
    add(view, ItemField::Fat, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Fat:")),
        metric ? ValueTexts::fixed(rec.fat, 2) + QLatin1Char('g')
               : QString::asprintf("%.2foz", rec.fat / 100.0 / 28.35));
    // The imperial text divides the stored speed by 16.1: a stored 161 gives "10.0mi/h".
    add(view, ItemField::Speed, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Speed:")),
        metric ? ValueTexts::fixed(rec.avgSpeed, 1) + QLatin1String("km/h")
               : QString::asprintf("%.1fmi/h", rec.avgSpeed / 16.1));
    add(view, ItemField::TotalTime, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Total time:")),
        ValueTexts::clock(rec.exerciseTime));
}

// SpO2 and PI of the daily and spot checks: "%1%" and "%.1f"; the SpO2 result with its face.
void addCheckOximetry(const Input &in, RecordItemView &view, int spo2, int pi, int face)
{
    add(view, ItemField::Spo2, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "SpO2:")), ValueTexts::spo2(spo2));
    add(view, ItemField::Pi, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "PI:")),
        ValueTexts::perfusionIndex(pi));
    addResult(view, QStringLiteral("oxi"), ResultTexts::bloodOxygenResult(face), ResultTexts::faceIcon(face));
}

void buildDaily(const Input &in, RecordItemView &view)
{
    const DailyCheckRecord rec = in.record.as<DailyCheckRecord>();
    // The monitors of model 53 write the wide header, a pulse result and the lead in byte 17.
    const bool vanta = in.modelCode == DevFilter::VantaModelCode;
    view.hasVoice = rec.voice != 0;
    // The monitor's user A or B of the measurement (the flag byte before the BP value).
    view.userLetter = ResultTexts::userLetter(rec.bpFlag);
    // Flags other than 1 and 2 get no picture.
    view.userLetterIcon = rec.bpFlag == 1   ? QStringLiteral(":/usera2")
                          : rec.bpFlag == 2 ? QStringLiteral(":/userb2")
                                            : QString();
    addPatient(in, view);
    // Model 53 reads the wide detail header, other daily-check monitors the narrow one.
    const bool wave = loadWaveform(in, view, vanta);
    view.reviewable = wave;
    const EcgDetailHeader &h = view.header;
    if (wave)
        addEcgFigures(in, view, h.heartRate, h.qrs, h.qt, h.qtc);
    else
        addMissingEcgFigures(in, view);
    addCheckOximetry(in, view, rec.spo2, rec.pi, rec.spo2Face);
    // The lead row is always added; only model 53 with a waveform takes its lead from the header's
    // mode, the others get a default Lead.
    addLead(in, view, vanta && wave ? ResultTexts::dailyCheckLead(h.mode) : ResultTexts::Lead());
    // Findings depend on the model code as well as the header's result, and are empty without a
    // waveform.
    const QStringList findings = wave ? ResultTexts::dailyCheckFindings(h.result, in.modelCode) : QStringList();
    const bool several = findings.size() > 1;
    // Prepended rather than appended because addCheckOximetry already added the "oxi" result, so
    // the item's results run ecg and then oxi; built inline with the same findings rule as the
    // findings overload of addResult.
    view.results.prepend({QStringLiteral("ecg"), findings.join(QLatin1Char(',')), ResultTexts::faceIcon(rec.ecgFace),
                          several ? findings : QStringList(), several ? QStringLiteral(",") : QString()});
}

void buildSpot(const Input &in, RecordItemView &view)
{
    const SpotCheckRecord rec = in.record.as<SpotCheckRecord>();
    view.hasVoice = rec.voice != 0;
    // The spot check shows the medical id first, then name and gender, and no birthday.
    add(view, ItemField::PatientId, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "patient id:")),
        orPlaceholder(in.user.medicalId));
    add(view, ItemField::Name, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Name:")),
        orPlaceholder(in.user.name));
    add(view, ItemField::Gender, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Gender:")), gender(in));
    // The figures below come from the record, not the header, so they show even when the waveform
    // cannot be read; the waveform decides only the thumbnail and review.
    view.reviewable = loadWaveform(in, view, false);
    addEcgFigures(in, view, rec.hr, rec.qrs, rec.qt, rec.qtc);
    addResult(view, QStringLiteral("ecg"), ResultTexts::ecgAnalysisTexts(rec.ecgResult, 1), QStringLiteral(","),
              ResultTexts::faceIcon(rec.ecgFace));
    addCheckOximetry(in, view, rec.oxi, rec.pi, rec.oxiFace);
    add(view, ItemField::Temperature, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Temperature:")),
        ValueTexts::temperature(rec.temp, in.settings.celsius));
    // The temperature's face says in words what it judges, as the ECG's and the SpO2's do; no
    // face without a temperature or a judgement.
    const QString tempResult = rec.temp ? ResultTexts::bodyTemperatureResult(rec.tempFace) : QString();
    addResult(view, QStringLiteral("temp"), tempResult,
              tempResult.isEmpty() ? QString() : ResultTexts::faceIcon(rec.tempFace));
}

void buildSlm(const Input &in, RecordItemView &view)
{
    const SlmRecord rec = in.record.as<SlmRecord>();
    add(view, ItemField::Duration, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Total Duration:")),
        ValueTexts::clock(rec.totalTime));
    // %n picks the plural form from lowOxiCount; tr is called directly because a cached label
    // would lose the count.
    add(view, ItemField::Drops, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "<90% Statistics:")),
        RecordItemViewBuilder::tr("%n drops, Total time: %1", nullptr, rec.lowOxiCount)
            .arg(ValueTexts::clock(rec.lowOxiTime)));
    // Adds "%" only to a real number, so a placeholder from sleepSpo2Number stays "--".
    const auto percent = [](const QString &number) {
        return number == ValueTexts::placeholder() ? number : number + QLatin1Char('%');
    };
    add(view, ItemField::Average, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Average:")),
        percent(ValueTexts::sleepSpo2Number(rec.averageOxi)));
    add(view, ItemField::Lowest, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Lowest:")),
        percent(ValueTexts::sleepSpo2Number(rec.lowestOxi)));
    addResult(view, QStringLiteral("slm"), ResultTexts::sleepOxygenResult(rec.smile),
              ResultTexts::sleepOxygenIcon(rec.smile));
    // The sleep record loads no waveform; review needs only that the detail file exists as a
    // regular file, checked on disk unless the listing already rules it out.
    view.reviewable = mayHaveDetailFile(in) && QFileInfo(files(in).detailFile()).isFile();
}

void buildNibp(const Input &in, RecordItemView &view)
{
    const NibpRecord rec = in.record.as<NibpRecord>();
    addPatient(in, view);
    // Values that fail isCuffReading show the placeholder with no unit.
    const auto shown = [](int value, const char *unit) {
        return ValueTexts::isCuffReading(value) ? QString::number(value) + QLatin1String(unit)
                                                : ValueTexts::placeholder();
    };
    add(view, ItemField::Systolic, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "SYS:")),
        shown(rec.sys, "mmHg"));
    // quint8 keeps the value in 0 to 255, so a value stored as a signed byte of -56 reads as 200.
    add(view, ItemField::Diastolic, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "DIA:")),
        shown(quint8(rec.dia), "mmHg"));
    add(view, ItemField::PulseRate, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "PR:")),
        shown(quint8(rec.pr), "/min"));
    // This result has text only and no face icon.
    addResult(view, QStringLiteral("bp"), ResultTexts::bloodPressureResult(rec.sys, quint8(rec.dia)), QString());
}

void buildBodyCheck(const Input &in, RecordItemView &view)
{
    const TravixDailyCheckRecord rec = in.record.as<TravixDailyCheckRecord>();
    view.hasVoice = rec.voice != 0;
    // The body check always reads the wide detail header.
    const bool wave = loadWaveform(in, view, true);
    view.reviewable = wave;
    // The lead row is the measuring mode's text, or the placeholder when there is no waveform or
    // the mode has no text; leadName is set only with a waveform.
    add(view, ItemField::Lead, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Lead:")),
        wave ? orPlaceholder(ResultTexts::measuringModeText(view.header.mode)) : ValueTexts::placeholder());
    if (wave)
        view.leadName = ResultTexts::measuringModeName(view.header.mode);
    // Two values share one row, joined by "/", each formatted by its own helper.
    add(view, ItemField::HeartRateAndPulseRate, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "HR/PR:")),
        ValueTexts::heartRateNumber(rec.hr) + QLatin1Char('/') + ValueTexts::pulseRateNumber(rec.pr));
    add(view, ItemField::Spo2AndPi, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "SpO2/PI:")),
        ValueTexts::spo2(rec.spo2) + QLatin1Char('/') + ValueTexts::perfusionIndex(rec.pi));
    addResult(view, QStringLiteral("ecg"), wave ? ResultTexts::ecgAnalysisTexts(view.header.result, 2) : QStringList(),
              QStringLiteral(","), ResultTexts::faceIcon(rec.ecgFace));
}

void buildSpo2Temp(const Input &in, RecordItemView &view)
{
    const Spo2TempRecord rec = in.record.as<Spo2TempRecord>();
    // No result is added: this item shows values only.
    addOximetry(in, view, rec.spo2, rec.pr, rec.pi);
    add(view, ItemField::Temperature, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Body Temperature:")),
        ValueTexts::temperature(rec.temp, in.settings.celsius));
}

void buildGlucose(const Input &in, RecordItemView &view)
{
    const GlucoseRecord rec = in.record.as<GlucoseRecord>();
    add(view, ItemField::Glucose, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Blood Glocose:")),
        ValueTexts::glucose(rec.glucose, rec.type));
    // The note is taken as Latin-1 and trimmed; an empty note gives an empty value rather than the
    // placeholder.
    add(view, ItemField::Note, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Note:")),
        QString::fromLatin1(rec.note).trimmed());
    const ResultTexts::GlucoseClass glucose = ResultTexts::glucoseClass(rec.glucose, rec.type);
    addResult(view, QStringLiteral("glucose"), glucose.text, glucose.icon);
}

void buildMultiTest(const Input &in, RecordItemView &view)
{
    const MultiTestRecord rec = in.record.as<MultiTestRecord>();
    // The decorator formats every value with the chosen temperature unit; its placeholder texts
    // decide below which results get text.
    const MultiTestDataDecorator values(rec, in.settings.celsius);
    view.reviewable = loadWaveform(in, view, false);
    add(view, ItemField::Spo2, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Blood Oxygen(SpO2):")),
        values.spo2());
    add(view, ItemField::Temperature,
        rec.temp_way ? in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Object temperature:"))
                     : in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Body Temperature:")),
        values.temperature());
    add(view, ItemField::BloodPressure, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Blood Pressure: SYS/DIA")),
        values.bloodPressure());
    add(view, ItemField::PulseRate, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Pulse Rate(PR):")),
        values.pulseRate());
    add(view, ItemField::Glucose, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Blood Glocose:")),
        values.glucose());
    // The result of each measurement the record holds; one not taken has none.
    const QString none = ValueTexts::placeholder();
    // The ECG counts as taken when a waveform loaded or the decorator has a heart rate.
    const bool ecg = view.hasWave || values.ecgHeartRate() != none;
    // All five results are appended, with empty text for a measurement not taken, so the form's
    // result slots stay in place.
    addResult(view, QStringLiteral("ecg"), ecg ? values.ecgResult() : QString(), QString());
    addResult(view, QStringLiteral("oxi"), values.spo2() != none ? values.oximetryResult() : QString(), QString());
    addResult(view, QStringLiteral("temp"), values.temperature() != none ? values.temperatureResult() : QString(),
              QString());
    // Blood pressure counts as not taken when both parts show the placeholder, "--/--".
    addResult(view, QStringLiteral("bp"),
              values.bloodPressure() != QLatin1String("--/--") ? values.bloodPressureResult() : QString(), QString());
    const QString glucose = values.glucose();
    // Glucose may also come back empty, which counts as not taken.
    addResult(view, QStringLiteral("glucose"),
              glucose != none && !glucose.isEmpty() ? values.glucoseResult() : QString(), QString());
}

void buildHolter(const Input &in, RecordItemView &view)
{
    const HolterRecord rec = in.record.as<HolterRecord>();
    add(view, ItemField::Name, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Patient Name:")),
        orPlaceholder(in.user.name));
    add(view, ItemField::Gender, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Gender:")), gender(in));
    add(view, ItemField::Birthday, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Date of Birth:")),
        RecordItemViewBuilder::birthdayText(in.user, in.settings.language));
    add(view, ItemField::TotalTime, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Total Time:")),
        ValueTexts::length(rec.duration));
    add(view, ItemField::Id, in.label(QT_TRANSLATE_NOOP("RecordItemViewBuilder", "ID:")),
        orPlaceholder(in.user.medicalId));
    view.reviewable = true; // the summary reads the recording itself
}

struct BuilderEntry
{
    int checkType;
    Build build;
};

// Check type → what its item shows.
const BuilderEntry builders[] = {
    {CheckType::Ecg, buildEcg},
    {CheckType::Oximeter, buildOxi},
    {CheckType::Thermometer, buildTemp},
    {CheckType::Pedometer, buildPedo},
    {CheckType::DailyCheck, buildDaily},
    {CheckType::SpotCheck, buildSpot},
    {CheckType::SleepMonitor, buildSlm},
    {CheckType::NibpUser, buildNibp},
    {CheckType::Nibp, buildNibp},
    {CheckType::TravixDailyCheck, buildBodyCheck},
    {CheckType::Holter, buildHolter},
    {CheckType::Spo2Temp, buildSpo2Temp},
    {CheckType::GlucoseUser, buildGlucose},
    {CheckType::Glucose, buildGlucose},
    {CheckType::MultiTest, buildMultiTest},
};

} // namespace

RecordItemView RecordItemViewBuilder::build(const StoredRecord &record, int modelCode, const ReportUser &user) const
{
    RecordItemView view;
    view.checkType = record.checkType;
    // Only a capacity hint: items with more fields, such as the daily check, grow as usual.
    view.fields.reserve(8);
    view.timeText = RecordTimeText::text(record.time, settings.language);
    // A linear search of the fifteen entries; Nibp and NibpUser, and Glucose and GlucoseUser,
    // share a builder.
    const auto entry = std::find_if(std::begin(builders), std::end(builders),
                                    [&](const BuilderEntry &e) { return e.checkType == record.checkType; });
    // An unknown check type yields a view with only the check type and time text: no fields, no
    // results and no wave note.
    if (entry != std::end(builders)) {
        // The folder listing applies only when the record's serial matches the last listFolderOnce
        // call; otherwise each builder looks for the detail file itself.
        const Input in{record, modelCode, user, settings, record.serialNumber == listedSerial ? &listedNames : nullptr,
                       &labels};
        entry->build(in, view);
        addWaveNote(in, view);
    }
    return view;
}

void RecordItemViewBuilder::listFolderOnce(const QString &serialNumber)
{
    // An empty record time is enough because only the device folder is needed.
    const RecordFiles files(settings.dataDirectory, serialNumber, DeviceDateTime());
    // Hidden and system files are included too; the new listing replaces any earlier one, and a
    // missing folder lists nothing, after which every record of that serial counts as having no
    // detail file.
    const QStringList names = QDir(files.deviceFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    listedNames = QSet<QString>(names.cbegin(), names.cend());
    listedSerial = serialNumber;
}

RecordItemViewBuilder::Settings RecordItemViewBuilder::settingsFrom(const Config &config)
{
    Settings settings;
    settings.dataDirectory = config.getDataDir();
    settings.celsius = config.getTemp();
    settings.metric = config.getDistance();
    settings.languageCode = config.getLanguage();
    // language is derived from the code through LanguageChoice, so the two settings agree.
    settings.language = LanguageChoice::forCode(settings.languageCode).language;
    return settings;
}

ReportUser RecordItemViewBuilder::placeholderUser()
{
    ReportUser user;
    // The placeholder id marks an unknown user; isPlaceholder recognises it and typedUser clears
    // it.
    user.userId = QString::fromLatin1(kz::PlaceholderUserId);
    user.sex = UnknownSex;
    return user; // and no birthday
}

ReportUser RecordItemViewBuilder::typedUser(ReportUser user)
{
    // Only the placeholder id is cleared; every other field of the typed details is kept.
    if (isPlaceholder(user))
        user.userId.clear();
    return user;
}

ReportUser RecordItemViewBuilder::reportUserFor(DbOperator &store, const StoredRecord &record)
{
    // The user of the patient that ReportUserSource finds for the record.
    return ReportUserSource::patientOf(store, record).user;
}

ReportUser RecordItemViewBuilder::reportUserOf(const StoredRecord &record, const User *owner)
{
    // Starting from the placeholder means a null owner gives the placeholder id, unknown sex and
    // no birthday, but still the record's flowid.
    ReportUser user = placeholderUser();
    if (owner) {
        user.userId = owner->userId;
        user.medicalId = owner->medicalId;
        // Trimmed so a name of blanks ends up empty and shows as the placeholder in the items.
        user.name = owner->name.trimmed();
        user.sex = owner->sex;
        user.birthday = owner->birthday;
    }
    user.flowid = record.flowid;
    return user;
}

bool RecordItemViewBuilder::isPlaceholder(const ReportUser &user)
{
    return user.userId == QLatin1String(kz::PlaceholderUserId);
}

QString RecordItemViewBuilder::genderText(const ReportUser &user)
{
    const char *source = genderSource(user);
    return source ? tr(source) : ValueTexts::placeholder();
}

const char *RecordItemViewBuilder::genderSource(const ReportUser &user)
{
    return genderSource(user.sex);
}

QString RecordItemViewBuilder::birthdayText(const ReportUser &user, QLocale::Language language)
{
    // An invalid birthday, such as a default QDate, shows the placeholder.
    if (!user.birthday.isValid())
        return ValueTexts::placeholder();
    return RecordTimeText::dateText(user.birthday, language);
}

QString RecordItemViewBuilder::genderText(int sex)
{
    const char *source = genderSource(sex);
    return source ? tr(source) : ValueTexts::placeholder();
}

const char *RecordItemViewBuilder::genderSource(int sex)
{
    // 0 is male and 1 is female; any other value has no text and the callers show the placeholder.
    switch (sex) {
    case 0:
        // QT_TRANSLATE_NOOP only marks the text for translation; callers translate it through tr
        // or the label cache.
        return QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Male");
    case 1:
        return QT_TRANSLATE_NOOP("RecordItemViewBuilder", "Female");
    default:
        return nullptr;
    }
}
