/*
 * Tests the EDF+ export end to end against one database and set of detail files that initTestCase
 * builds in a temporary data directory. Most tests export a stored record through
 * EdfRecordingSource; the annotation and name tests hand an EdfRecording straight to EdfWriter.
 * Results are read back with EdfFileReader, or as raw bytes of the fixed 256-byte header. Data
 * rows pick records by serial and time text, so every test depends on initTestCase having stored
 * exactly those records. Refusals are checked in a fresh QTemporaryDir, which must stay empty.
 */
#include "EdfFileReader.h"
#include "holter/HolterFileBuilder.h"
#include "support/LocalZone.h"
#include "support/RecordFixture.h"

#include "common/Constants.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "export/EdfRecordingSource.h"
#include "export/EdfWriter.h"
#include "holter/HolterReport.h"
#include "records/DevFilter.h"
#include "records/EcgRecordFile.h"
#include "support/TypedRecords.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

// EDF+ files of stored recordings, read back with the EDF library: header, scale, length,
// samples, annotations; and the records that have nothing to write.
class TestEdfExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordings_data();
    void recordings();
    void patientAndRecordingFields();
    void startInSkippedHour_data();
    void startInSkippedHour();
    void annotationsSplitBetweenFindings_data();
    void annotationsSplitBetweenFindings();
    void asciiPatientName_data();
    void asciiPatientName();
    void prefiltering_data();
    void prefiltering();
    void patientTypedForARecordWithoutOwner_data();
    void patientTypedForARecordWithoutOwner();
    void nothingToWrite_data();
    void nothingToWrite();
    void unwritablePathLeavesNothing();

private:
    // Searches queryRecords in order and returns the first record whose time text matches; with no
    // match it returns a default StoredRecord, which initTestCase guards against by checking the
    // flowid before using it.
    StoredRecord stored(int checkType, const QString &serial, const DeviceDateTime &time) const;
    // A new EdfRecordingSource is built on each call, so every export sees the database and the
    // settings derived from the config singleton as they are at that moment.
    Outcome exportRecord(const StoredRecord &record, const QString &path) const;

    // Both the data directory, which config and database point at, and the folder for exported
    // files; as a member it lives through every test.
    QTemporaryDir dir;
};

// Lets addColumn and QFETCH carry the expected millivolt samples of each recordings row.
Q_DECLARE_METATYPE(QVector<double>)

// Times in the hour (Lord Howe: half hour) that the local clock skips at the start of summer
// time; the monitor's clock has no zone and reads them all the same.
static const DeviceDateTime BerlinSkipped = DeviceDateTime::fromText("20240331023000");
static const DeviceDateTime LordHoweSkipped = DeviceDateTime::fromText("20241006021500");
// Kept as text because insertHolter and writeFile take the start as a string; initTestCase sets
// the HolterFileBuilder's day, hour, minute and second to the same reading.
static const char NewYorkSkippedHolter[] = "20240310023000";
// A time of its own, so this record gets its own detail file, whose header has filter 1.
static const DeviceDateTime WideBandwidth = DeviceDateTime::fromText("20260304110000");

// Used for the report patient of at(1) and for the Holter owner; patientAndRecordingFields expects
// it as 03-FEB-1950.
static const QDate Birthday(1950, 2, 3);

static DeviceDateTime at(int minute)
{
    // Tests name records only by these minutes: 1 the padded ECG, 2 no detail file, 3 the early
    // one, 4 the oximeter, 5 the RD70 record, 6 to 8 the ownerless ones.
    return RecordFixture::at(minute);
}

StoredRecord TestEdfExport::stored(int checkType, const QString &serial, const DeviceDateTime &time) const
{
    for (const StoredRecord &rec : DbSingleton()->queryRecords(checkType, serial)) {
        // Matched on the time text, the same form the data rows carry.
        if (rec.time.toText() == time.toText())
            return rec;
    }
    return StoredRecord();
}

Outcome TestEdfExport::exportRecord(const StoredRecord &record, const QString &path) const
{
    // The settings are read from the config singleton on each export.
    return EdfRecordingSource(*DbSingleton(), RecordItemViewBuilder::settingsFrom(*CfgSingleton()))
        .writeFile(record, path);
}

