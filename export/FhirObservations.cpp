/*
 * Turns one stored record into FHIR Observation entries. of() reads the record's values by its
 * check type and range-checks each value through ValueTexts. Each value that passes goes to a
 * Sink, which builds the Observation on a shared base (identifier, final status, category, code,
 * subject, device, time) and wraps it as a bundle entry. An Observation's identifier is the
 * record's flowid plus a measure name such as "hr" or "spo2". Its resource id is a name-based UUID
 * of that identifier, so the same record yields the same ids in every export.
 */
#include "export/FhirObservations.h"

#include "export/FhirJson.h"
#include "presentation/EcgWaveform.h"
#include "presentation/ValueTexts.h"
#include "records/DevFilter.h"
#include "records/ListRecords.h"
#include "records/RecordFiles.h"

#include <QJsonArray>

namespace {

// A LOINC code with its display, both string literals read as Latin-1.
struct Code
{
    const char *loinc;
    const char *display;
};

// The LOINC codes; a pulse rate of an oximeter also carries the pulse-oximetry heart rate code,
// SpO2 also the oxygen saturation code the vital-signs profile asks for.
const Code HeartRate{"8867-4", "Heart rate"};
const Code OximetryHeartRate{"8889-8", "Heart rate by Pulse oximetry"};
const Code Spo2{"59408-5", "Oxygen saturation in Arterial blood by Pulse oximetry"};
const Code OxygenSaturation{"2708-6", "Oxygen saturation in Arterial blood"};
const Code BodyTemperature{"8310-5", "Body temperature"};
const Code BloodPressure{"85354-9", "Blood pressure panel with all children optional"};
const Code Systolic{"8480-6", "Systolic blood pressure"};
const Code Diastolic{"8462-4", "Diastolic blood pressure"};
const Code GlucoseMass{"2339-0", "Glucose [Mass/volume] in Blood"};
const Code GlucoseMoles{"15074-8", "Glucose [Moles/volume] in Blood"};
const Code Steps{"55423-8", "Number of steps in unspecified time Pedometer"};

// One coding of the observation-category system.
struct Category
{
    const char *code;
    const char *display;
};

const Category VitalSigns{"vital-signs", "Vital Signs"};
const Category Laboratory{"laboratory", "Laboratory"};
const Category Activity{"activity", "Activity"};

// One LOINC coding per code, in the order given, with the first code's display as text. For
// example, {HeartRate, OximetryHeartRate} gives two codings and the text "Heart rate". Every
// caller passes at least one code, which the text needs.
QJsonObject concept(std::initializer_list<Code> codes)
{
    QJsonArray codings;
    for (const Code &code : codes)
        codings.append(FhirJson::coding(FhirJson::loinc(), QLatin1String(code.loinc), QLatin1String(code.display)));
    return {{QStringLiteral("coding"), codings}, {QStringLiteral("text"), QLatin1String(codes.begin()->display)}};
}

// The unit string serves as both the readable unit and the UCUM code, so only UCUM codes such as
// "Cel" or "mm[Hg]" are passed.
QJsonObject quantity(double value, const char *unit)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("unit"), QLatin1String(unit)},
            {QStringLiteral("system"), FhirJson::ucum()},
            {QStringLiteral("code"), QLatin1String(unit)}};
}

// Collects the Observations of one record.
class Sink
{
public:
    // The Sink holds references, not copies, so the record and both URLs must outlive it; of()
    // creates it and returns its entries within one call.
    Sink(const StoredRecord &record, const QString &subjectUrl, const QString &deviceUrl)
        : record(record), subjectUrl(subjectUrl), deviceUrl(deviceUrl)
    {
    }

    // measure becomes the suffix of the identifier, so two values of one record need different
    // measure names.
    void quantity(const char *measure, const Category &category, const QJsonObject &code, double value,
                  const char *unit)
    {
        QJsonObject observation = base(measure, category, code);
        observation.insert(QStringLiteral("valueQuantity"), ::quantity(value, unit));
        add(measure, observation);
    }