// K0 (model 0): an ECG Recorder record of 10.4 s with its report patient, one without its
// detail file, one dated before EDF's first year, one of wide bandwidth, two in a skipped hour,
// an oximeter record; a 3-minute Holter recording with an irregular and a pause minute, and
// one in New York's skipped hour. RD70_000001: a recording with findings.
void TestEdfExport::initTestCase()
{
    // The directory has to exist before config and database are pointed at it, and openDatabase
    // comes after setDataDirectory.
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    // Writes detail and Holter files under the data directory, one folder per serial, which is
    // where HolterReport later loads "K0/20240307140509".
    const RecordFixture files(dir.path());
    // Both devices are stored before any of their records are inserted.
    QVERIFY(RecordFixture::storeDevice("K0", 0));
    QVERIFY(RecordFixture::storeDevice("RD70_000001", 0x31));

    EcgRecord ecg;
    ecg.time = at(1);
    ecg.way = 3; // LEAD I with cable
    // noFile and early copy ecg and differ only in time; noFile gets no detail file, so
    // nothingToWrite expects "no waveform that can be read".
    EcgRecord noFile = ecg;
    noFile.time = at(2);
    EcgRecord early = ecg;
    early.time = at(3);
    // 1980 is before EDF's first year, giving the reading "19800304100300" that nothingToWrite's
    // refusal names with the 1985 to 2084 range.
    early.time.year = 1980;
    EcgRecord berlin = ecg, lordHowe = ecg, wide = ecg;
    berlin.time = BerlinSkipped;
    lordHowe.time = LordHoweSkipped;
    wide.time = WideBandwidth;
    // One insert for all six records; the count shows that every one was stored.
    QCOMPARE(db->insertEcg("K0", {ecg, noFile, early, berlin, lordHowe, wide}), 6);
    // The skipped-hour records only need a readable waveform: 500 samples are 2 s at 250 per
    // second.
    for (const DeviceDateTime &time : {BerlinSkipped, LordHoweSkipped})
        QVERIFY(files.writeDetailFile("K0", time, RecordFixture::header(72, 96, 380, 410, 0, 0),
                                      RecordFixture::ecgSamples(500)));
    EcgDetailHeader wideHeader = RecordFixture::header(72, 96, 380, 410, 0, 0);
    // Filter 1 in the detail header is what prefiltering reads back as "Wide bandwidth"; the
    // fixture's default header gives "Normal bandwidth".
    wideHeader.filter = 1;
    QVERIFY(files.writeDetailFile("K0", WideBandwidth, wideHeader, RecordFixture::ecgSamples(500)));
    // 2600 samples at 250 per second are 10.4 s, so the export fills (2600 + 249) / 250 = 11
    // one-second records, 2750 samples, and recordings checks the last 150 as digital zeros.
    QVERIFY(files.writeDetailFile("K0", at(1), RecordFixture::header(72, 96, 380, 410, 0, 0),
                                  RecordFixture::ecgSamples(2600)));
    QVERIFY(files.writeDetailFile("K0", early.time, RecordFixture::header(72, 96, 380, 410, 0, 0),
                                  RecordFixture::ecgSamples(500)));
    ReportUser patient;
    // The report patient is tied to the record by its flowid, known only after the insert; the
    // QVERIFY below catches a failed lookup before the save.
    patient.flowid = stored(CheckType::Ecg, "K0", at(1)).flowid;
    // The double space and the space in "M 7" come back as "Ann_Lee" and "M_7": each run of spaces
    // becomes one underscore.
    patient.name = "Ann  Lee";
    patient.medicalId = "M 7";
    // Written as F in the patient field.
    patient.sex = 1; // female
    patient.birthday = Birthday;
    QVERIFY(!patient.flowid.isEmpty());
    QVERIFY(db->saveReportUser(patient));

    // Without an owner; its patient typed in the report and stored under the placeholder's id:
    // female, born 1962; and with the defaults earlier dialogs stored for what nobody typed (Male,
    // 1 January 2000 or 1970).
    const struct
    {
        int minute;
        int sex;
        QDate birthday;
    } ownerless[] = {{6, 1, QDate(1962, 3, 4)}, {7, 0, QDate(2000, 1, 1)}, {8, 0, QDate(1970, 1, 1)}};
    for (const auto &typedIn : ownerless) {
        EcgRecord record = ecg;
        record.time = at(typedIn.minute);
        QCOMPARE(db->insertEcg("K0", {record}), 1);
        QVERIFY(files.writeDetailFile("K0", record.time, RecordFixture::header(72, 96, 380, 410, 0, 0),
                                      RecordFixture::ecgSamples(2600)));
        ReportUser typed;
        typed.flowid = stored(CheckType::Ecg, "K0", record.time).flowid;
        // Saved under the placeholder id, not under a real user.
        typed.userId = QString::fromLatin1(kz::PlaceholderUserId);
        typed.name = "Flo";
        typed.sex = typedIn.sex;
        typed.birthday = typedIn.birthday;
        QVERIFY(db->saveReportUser(typed));
    }

    // The oximeter record at minute 4 has no waveform at all, so its export is refused with "has
    // no waveform".
    OxiRecord oxi;
    oxi.time = at(4);
    oxi.spo2 = 97;
    QCOMPARE(insertOxi(db, "K0", {oxi}), 1);

    // Inserted before the Holter recordings that name this user.
    const User ann = RecordFixture::user("K0", "Ann Lee", "M7", 1, Birthday);
    QCOMPARE(db->insertUsers("K0", {ann}), 1);
    HolterFileBuilder holter;
    // Three one-minute strips; recordings_data expects 3 × 7500 samples at 125 per second, that is
    // 60 s per strip.
    holter.lengthSeconds = 180;
    holter.lead = 1; // CC5
    holter.strips.resize(3);
    // The flags of strips 1 and 2 are what recordings expects back as the only annotations, at 60
    // s and 120 s.
    holter.strips[1].flags = 0x800;
    holter.strips[2].flags = 0x4000;
    holter.wave = HolterFileBuilder::packedBeats(3);
    QVERIFY(db->insertHolter("K0", "20240307140509", ann, 180));
    QVERIFY(files.writeFile("K0", "20240307140509", holter.build()));
    // The copy keeps length, lead, strips and wave; only the start written into the file changes
    // to the 10th at 02:30:00.
    HolterFileBuilder skipped = holter;
    skipped.day = 10;
    skipped.hour = 2;
    skipped.minute = 30;
    skipped.second = 0;
    QVERIFY(db->insertHolter("K0", NewYorkSkippedHolter, ann, 180));
    QVERIFY(files.writeFile("K0", NewYorkSkippedHolter, skipped.build()));

    EcgRecord rd;
    rd.time = at(5);
    QCOMPARE(db->insertEcg("RD70_000001", {rd}), 1);
    QVector<qint16> rdSamples = RecordFixture::ecgSamples(2500);
    // Stored as 16384 plus the sample in thousandths of a millivolt: a sample of 780 gives
    // lround(1000.03) = 1000, stored as 17384 and expected back as 1.000 mV.
    for (qint16 &s : rdSamples)
        s = qint16(16384 + std::lround(s * 1000 / 779.9732209273494));
    // The record file goes into the serial's ecg folder, which is created here because
    // writeEcgRecordFile writes into it directly.
    QVERIFY(QDir().mkpath(dir.filePath("RD70_000001/ecg")));
    // The 75 and the code list are written into the file as given; recordings expects this
    // record's findings as the three 0 s parts of its row.
    QVERIFY(writeEcgRecordFile(dir.filePath("RD70_000001/ecg/") + ecgRecordFileName(at(5).toDateTime()), 75,
                               {3, 4, 5, 6, 7, 8, 14}, rdSamples));
}

void TestEdfExport::recordings_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QVector<double>>("millivolts"); // the samples as the views draw them
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("startAnnotations"); // the parts at 0 s

    QVector<double> ecg;
    // K0's expected values are the stored samples divided by the constant, without rounding,
    // unlike the RD70 row below.
    for (qint16 s : RecordFixture::ecgSamples(2600))
        ecg << s / 779.9732209273494;
    QTest::newRow("ECG Recorder, last second padded")
        << int(CheckType::Ecg) << "K0" << at(1).toText() << ecg << 250 << "ECG I" << QStringList{"Regular ECG Rhythm"};

    QVector<double> rd70;
    for (qint16 s : RecordFixture::ecgSamples(2500))
        rd70 << std::lround(s * 1000 / 779.9732209273494) / 1000.0;
    QTest::newRow("RD70, findings longer than one annotation")
        << int(CheckType::Ecg) << "RD70_000001" << at(5).toText() << rd70 << 250 << "ECG"
        << QStringList{"VPB Trigeminy, VPB Bigeminy, VPB Couple", "VPB runs of 3, VPB runs of 4, VPB RonT", "AFib"};

    HolterReport holter;
    // The expected Holter samples come from HolterReport loading the same file, so the export is
    // checked against the report's reading of it.
    QVERIFY(holter.loadFile(dir.filePath("K0/20240307140509")));
    QVector<double> holterMv;
    for (qint16 s : holter.samples())
        holterMv << s / 779.9732209273494;
    QCOMPARE(holterMv.size(), 3 * 7500);
    QTest::newRow("Holter, 3 minutes") << int(CheckType::Holter) << "K0"
                                       << "20240307140509" << holterMv << 125 << "ECG CC5" << QStringList();
}