    void heartRate(const char *measure, int perMinute, bool oximetry)
    {
        // An oximeter's pulse rate carries the general heart rate code first, then the
        // pulse-oximetry one.
        quantity(measure, VitalSigns, oximetry ? concept({HeartRate, OximetryHeartRate}) : concept({HeartRate}),
                 perMinute, "/min");
    }
    void spo2(int percent) { quantity("spo2", VitalSigns, concept({Spo2, OxygenSaturation}), percent, "%"); }
    void bodyTemperature(int tenthsCelsius)
    {
        // Stored in tenths of a degree: 365 becomes 36.5 Cel.
        quantity("temp", VitalSigns, concept({BodyTemperature}), tenthsCelsius / 10.0, "Cel");
    }
    // Unit 0 is tenths of mmol/L, unit 1 mg/dL (ValueTexts::glucose).
    void glucose(int value, int unit)
    {
        // For example, 56 with unit 0 becomes 5.6 mmol/L coded 15074-8. Any other unit keeps 56 as
        // mg/dL coded 2339-0.
        if (unit == 0)
            quantity("glu", Laboratory, concept({GlucoseMoles}), value / 10.0, "mmol/L");
        else
            quantity("glu", Laboratory, concept({GlucoseMass}), value, "mg/dL");
    }
    // A count over the pedometer's own time, hence "{steps}" (a number) and not "/d" (a rate
    // per day, which 55423-8 is not); steps are bodily activity, not a vital sign.
    void steps(int count) { quantity("steps", Activity, concept({Steps}), count, "{steps}"); }
    // The panel of both pressures, none when neither is a reading. The vital-signs profile
    // needs both components: a pressure that is no reading is written with why it is absent.
    void bloodPressure(int systolic, int diastolic)
    {
        // With one reading, the panel is still written. For example, systolic 120 with a diastolic
        // that is no reading gives a 120 mm[Hg] systolic component and a diastolic component with
        // reason "unknown".
        if (!ValueTexts::isCuffReading(systolic) && !ValueTexts::isCuffReading(diastolic))
            return;
        QJsonArray components;
        // The components are always in the order systolic, then diastolic.
        for (const auto &side : {qMakePair(Systolic, systolic), qMakePair(Diastolic, diastolic)}) {
            QJsonObject component{{QStringLiteral("code"), concept({side.first})}};
            if (ValueTexts::isCuffReading(side.second)) {
                component.insert(QStringLiteral("valueQuantity"), ::quantity(side.second, "mm[Hg]"));
            } else {
                component.insert(
                    QStringLiteral("dataAbsentReason"),
                    QJsonObject{{QStringLiteral("coding"),
                                 QJsonArray{FhirJson::coding(FhirJson::dataAbsentReason(), QStringLiteral("unknown"),
                                                             QStringLiteral("Unknown"))}}});
            }
            components.append(component);
        }
        // The panel itself has no valueQuantity; its values sit only in the components.
        QJsonObject observation = base("bp", VitalSigns, concept({BloodPressure}));
        observation.insert(QStringLiteral("component"), components);
        add("bp", observation);
    }

    QVector<QJsonObject> entries;

private:
    QJsonObject base(const char *measure, const Category &category, const QJsonObject &code) const
    {
        QJsonObject observation{
            {QStringLiteral("resourceType"), QStringLiteral("Observation")},
            {QStringLiteral("identifier"), QJsonArray{FhirJson::identifier(FhirJson::flowidSystem(), idOf(measure))}},
            {QStringLiteral("status"), QStringLiteral("final")},
            {QStringLiteral("category"),
             QJsonArray{QJsonObject{{QStringLiteral("coding"),
                                     QJsonArray{FhirJson::coding(
                                         QStringLiteral("http://terminology.hl7.org/CodeSystem/observation-category"),
                                         QLatin1String(category.code), QLatin1String(category.display))}}}}},
            {QStringLiteral("code"), code},
            {QStringLiteral("subject"), FhirJson::reference(subjectUrl)},
            {QStringLiteral("device"), FhirJson::reference(deviceUrl)},
        };
        // A time that gives no FHIR dateTime leaves effectiveDateTime out instead of writing an
        // empty string.
        const QString effective = FhirJson::dateTime(record.time);
        if (!effective.isEmpty())
            observation.insert(QStringLiteral("effectiveDateTime"), effective);
        return observation;
    }

    // Always flowid-measure, even for a record of one measurement: a type that gains a value
    // later keeps the identifiers it had.
    QString idOf(const char *measure) const { return record.flowid + QLatin1Char('-') + QLatin1String(measure); }

    // The id is derived from the same flowid-measure value written in the identifier, so both name
    // the same measurement.
    void add(const char *measure, const QJsonObject &observation)
    {
        entries.append(FhirJson::entry(FhirJson::resourceId(FhirJson::flowidSystem(), idOf(measure)), observation));
    }

    const StoredRecord &record;
    const QString &subjectUrl;
    const QString &deviceUrl;
};

// The oximetry flag picks both the accepted range (pulse rate or heart rate) and the extra LOINC
// code.
void addHeartRate(Sink &sink, const char *measure, int perMinute, bool oximetry)
{
    if (oximetry ? ValueTexts::isPulseRate(perMinute) : ValueTexts::isHeartRate(perMinute))
        sink.heartRate(measure, perMinute, oximetry);
}

void addSpo2(Sink &sink, int percent)
{
    if (ValueTexts::isSpo2(percent))
        sink.spo2(percent);
}

void addBodyTemperature(Sink &sink, int tenthsCelsius)
{
    if (ValueTexts::isTemperature(tenthsCelsius))
        sink.bodyTemperature(tenthsCelsius);
}

void addGlucose(Sink &sink, int value, int unit)
{
    if (ValueTexts::isGlucose(value, unit))
        sink.glucose(value, unit);
}

// The heart rate of an ECG-type record is in its detail file's header, as the list shows it.
void addDetailHeartRate(Sink &sink, const StoredRecord &record, const QString &dataDirectory, bool wideHeader)
{
    EcgDetailHeader header;
    // The detail file is located by data directory, serial and record time.
    const QString path = RecordFiles(dataDirectory, record.serialNumber, record.time).detailFile();
    // If the header cannot be read, no heart rate is added, but the record's other values are
    // still exported.
    if (EcgWaveform::readHeader(path, wideHeader, &header))
        addHeartRate(sink, "hr", header.heartRate, false);
}

} // namespace

FhirObservations::FhirObservations(const Context &c) : context(c) {}

bool FhirObservations::carriesMeasurements(int checkType)
{
    // Every type but these two counts as carrying measurements; a type of() has no case for still
    // gets an empty list.
    return checkType != CheckType::SleepMonitor && checkType != CheckType::Holter;
}

QVector<QJsonObject> FhirObservations::of(const StoredRecord &record, const QString &subjectUrl) const
{
    Sink sink(record, subjectUrl, context.deviceUrl);
    switch (record.checkType) {
    case CheckType::Ecg:
        // An RD70 keeps its heart rate inside the whole recording, which is not read for this.
        if (!DevFilter::isRD70(record.serialNumber))
            addDetailHeartRate(sink, record, context.dataDirectory, false);
        break;
    case CheckType::Oximeter: {
        const OxiRecord rec = record.as<OxiRecord>();
        addSpo2(sink, rec.spo2);
        addHeartRate(sink, "pr", rec.pr, true);
        break;
    }
    case CheckType::Thermometer: {
        // Target 0 is the body; an object's or surface's temperature is no body temperature.
        const TempRecord rec = record.as<TempRecord>();
        // Any other target gives no Observation.
        if (rec.target == 0)
            addBodyTemperature(sink, rec.temp);
        break;
    }
    case CheckType::Pedometer: {
        const PedoRecord rec = record.as<PedoRecord>();
        // Steps are checked by ValueTexts like the other values, then sent straight to the Sink,
        // which has no steps helper.
        if (ValueTexts::isStepCount(rec.steps))
            sink.steps(rec.steps);
        break;
    }
    case CheckType::DailyCheck:
        // Only the Vanta model code reads the wide header; other Daily Check models, like every
        // ECG record, read the narrow one.
        addDetailHeartRate(sink, record, context.dataDirectory, context.modelCode == DevFilter::VantaModelCode);
        addSpo2(sink, record.as<DailyCheckRecord>().spo2);
        break;
    case CheckType::SpotCheck: {
        const SpotCheckRecord rec = record.as<SpotCheckRecord>();
        addHeartRate(sink, "hr", rec.hr, false);
        addSpo2(sink, rec.oxi);
        addBodyTemperature(sink, rec.temp);
        break;
    }
    case CheckType::NibpUser:
    case CheckType::Nibp: {
        const NibpRecord rec = record.as<NibpRecord>();
        // dia and pr go through quint8, keeping only their low byte, while sys is passed
        // unchanged.
        sink.bloodPressure(rec.sys, quint8(rec.dia));
        // This pulse rate is range-checked as a cuff reading, not as a heart rate, and is coded as
        // a plain heart rate.
        if (ValueTexts::isCuffReading(quint8(rec.pr)))
            sink.heartRate("pr", quint8(rec.pr), false);
        break;
    }
    case CheckType::TravixDailyCheck: {
        const TravixDailyCheckRecord rec = record.as<TravixDailyCheckRecord>();
        addHeartRate(sink, "hr", rec.hr, false);
        addHeartRate(sink, "pr", rec.pr, true);
        addSpo2(sink, rec.spo2);
        break;
    }
    case CheckType::Spo2Temp: {
        const Spo2TempRecord rec = record.as<Spo2TempRecord>();
        addSpo2(sink, rec.spo2);
        addHeartRate(sink, "pr", rec.pr, true);
        addBodyTemperature(sink, rec.temp);
        break;
    }
    case CheckType::GlucoseUser:
    case CheckType::Glucose: {
        const GlucoseRecord rec = record.as<GlucoseRecord>();
        addGlucose(sink, rec.glucose, rec.type);
        break;
    }
    case CheckType::MultiTest: {
        const MultiTestRecord rec = record.as<MultiTestRecord>();
        addHeartRate(sink, "hr", rec.ecg_hr, false);
        addSpo2(sink, rec.oxi_spo2);
        addHeartRate(sink, "pr", rec.oxi_pr, true);
        // Only temp_way 0 gives a body temperature.
        if (rec.temp_way == 0)
            addBodyTemperature(sink, rec.temp_temperature);
        // Unlike the NIBP case, both pressures are passed without conversion.
        sink.bloodPressure(rec.bp_sys, rec.bp_dia);
        // glucose_deviceType takes the place of the unit: 0 reads as tenths of mmol/L, anything
        // else as mg/dL.
        addGlucose(sink, rec.glucose_glucose, rec.glucose_deviceType);
        break;
    }
    default: // sleep summaries and Holter recordings: statistics over hours, not one measurement
        break;
    }
    // Entries appear in the order they were added. For example, a Spo2Temp record gives spo2, then
    // pr, then temp, skipping any value out of range.
    return sink.entries;
}