void TestEdfExport::recordings()
{
    QFETCH(int, checkType);
    QFETCH(QString, serial);
    QFETCH(QString, time);
    QFETCH(QVector<double>, millivolts);
    QFETCH(int, rate);
    QFETCH(QString, label);
    QFETCH(QStringList, startAnnotations);

    // The last matching record wins; with none, the default record reaches the export and the
    // written check fails.
    StoredRecord record;
    for (const StoredRecord &rec : DbSingleton()->queryRecords(checkType, serial)) {
        if (rec.time.toText() == time)
            record = rec;
    }
    // Serial plus time gives each row its own file.
    const QString path = dir.filePath(serial + time + ".edf");
    const Outcome written = exportRecord(record, path);
    QVERIFY2(written.ok(), qPrintable(written.text()));

    const EdfFileReader edf(path);
    QVERIFY(edf.ok);
    QCOMPARE(edf.header.filetype, EDFLIB_FILETYPE_EDFPLUS);
    QCOMPARE(edf.header.edfsignals, 1);
    QCOMPARE(edf.label(), label);
    QCOMPARE(QString::fromLatin1(edf.header.signalparam[0].physdimension).trimmed(), QString("mV"));
    QCOMPARE(edf.header.signalparam[0].smp_in_datarecord, rate);
    // Data records are one second long, rounded up: 2600 ECG samples at 250 give 11; 22500 Holter
    // samples at 125 give exactly 180.
    const qint64 records = (millivolts.size() + rate - 1) / rate;
    QCOMPARE(edf.header.datarecords_in_file, records);
    QCOMPARE(edf.header.file_duration, records * EDFLIB_TIME_DIMENSION);
    // The reader returns every sample in the file, padding included.
    QCOMPARE(edf.millivolts.size(), int(records * rate));

    const QDateTime start = QDateTime::fromString(time, "yyyyMMddHHmmss");
    // The header start must be the record's reading, taken from the same text.
    QCOMPARE(QDate(edf.header.startdate_year, edf.header.startdate_month, edf.header.startdate_day), start.date());
    QCOMPARE(QTime(edf.header.starttime_hour, edf.header.starttime_minute, edf.header.starttime_second), start.time());

    // The scale the file's ranges give is the views' one.
    for (int i = 0; i < millivolts.size(); ++i) {
        // The tolerance only allows for rounding in the reader's digital-to-physical conversion.
        if (std::abs(edf.millivolts[i] - millivolts[i]) > 1e-9)
            QFAIL(
                qPrintable(QString("sample %1: %2 mV, expected %3").arg(i).arg(edf.millivolts[i]).arg(millivolts[i])));
    }
    // Past the real samples the padding must be digital zero.
    for (int i = millivolts.size(); i < edf.millivolts.size(); ++i)
        QCOMPARE(edf.digital[i], 0);

    // The parts at 0 s in order; empty for Holter, whose annotations come only from strips.
    QCOMPARE(edf.textListAt(0), startAnnotations);
    if (checkType == CheckType::Holter) {
        // Exactly the two strip annotations, nothing at 0 s.
        QCOMPARE(edf.annotations.size(), 2);
        QCOMPARE(edf.textsAt(60), QString("Irregular R-R"));
        QCOMPARE(edf.textsAt(120), QString("Pause(>3s) : Detected"));
    }
}

// The report patient as EDF+ subfields ("M_7 F 03-FEB-1950 Ann_Lee"), the monitor in the
// recording field.
void TestEdfExport::patientAndRecordingFields()
{
    const QString path = dir.filePath("patient.edf");
    const Outcome written = exportRecord(stored(CheckType::Ecg, "K0", at(1)), path);
    QVERIFY2(written.ok(), qPrintable(written.text()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(256);
    // Bytes 8 to 87 are the EDF patient field: code, sex, birthdate and name, space-separated and
    // padded.
    QCOMPARE(head.mid(8, 80).trimmed(), QByteArray("M_7 F 03-FEB-1950 Ann_Lee"));
    // The model name gets the same treatment as other subfields: whitespace simplified, spaces
    // turned into underscores.
    const QString model = DevFilter::modelName(0, "K0", QString()).simplified().replace(' ', '_');
    // Bytes 88 to 167 are the recording field; 04-MAR-2026 is at(1)'s date.
    QCOMPARE(QString::fromLatin1(head.mid(88, 80)).trimmed(), QString("Startdate 04-MAR-2026 X X %1 SN_K0").arg(model));
    // Byte 192 starts the reserved field, where "EDF+C" marks a continuous EDF+ file.
    QCOMPARE(head.mid(192, 5), QByteArray("EDF+C"));
}

void TestEdfExport::startInSkippedHour_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("time");
    // Each zone is paired with a reading that falls in its own skipped interval.
    QTest::newRow("Berlin, 02:30 on 2024-03-31")
        << LocalZone::berlin() << int(CheckType::Ecg) << BerlinSkipped.toText();
    QTest::newRow("New York, Holter at 02:30 on 2024-03-10")
        << LocalZone::newYork() << int(CheckType::Holter) << QString(NewYorkSkippedHolter);
    QTest::newRow("Lord Howe, 02:15 on 2024-10-06")
        << LocalZone::lordHowe() << int(CheckType::Ecg) << LordHoweSkipped.toText();
}

// EDF+ keeps the start as a clock reading: a start in the hour the local clock skips is
// written as the monitor read it, not refused.
void TestEdfExport::startInSkippedHour()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, checkType);
    QFETCH(QString, time);
    // Kept until the end of the test so the row's zone stays set through the export and the read.
    const LocalZone local(zone);
    const QString path = dir.filePath("skipped.edf");
    const Outcome written = exportRecord(stored(checkType, "K0", DeviceDateTime::fromText(time)), path);
    QVERIFY2(written.ok(), qPrintable(written.text()));
    const EdfFileReader edf(path);
    QVERIFY(edf.ok);
    // The start is rebuilt in the row's yyyyMMddHHmmss form, so a reading moved out of the gap by
    // zone conversion would not compare equal.
    const QString start = QString::asprintf(
        "%04d%02d%02d%02d%02d%02d", edf.header.startdate_year, edf.header.startdate_month, edf.header.startdate_day,
        edf.header.starttime_hour, edf.header.starttime_minute, edf.header.starttime_second);
    QCOMPARE(start, time);
}

void TestEdfExport::annotationsSplitBetweenFindings_data()
{
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("parts");
    // 34 bytes plus ", " and the 21-byte second finding make 57, over 40, so the second finding
    // starts a new part and the separator between them is dropped.
    QTest::newRow("a finding that would end a part goes whole to the next")
        << QStringList{"Suspected Atrial Fibrillation (AF)", "ST segment depression"} << ", "
        << QStringList{"Suspected Atrial Fibrillation (AF)", "ST segment depression"};
    // 15 + 1 + 24 = 40 bytes fit exactly; adding ",Irregular heartbeat" would not.
    QTest::newRow("as many whole findings as fit in 40 bytes")
        << QStringList{"Fast heart rate", "QRS interval is too wide", "Irregular heartbeat"} << ","
        << QStringList{"Fast heart rate,QRS interval is too wide", "Irregular heartbeat"};
    // A comma inside a finding is not treated as a split point.
    QTest::newRow("a finding with a comma of its own stays whole")
        << QStringList{"Fast heart rate, tachycardia", "Suspected Heartbeat Pause"} << ", "
        << QStringList{"Fast heart rate, tachycardia", "Suspected Heartbeat Pause"};
    // Three bytes per CJK character: 18 + 2 + 11 = 31 bytes fit, and adding ", " and 14 more bytes
    // would reach 47.
    QTest::newRow("three-byte characters") << QStringList{"疑似心房颤动", "ST段压低", "QT间期延长", "心率过快"} << ", "
                                           << QStringList{"疑似心房颤动, ST段压低", "QT间期延长, 心率过快"};
    // 38 bytes reach "exceeds", and " forty" would make 44, so the cut falls at that space.
    QTest::newRow("a finding longer than an annotation alone is cut at a space")
        << QStringList{"A very long finding text that exceeds forty bytes", "AF"} << ", "
        << QStringList{"A very long finding text that exceeds", "forty bytes", "AF"};
    QTest::newRow("short enough: one annotation")
        << QStringList{"Regular ECG Rhythm", "AF"} << ", " << QStringList{"Regular ECG Rhythm, AF"};
}

void TestEdfExport::annotationsSplitBetweenFindings()
{
    QFETCH(QStringList, findings);
    QFETCH(QString, separator);
    QFETCH(QStringList, parts);
    EdfRecording recording;
    recording.samples = RecordFixture::ecgSamples(500);
    recording.start = at(1);
    // Onset 0, the joined text, and the findings and separator that the writer splits by.
    recording.annotations.append({0, findings.join(separator), findings, separator});
    const QString path = dir.filePath("annotations.edf");
    // Written with EdfWriter directly, without a stored record or database lookup.
    const Outcome written = EdfWriter::write(recording, path);
    QVERIFY2(written.ok(), qPrintable(written.text()));
    const EdfFileReader edf(path);
    QVERIFY(edf.ok);
    QCOMPARE(edf.textListAt(0), parts);
}

void TestEdfExport::asciiPatientName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field"); // the name subfield
    QTest::newRow("Greek") << QString("Ωmega Lee") << QByteArray("Omega_Lee");
    QTest::newRow("German") << QString("Jürgen Müller") << QByteArray("Jurgen_Muller");
    QTest::newRow("Cyrillic") << QString("Иван Петров") << QByteArray("Ivan_Petrov");
    QTest::newRow("Chinese") << QString("张伟") << QByteArray("zhang_wei");
    QTest::newRow("no transliteration: X") << QString("Ann ☺ Lee") << QByteArray("Ann_X_Lee");
}

// The header holds ASCII only: a transliteration, "X" where there is none, never "?".
void TestEdfExport::asciiPatientName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    EdfRecording recording;
    recording.samples = RecordFixture::ecgSamples(500);
    recording.start = at(1);
    recording.patientName = name;
    const QString path = dir.filePath("name.edf");
    const Outcome written = EdfWriter::write(recording, path);
    QVERIFY2(written.ok(), qPrintable(written.text()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only a name is set, so code, sex and birthdate are each "X".
    QCOMPARE(file.read(88).mid(8).trimmed(), "X X X " + field);
}

void TestEdfExport::prefiltering_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("prefilter");
    QTest::newRow("normal bandwidth") << "K0" << at(1).toText() << "Normal bandwidth";
    QTest::newRow("wide bandwidth") << "K0" << WideBandwidth.toText() << "Wide bandwidth";
    // The RD70 record file gives no bandwidth, so the prefilter field stays empty.
    QTest::newRow("RD70: not in the record") << "RD70_000001" << at(5).toText() << "";
}

// The prefiltering field says the bandwidth where the record's detail header gives it.
void TestEdfExport::prefiltering()
{
    QFETCH(QString, serial);
    QFETCH(QString, time);
    QFETCH(QString, prefilter);
    const QString path = dir.filePath("prefilter.edf");
    const Outcome written = exportRecord(stored(CheckType::Ecg, serial, DeviceDateTime::fromText(time)), path);
    QVERIFY2(written.ok(), qPrintable(written.text()));
    const EdfFileReader edf(path);
    QVERIFY(edf.ok);
    QCOMPARE(QString::fromLatin1(edf.header.signalparam[0].prefilter).trimmed(), prefilter);
}

// What was typed for a record without an owner is the file's patient; what was not stays "X".
void TestEdfExport::patientTypedForARecordWithoutOwner_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<QByteArray>("patient");
    QTest::newRow("typed") << 6 << QByteArray("X F 04-MAR-1962 Flo");
    // Male with 1 January 2000 counts as untyped, so sex and birthdate stay X while the name is
    // kept.
    QTest::newRow("an earlier dialog's defaults") << 7 << QByteArray("X X X Flo");
    QTest::newRow("an earlier summary's defaults") << 8 << QByteArray("X X X Flo");
}

void TestEdfExport::patientTypedForARecordWithoutOwner()
{
    QFETCH(int, minute);
    const QString path = dir.filePath(QStringLiteral("ownerless-%1.edf").arg(minute));
    const Outcome written = exportRecord(stored(CheckType::Ecg, "K0", at(minute)), path);
    QVERIFY2(written.ok(), qPrintable(written.text()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // QTEST compares against the row's "patient" column.
    QTEST(file.read(88).mid(8, 80).trimmed(), "patient");
}

void TestEdfExport::nothingToWrite_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("error");
    QTest::newRow("oximeter") << int(CheckType::Oximeter) << at(4).toText() << "has no waveform";
    QTest::newRow("detail file missing") << int(CheckType::Ecg) << at(2).toText() << "no waveform that can be read";
    // The refusal names the reading and EDF's year range.
    QTest::newRow("before 1985") << int(CheckType::Ecg) << "19800304100300"
                                 << "the start 1980-03-04 10:03:00 cannot be kept in an EDF+ file (years 1985 to 2084)";
}

void TestEdfExport::nothingToWrite()
{
    QFETCH(int, checkType);
    QFETCH(QString, time);
    QFETCH(QString, error);
    StoredRecord record;
    for (const StoredRecord &rec : DbSingleton()->queryRecords(checkType, "K0")) {
        if (rec.time.toText() == time)
            record = rec;
    }
    // Guards against exporting a default record, which would be refused for another reason.
    QVERIFY(!record.flowid.isEmpty());
    // A fresh folder, so any file a refused export left behind would show up.
    QTemporaryDir out;
    const Outcome written = exportRecord(record, out.filePath("x.edf"));
    QCOMPARE(written.status(), Outcome::Status::Refused);
    QVERIFY2(written.text().contains(error), qPrintable(written.text()));
    // A refusal leaves no file, not even an empty one.
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

void TestEdfExport::unwritablePathLeavesNothing()
{
    QTemporaryDir out;
    // A folder with the target's name makes the write fail before any data is written.
    QVERIFY(QDir(out.path()).mkdir("taken.edf")); // a folder where the file should go
    const Outcome taken = exportRecord(stored(CheckType::Ecg, "K0", at(1)), out.filePath("taken.edf"));
    QCOMPARE(taken.status(), Outcome::Status::Refused);
    QCOMPARE(taken.text(), out.filePath("taken.edf") + " could not be written: it is a folder");
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    // A target inside missing folders ends as an Io failure, not as Refused.
    const Outcome missing = exportRecord(stored(CheckType::Ecg, "K0", at(1)), out.filePath("no/such/folder/x.edf"));
    QCOMPARE(missing.status(), Outcome::Status::Io);
}

QTEST_GUILESS_MAIN(TestEdfExport)
#include "tst_edfexport.moc"
