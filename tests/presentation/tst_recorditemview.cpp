// What the list item of a stored record shows, built from a record store and detail files made
// here; and kelvo-cli records --json printing the same as "shown".
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/DailyCheckFilterKeys.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "records/EcgRecordFile.h"
#include "records/ListRecords.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

using Fields = QMap<QString, QString>; // label → value, plus "result"

// Every record lies on 2026-03-04 at second 5, minutes counted from 10:00: at(81) is 11:21:05. The
// minute tells records of one device apart and, through toText, names the detail file.
DeviceDateTime at(int minute)
{
    DeviceDateTime time;
    time.year = 2026;
    time.month = 3;
    time.day = 4;
    time.hour = quint8(10 + minute / 60);
    time.minute = quint8(minute % 60);
    time.second = 5;
    return time;
}

// The header comes from the fixture, and dataLength is in bytes, two per sample. The samples form
// a 10-sample pulse of 800 every 250 samples. The count sets the duration the item shows: 7500
// samples give "30s" and 2500 give "10s" in texts_data. wide chooses the wider header form.
QByteArray detailFile(int heartRate, int qrs, int qt, int qtc, int st, int result, int sampleCount, bool wide = false,
                      int mode = 0)
{
    EcgDetailHeader header = RecordFixture::header(heartRate, qrs, qt, qtc, st, result, mode);
    header.dataLength = quint32(sampleCount * 2);
    QByteArray bytes = wide ? header.toWideBytes() : header.toBytes();
    for (int i = 0; i < sampleCount; ++i) {
        // Each sample is appended as its two raw bytes in the host's byte order.
        const qint16 sample = qint16((i % 250) < 10 ? 800 : 0);
        bytes.append(reinterpret_cast<const char *>(&sample), 2);
    }
    return bytes;
}

// Marks every text of one context, as a translation of the user's language would change it.
class MarkingTranslator : public QTranslator
{
public:
    // Only the pointer is kept, so the context string must outlive the translator. The one use
    // passes a literal.
    explicit MarkingTranslator(const char *context) : context(context) {}
    // QCoreApplication::installTranslator returns false for a translator that reports itself
    // empty. The QVERIFY in labelsAreTranslated depends on this returning false.
    bool isEmpty() const override { return false; }
    QString translate(const char *ctx, const char *source, const char *, int) const override
    {
        // A null string for other contexts lets Qt fall back to the source text. Matching texts
        // come back in angle brackets, e.g. "Steps:" as "<Steps:>".
        return qstrcmp(ctx, context) == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(source)) : QString();
    }

private:
    const char *context;
};

// Labels become keys, so two fields with one label would keep only the last value. The result text
// is added under "result".
Fields fieldsOf(const RecordItemView &view)
{
    Fields fields;
    for (const RecordItemView::Field &f : view.fields)
        fields.insert(f.label, f.value);
    fields.insert("result", view.resultText());
    return fields;
}

} // namespace

class TestRecordItemView : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString deviceFolder(const QString &serial) const { return dir.path() + "/" + serial; }
    void writeFile(const QString &serial, const QString &name, const QByteArray &bytes);
    StoredRecord stored(int checkType, const QString &serial, int minute);
    RecordItemView viewOf(int checkType, const QString &serial, int minute, int model = 0, bool celsius = true,
                          bool metric = true, int language = 1);

private slots:
    void initTestCase();
    void texts_data();
    void texts();
    void ecgWithoutDetailFile();
    void shortDetailFileShowsWhatItHolds();
    void dailyCheckFilterKeysAreWhatTheItemsShow();
    void rd70Recording();
    void unitsFollowTheSettings();
    void labelsAreTranslated();
    void commandLineShowsTheSameTexts();
};

void TestRecordItemView::writeFile(const QString &serial, const QString &name, const QByteArray &bytes)
{
    // Creates the device folder and any folder part of name before writing. The file is closed
    // when it goes out of scope.
    QDir().mkpath(deviceFolder(serial) + "/" + QFileInfo(name).path());
    QFile file(deviceFolder(serial) + "/" + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

StoredRecord TestRecordItemView::stored(int checkType, const QString &serial, int minute)
{
    // Matches by time text among the device's records of one check type, and returns a default
    // StoredRecord when none matches.
    for (const StoredRecord &record : DbSingleton()->queryRecords(checkType, serial)) {
        if (record.time.toText() == at(minute).toText())
            return record;
    }
    return StoredRecord();
}

RecordItemView TestRecordItemView::viewOf(int checkType, const QString &serial, int minute, int model, bool celsius,
                                          bool metric, int language)
{
    RecordItemViewBuilder::Settings settings;
    settings.dataDirectory = dir.path();
    settings.celsius = celsius;
    settings.metric = metric;
    settings.languageCode = language;
    const StoredRecord record = stored(checkType, serial, minute);
    // The model is passed apart from the device's stored hardware number. The report user is
    // looked up from the store for the record.
    return RecordItemViewBuilder(settings).build(record, model,
                                                 RecordItemViewBuilder::reportUserFor(*DbSingleton(), record));
}

// Device K0 (model 0) with one user; K53 (model 53); RD70_000000 with two recordings.
void TestRecordItemView::initTestCase()
{
    QVERIFY(dir.isValid());
    // Config and database are both pointed at the temporary directory before the database is
    // opened.
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    for (const auto &device :
         {qMakePair(QString("K0"), 0), qMakePair(QString("K53"), 53), qMakePair(QString("RD70_000000"), 0x31)}) {
        DeviceInfo info;
        info.sn = device.first.toLatin1();
        info.hwMajor = quint8(device.second);
        QVERIFY(db->insertDevice(info, QString()));
    }
    User ann;
    ann.name = "Ann Lee";
    ann.medicalId = "M7";
    ann.sex = 1;
    ann.birthday = QDate(1950, 2, 3);
    ann.userId = "K0Ann Lee";
    QCOMPARE(db->insertUsers("K0", {ann}), 1);
    User a53 = ann;
    // Same personal details as Ann on K0, under the K53 device's own user ID.
    a53.userId = "K53 ";
    QCOMPARE(db->insertUsers("K53", {a53}), 1);

    // ECG: in range with cable (lead 3), out of range, no cable.
    EcgRecord ecg;
    // The six K0 ECGs are copies of this one differing in time, and from minute 4 in way and face.
    // Minute 5 gets no detail file and minute 6 a cut one.
    ecg.time = at(1);
    ecg.way = 3;
    ecg.face = 1;
    ecg.voice = 1;
    EcgRecord ecgOut = ecg;
    ecgOut.time = at(2);
    EcgRecord ecgZeroSt = ecg;
    ecgZeroSt.time = at(3);
    EcgRecord ecgNoCable = ecg;
    ecgNoCable.time = at(4);
    ecgNoCable.way = 1;
    ecgNoCable.face = 0;
    EcgRecord ecgNoFile = ecgNoCable;
    ecgNoFile.time = at(5);
    EcgRecord ecgShort = ecgNoCable;
    ecgShort.time = at(6);
    QCOMPARE(db->insertEcg("K0", {ecg, ecgOut, ecgZeroSt, ecgNoCable, ecgNoFile, ecgShort}), 6);
    // Minute 2 holds values past every range: HR 27, QRS 206, QT 180, QTc 601, ST 95. Minute 3
    // holds the edges still shown: HR 255, QRS 25, QT 900, QTc 241, with ST 0.
    writeFile("K0", at(1).toText(), detailFile(72, 96, 380, 410, -5, 0x41, 7500));
    writeFile("K0", at(2).toText(), detailFile(27, 206, 180, 601, 95, 255, 2500));
    writeFile("K0", at(3).toText(), detailFile(255, 25, 900, 241, 0, 0, 2500));
    writeFile("K0", at(4).toText(), detailFile(60, 100, 400, 420, 10, 0x81, 2500));
    // Keeps the narrow header's 29 bytes plus 100 bytes of samples, that is 50 two-byte samples.
    // shortDetailFileShowsWhatItHolds expects those 50 although the header announces 2500.
    writeFile("K0", at(6).toText(), detailFile(60, 100, 400, 420, 10, 0, 2500).left(29 + 100));

    OxiRecord oxi;
    oxi.time = at(11);
    oxi.spo2 = 97;
    oxi.pr = 72;
    oxi.pi = 12;
    oxi.face = 0;
    OxiRecord oxiOut = oxi;
    oxiOut.time = at(12);
    // SpO2 57 is below the shown range. The expected item shows "--" for PR 251 and PI 0 as well,
    // and "Unable to Analyze".
    oxiOut.spo2 = 57;
    oxiOut.pr = 251;
    oxiOut.pi = 0;
    oxiOut.face = 2;
    QCOMPARE(insertOxi(db, "K0", {oxi, oxiOut}), 2);

    TempRecord body;
    body.time = at(21);
    // Temperatures are in tenths: 365 is 36.5 ℃, an object reading of 0 shows "--", and -5 shows
    // "-0.5℃" with its sign.
    body.temp = 365;
    TempRecord object = body;
    object.time = at(22);
    object.target = 1;
    object.temp = 0;
    TempRecord frozen = object;
    frozen.time = at(23);
    frozen.temp = -5;
    QCOMPARE(insertTemp(db, "K0", {body, object, frozen}), 3);

    PedoRecord pedo;
    pedo.time = at(31);
    // The pedometer stores hundredths and seconds: 322 is 3.22 km, 234 is 2.34 kcal, 1134 is 11.34
    // g, 35 is 3.5 km/h, and 5154 s = 1 h 25 min 54 s shows as 01:25:54.
    pedo.steps = 4358;
    pedo.distance = 322;
    pedo.totalCal = 234;
    pedo.fat = 1134;
    pedo.avgSpeed = 35;
    pedo.exerciseTime = 5154;
    QCOMPARE(insertPedo(db, "K0", ann.userId, {pedo}), 1);

    DailyCheckRecord daily;
    daily.time = at(41);
    daily.spo2 = 96;
    daily.pi = 35;
    daily.spo2Face = 1;
    daily.ecgFace = 0;
    daily.bpFlag = 2;
    QCOMPARE(insertDailyCheck(db, "K0", ann.userId, {daily}), 1);
    writeFile("K0", at(41).toText(), detailFile(72, 96, 380, 410, -5, 0x41, 7500));
    // The same Daily Check on K53 is read through a wide header, and texts_data passes model 53
    // for it.
    QCOMPARE(insertDailyCheck(db, "K53", a53.userId, {daily}), 1);
    writeFile("K53", at(41).toText(), detailFile(66, 90, 370, 400, 0, 5, 2500, true, 6));

    SlmRecord slm;
    slm.time = at(51);
    // 21148 s shows as 05:52:28 and 84 s as 00:01:24. The lowest value 66 is expected as "--".
    slm.totalTime = 21148;
    slm.lowOxiTime = 84;
    slm.lowOxiCount = 10;
    slm.lowestOxi = 66;
    slm.averageOxi = 96;
    slm.smile = 1;
    QCOMPARE(insertSlm(db, "K0", {slm}), 1);

    NibpRecord nibp;
    nibp.time = at(55);
    // 139/89 is expected as normal and 140/60 as high, so a systolic of 140 is enough to switch. A
    // pulse of 0 shows "--".
    nibp.sys = 139;
    nibp.dia = 89;
    nibp.pr = 0;
    NibpRecord nibpHigh = nibp;
    nibpHigh.time = at(56);
    nibpHigh.sys = 140;
    nibpHigh.dia = 60;
    nibpHigh.pr = 66;
    QCOMPARE(insertNibp(db, "K0", {nibp, nibpHigh}), 2);

    GlucoseRecord mg;
    mg.time = at(61);
    mg.glucose = 100;
    // Type 1 reads glucose in mg/dL: 100 is normal and 70 is low. Type 0 reads 55 as 5.5 mmol/L.
    // mgLow clears its note, while mmol keeps "after lunch" copied from mg.
    mg.type = 1;
    mg.note = "after lunch";
    GlucoseRecord mgLow = mg;
    mgLow.time = at(62);
    mgLow.glucose = 70;
    mgLow.note.clear();
    GlucoseRecord mmol = mg;
    mmol.time = at(63);
    mmol.glucose = 55;
    mmol.type = 0;
    QCOMPARE(insertGlucose(db, "K0", {mg, mgLow, mmol}), 3);

    // Multi Test: every measurement with its result; oximetry alone.
    User multiUser;
    multiUser.userId = "K0M9";
    multiUser.medicalId = "M9";
    multiUser.name = "Max Roe";
    multiUser.isXUser = 1;
    // The report user is ensured before insertMultiTests stores the two records under it.
    QVERIFY(db->ensureMultiTestReportUser("K0", multiUser));
    MultiTestRecord multi;
    multi.time = at(81);
    multi.ecg_hr = 72;
    multi.ecg_result = 0;
    multi.oxi_spo2 = 97;
    multi.oxi_face = 1;
    multi.temp_temperature = 380;
    multi.temp_face = 1;
    multi.bp_sys = 150;
    multi.bp_dia = 95;
    multi.glucose_glucose = 55;
    multi.glucose_deviceType = 0;
    MultiTestRecord oxiOnly;
    // Only SpO2 and PR are set, so every other measurement of this record shows "--".
    oxiOnly.time = at(82);
    oxiOnly.oxi_spo2 = 98;
    oxiOnly.oxi_pr = 64;
    QCOMPARE(db->insertMultiTests("K0", multiUser, {multi, oxiOnly}), 2);

    Spo2TempRecord history;
    history.time = at(71);
    history.spo2 = 98;
    history.pr = 60;
    // PI 200 shows as "20.0" and temperature 372 as 37.2 ℃.
    history.pi = 200;
    history.temp = 372;
    QCOMPARE(insertSpo2Temp(db, "K0", {history}), 1);

    // RD70: findings, and a recording without findings.
    EcgRecord rd;
    // These times match two K0 ECGs, but the records belong to another device and their files lie
    // in its own "ecg" folder.
    rd.time = at(1);
    EcgRecord rdNone = rd;
    rdNone.time = at(2);
    QCOMPARE(db->insertEcg("RD70_000000", {rd, rdNone}), 2);
    // Every sample is 16384. rd70Recording expects the first shown sample to be 0.
    QVector<qint16> samples(2500, 16384);
    QVERIFY(QDir().mkpath(deviceFolder("RD70_000000") + "/ecg"));
    // The second file has an empty findings list, which rd70Recording expects to show as "Invalid
    // ECG".
    QVERIFY(writeEcgRecordFile(deviceFolder("RD70_000000") + "/ecg/" + ecgRecordFileName(at(1).toDateTime()), 75,
                               {0, 3, 3, 14}, samples));
    QVERIFY(writeEcgRecordFile(deviceFolder("RD70_000000") + "/ecg/" + ecgRecordFileName(at(2).toDateTime()), 60, {},
                               samples));
}

void TestRecordItemView::texts_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("model");
    QTest::addColumn<Fields>("expected");

    // ST is in hundredths of a millivolt with its sign: -5 shows "-0.05mV", and 0 below shows
    // "+0.00mV".
    QTest::newRow("ECG in range, cable, ST -0.05")
        << 1 << "K0" << 1 << 0 << Fields{{"Duration:", "30s"},
                                         {"HR:", "72/min"},
                                         {"QRS:", "96ms"},
                                         {"QT/QTc:", "380/410ms"},
                                         {"ST:", "-0.05mV"},
                                         {"Lead:", "LEAD I"},
                                         {"Cable:", "Yes"},
                                         {"Bandwidth:", "Normal"},
                                         {"result", "High Heart Rate,Suspected Premature Beat"}};
    // Unlike the multi-test decorator's bare "--", this ECG item keeps the slash and unit when
    // both QT and QTc are out of range.
    QTest::newRow("ECG every value out of range, ST 95")
        << 1 << "K0" << 2 << 0 << Fields{{"Duration:", "10s"},
                                         {"HR:", "--"},
                                         {"QRS:", "--"},
                                         {"QT/QTc:", "--/--ms"},
                                         {"ST:", "--"},
                                         {"Lead:", "LEAD I"},
                                         {"Cable:", "Yes"},
                                         {"Bandwidth:", "Normal"},
                                         {"result", "Unable to Analyze"}};
    QTest::newRow("ECG at the range edges, ST 0")
        << 1 << "K0" << 3 << 0
        << Fields{{"Duration:", "10s"},     {"HR:", "255/min"},       {"QRS:", "25ms"},
                  {"QT/QTc:", "900/241ms"}, {"ST:", "+0.00mV"},       {"Lead:", "LEAD I"},
                  {"Cable:", "Yes"},        {"Bandwidth:", "Normal"}, {"result", "Regular ECG Rhythm"}};
    // The ST label is missing from this row. texts() compares the key sets, so an ST field in the
    // item would fail it.
    QTest::newRow("ECG without cable: no ST; 0x81 one text")
        << 1 << "K0" << 4 << 0
        << Fields{{"Duration:", "10s"}, {"HR:", "60/min"}, {"QRS:", "100ms"},        {"QT/QTc:", "400/420ms"},
                  {"Lead:", "LEAD I"},  {"Cable:", "No"},  {"Bandwidth:", "Normal"}, {"result", "High Heart Rate"}};
    QTest::newRow("oximeter") << 2 << "K0" << 11 << 0
                              << Fields{{"Blood Oxygen(SpO2):", "97%"},
                                        {"Pulse Rate(PR):", "72/min"},
                                        {"Perfusion Index(PI):", "1.2"},
                                        {"result", "Normal Blood Oxygen"}};
    QTest::newRow("oximeter out of range (SpO2 57)") << 2 << "K0" << 12 << 0
                                                     << Fields{{"Blood Oxygen(SpO2):", "--"},
                                                               {"Pulse Rate(PR):", "--"},
                                                               {"Perfusion Index(PI):", "--"},
                                                               {"result", "Unable to Analyze"}};
    QTest::newRow("body temperature") << 4 << "K0" << 21 << 0
                                      << Fields{{"Body temperature:", "36.5\u2103"}, {"result", ""}};
    QTest::newRow("object temperature, none")
        << 4 << "K0" << 22 << 0 << Fields{{"Object temperature:", "--"}, {"result", ""}};
    QTest::newRow("object temperature -0.5 keeps its sign")
        << 4 << "K0" << 23 << 0 << Fields{{"Object temperature:", "-0.5\u2103"}, {"result", ""}};
    // A multi-test item joins the results of its measurements with "; ", in this order.
    QTest::newRow("multi test: every result")
        << 16384 << "K0" << 81 << 0
        << Fields{{"Blood Oxygen(SpO2):", "97%"},
                  {"Body Temperature:", "38.0\u2103"},
                  {"Blood Pressure: SYS/DIA", "150/95mmHg"},
                  {"Pulse Rate(PR):", "--"},
                  {"Blood Glocose:", "5.5 mmol/L"},
                  {"result", "Regular ECG Rhythm; Low Blood Oxygen; exception temp; High range blood pressure; "
                             "normal range blood glucose"}};
    QTest::newRow("multi test: oximetry alone")
        << 16384 << "K0" << 82 << 0
        << Fields{{"Blood Oxygen(SpO2):", "98%"}, {"Body Temperature:", "--"}, {"Blood Pressure: SYS/DIA", "--/--"},
                  {"Pulse Rate(PR):", "64/min"},  {"Blood Glocose:", "--"},    {"result", "Normal Blood Oxygen"}};
    QTest::newRow("pedometer") << 8 << "K0" << 31 << 0
                               << Fields{
                                      {"Name:", "Ann Lee"}, {"Gender:", "Female"},   {"Date of Birth:", "Feb 3, 1950"},
                                      {"Steps:", "4358"},   {"Distance:", "3.22km"}, {"Total calorie:", "2.34kcal"},
                                      {"Fat:", "11.34g"},   {"Speed:", "3.5km/h"},   {"Total time:", "01:25:54"},
                                      {"result", ""}};
    QTest::newRow("daily check") << 16 << "K0" << 41 << 0
                                 << Fields{{"Name:", "Ann Lee"},
                                           {"Gender:", "Female"},
                                           {"Date of Birth:", "Feb 3, 1950"},
                                           {"HR:", "72/min"},
                                           {"QRS:", "96ms"},
                                           {"QT/QTc:", "380/410ms"},
                                           {"SpO2:", "96%"},
                                           {"PI:", "3.5"},
                                           {"Lead:", ""},
                                           {"Cable:", ""},
                                           {"result", "High Heart Rate,Suspected Premature Beat; Low Blood Oxygen"}};
    // Model 53: the user's name as the monitor holds it, wide header, pulse result (5: bit 2 before
    // bits 0 and 1), lead from byte 17.
    QTest::newRow("daily check of model 53") << 16 << "K53" << 41 << 53
                                             << Fields{{"Name:", "Ann Lee"},
                                                       {"Gender:", "Female"},
                                                       {"Date of Birth:", "Feb 3, 1950"},
                                                       {"HR:", "66/min"},
                                                       {"QRS:", "90ms"},
                                                       {"QT/QTc:", "370/400ms"},
                                                       {"SpO2:", "96%"},
                                                       {"PI:", "3.5"},
                                                       {"Lead:", "Chest Lead"},
                                                       {"Cable:", "No"},
                                                       {"result", "Irregular heart beat; Low Blood Oxygen"}};
    QTest::newRow("sleep: lowest 66 is out of range") << 64 << "K0" << 51 << 0
                                                      << Fields{{"Total Duration:", "05:52:28"},
                                                                {"<90% Statistics:", "10 drops, Total time: 00:01:24"},
                                                                {"Average:", "96%"},
                                                                {"Lowest:", "--"},
                                                                {"result", "Blood Oxygen drops detected"}};
    QTest::newRow("blood pressure 139/89 normal, no pulse") << 256 << "K0" << 55 << 0
                                                            << Fields{{"Name:", "--"},
                                                                      {"Gender:", "--"},
                                                                      {"Date of Birth:", "--"},
                                                                      {"SYS:", "139mmHg"},
                                                                      {"DIA:", "89mmHg"},
                                                                      {"PR:", "--"},
                                                                      {"result", "Normal range blood pressure"}};
    QTest::newRow("blood pressure 140/60 high") << 256 << "K0" << 56 << 0
                                                << Fields{{"Name:", "--"},
                                                          {"Gender:", "--"},
                                                          {"Date of Birth:", "--"},
                                                          {"SYS:", "140mmHg"},
                                                          {"DIA:", "60mmHg"},
                                                          {"PR:", "66/min"},
                                                          {"result", "High range blood pressure"}};
    QTest::newRow("glucose 100 mg/dL normal")
        << 8192 << "K0" << 61 << 0
        << Fields{{"Blood Glocose:", "100 mg/dL"}, {"Note:", "after lunch"}, {"result", "normal range blood glucose"}};
    QTest::newRow("glucose 70 mg/dL low")
        << 8192 << "K0" << 62 << 0
        << Fields{{"Blood Glocose:", "70 mg/dL"}, {"Note:", ""}, {"result", "Low range blood glucose"}};
    QTest::newRow("glucose 5.5 mmol/L normal")
        << 8192 << "K0" << 63 << 0
        << Fields{{"Blood Glocose:", "5.5 mmol/L"}, {"Note:", "after lunch"}, {"result", "normal range blood glucose"}};
    QTest::newRow("SpO2 with temperature") << 2048 << "K0" << 71 << 0
                                           << Fields{{"Blood Oxygen(SpO2):", "98%"},
                                                     {"Pulse Rate(PR):", "60/min"},
                                                     {"Perfusion Index(PI):", "20.0"},
                                                     {"Body Temperature:", "37.2\u2103"},
                                                     {"result", ""}};
}

void TestRecordItemView::texts()
{
    QFETCH(int, checkType);
    QFETCH(QString, serial);
    QFETCH(int, minute);
    QFETCH(int, model);
    QFETCH(Fields, expected);
    const Fields actual = fieldsOf(viewOf(checkType, serial, minute, model));
    // "(missing)" marks a label the item lacks. The key comparison after the loop then catches
    // labels the item has but the row does not.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(actual.value(it.key(), "(missing)"), it.value());
    QCOMPARE(actual.keys(), expected.keys());
}

void TestRecordItemView::ecgWithoutDetailFile()
{
    // Minute 5 has no detail file: no wave, and HR shows "--". The voice flag comes from the
    // stored record.
    const RecordItemView view = viewOf(CheckType::Ecg, "K0", 5);
    QVERIFY(!view.hasWave);
    QVERIFY(!view.reviewable);
    QVERIFY(view.hasVoice);
    QCOMPARE(view.field("hr")->value, QString("--"));
    // Without a file the first result has an empty text but still the ":/happy" icon.
    QCOMPARE(view.results.first().text, QString());
    QCOMPARE(view.results.first().icon, QString(":/happy"));
}

// The model-53 filter's values, worked out once per list from the stored values and the detail
// headers alone, are the texts each record's item shows: also without a file, or with one cut
// short before its samples end (the item shows the samples there are, and its result).
void TestRecordItemView::dailyCheckFilterKeysAreWhatTheItemsShow()
{
    DbOperator *db = DbSingleton();
    DeviceInfo info;
    info.sn = "KF53";
    info.hwMajor = 53;
    QVERIFY(db->insertDevice(info, QString()));
    User owner;
    owner.name = " ";
    owner.userId = "KF53 ";
    QCOMPARE(db->insertUsers("KF53", {owner}), 1);
    QVector<DailyCheckRecord> dailies(4);
    const int results[] = {5, 0, 0, 2};    // irregular, regular, (no file), (cut short)
    const quint8 letters[] = {2, 1, 1, 0}; // B, A, A, none
    for (int i = 0; i < 4; ++i) {
        dailies[i].time = at(61 + i);
        dailies[i].bpFlag = letters[i];
    }
    QCOMPARE(insertDailyCheck(db, "KF53", owner.userId, dailies), 4);
    writeFile("KF53", at(61).toText(), detailFile(66, 90, 370, 400, 0, results[0], 2500, true));
    writeFile("KF53", at(62).toText(), detailFile(66, 90, 370, 400, 0, results[1], 2500, true));
    // Keeps the wide header's 44 bytes plus 50 samples, so this file is cut short before its
    // samples end.
    writeFile("KF53", at(64).toText(), detailFile(66, 90, 370, 400, 0, results[3], 2500, true).left(44 + 100));

    const QVector<StoredRecord> records = db->queryRecords(CheckType::DailyCheck, "KF53");
    QCOMPARE(records.size(), 4);
    // The keys are worked out from the stored records and the detail headers without building a
    // view.
    const DailyCheckFilterKeys keys(dir.path(), records);
    // Newest first, as the list shows them.
    QCOMPARE(keys.resultTexts(), QStringList({"Slow heart rate", "Regular heart beat", "Irregular heart beat"}));
    // Letter 0 gives no letter. A, which two records share, is listed once.
    QCOMPARE(keys.userLetters(), QStringList({"A", "B"}));
    RecordItemViewBuilder::Settings settings;
    settings.dataDirectory = dir.path();
    for (const StoredRecord &record : records) {
        const RecordItemView view = RecordItemViewBuilder(settings).build(
            record, 53, RecordItemViewBuilder::reportUserFor(*DbSingleton(), record));
        const DailyCheckFilterKeys::Key key = keys.key(record);
        QCOMPARE(key.result, view.results.first().text);
        QCOMPARE(key.letter, view.userLetter);
    }
    // Records come newest first: index 0 is minute 64 (cut short), 1 is minute 63 (no file), 2 is
    // minute 62 (regular, A) and 3 is minute 61 (irregular, B).
    QCOMPARE(keys.key(records.at(0)).result, QString("Slow heart rate")); // cut short
    QCOMPARE(keys.key(records.at(1)).result, QString());                  // no file
    QVERIFY(keys.matches(records.at(2), "Regular heart beat", false, "A", false));
    QVERIFY(!keys.matches(records.at(3), "Regular heart beat", false, "B", true));
    QVERIFY(keys.matches(records.at(3), QString(), true, "B", false));
}

void TestRecordItemView::shortDetailFileShowsWhatItHolds()
{
    // The header says 2,500 samples; the file holds 50: those are shown, and the item (the
    // report and the exports read the same view) says the recording is incomplete.
    const RecordItemView view = viewOf(CheckType::Ecg, "K0", 6);
    // Fifty samples are read from the cut file and its header values still show, e.g. QRS 100ms. A
    // "wave" result is added last.
    QVERIFY(view.hasWave);
    QVERIFY(view.waveIncomplete);
    QCOMPARE(view.samples.size(), 50);
    QCOMPARE(view.field("qrs")->value, QString("100ms"));
    QCOMPARE(view.results.constLast().key, QString("wave"));
    QCOMPARE(view.results.constLast().text, QString("Recording incomplete"));
    QVERIFY(view.resultText().endsWith("Recording incomplete"));
    // A whole recording says nothing of the kind.
    const RecordItemView whole = viewOf(CheckType::Ecg, "K0", 1);
    QVERIFY(!whole.waveIncomplete);
    QVERIFY(!whole.resultText().contains("incomplete"));
}

void TestRecordItemView::rd70Recording()
{
    const RecordItemView findings = viewOf(CheckType::Ecg, "RD70_000000", 1);
    QVERIFY(findings.hasWave);
    QCOMPARE(findings.samples.size(), 2500);
    QCOMPARE(findings.samples.first(), qint16(0)); // the 16384 zero line removed
    // This recording counts 1000 units per millivolt, and its HR comes from the value 75 written
    // into the file.
    QCOMPARE(findings.unitsPerMillivolt, 1000.0);
    QCOMPARE(findings.resultText(), QString("VPB Trigeminy, AFib"));
    QCOMPARE(findings.results.first().icon, QString(":/sad"));
    QCOMPARE(findings.field("duration")->value, QString("10s"));
    QCOMPARE(findings.field("hr")->value, QString("75/min"));
    QCOMPARE(viewOf(CheckType::Ecg, "RD70_000000", 2).resultText(), QString("Invalid ECG"));
}

void TestRecordItemView::unitsFollowTheSettings()
{
    // With celsius false, 365 tenths show as 97.7 ℉.
    QCOMPARE(viewOf(CheckType::Thermometer, "K0", 21, 0, false).field("temp")->value, QString("97.7\u2109"));
    const RecordItemView imperial = viewOf(CheckType::Pedometer, "K0", 31, 0, true, false);
    // With metric false, 3.22 km shows as 2.00 mi, 11.34 g as 0.40 oz and 3.5 km/h as 2.2 mi/h.
    QCOMPARE(imperial.field("distance")->value, QString("2.00mi"));
    QCOMPARE(imperial.field("fat")->value, QString("0.40oz"));
    QCOMPARE(imperial.field("speed")->value, QString("2.2mi/h"));
    // The Simplified Chinese edition's ECG item has no bandwidth line.
    QVERIFY(!viewOf(CheckType::Ecg, "K0", 1, 0, true, true, 2).field("bandwidth"));
}

// The labels and the gender go through the installed translation, in every item a builder
// makes, and a language chosen later shows in the items of a new builder.
void TestRecordItemView::labelsAreTranslated()
{
    RecordItemViewBuilder::Settings settings;
    settings.dataDirectory = dir.path();
    const StoredRecord record = stored(CheckType::Pedometer, "K0", 31);
    const ReportUser ann = RecordItemViewBuilder::reportUserFor(*DbSingleton(), record);
    const RecordItemViewBuilder before(settings);
    // Before any translator is installed, the labels are the plain source texts.
    QCOMPARE(before.build(record, 0, ann).field("steps")->label, QString("Steps:"));

    MarkingTranslator marking("RecordItemViewBuilder");
    QVERIFY(QCoreApplication::installTranslator(&marking));
    // This builder is made after the translator is installed. Two builds show every item it makes
    // is translated, not only the first.
    const RecordItemViewBuilder builder(settings);
    for (int i = 0; i < 2; ++i) {
        const Fields fields = fieldsOf(builder.build(record, 0, ann));
        QCOMPARE(fields.value("<Steps:>"), QString("4358"));
        QCOMPARE(fields.value("<Gender:>"), QString("<Female>"));
        // The name is data, not a label, and stays untranslated.
        QCOMPARE(fields.value("<Name:>"), QString("Ann Lee"));
    }
    // genderText also goes through the translation: gender 0 is "Male".
    QCOMPARE(RecordItemViewBuilder::genderText(0), QString("<Male>"));
    QVERIFY(QCoreApplication::removeTranslator(&marking));
    // Once the translator is removed, a new builder shows plain texts again.
    QCOMPARE(RecordItemViewBuilder(settings).build(record, 0, ann).field("gender")->value, QString("Female"));
}

void TestRecordItemView::commandLineShowsTheSameTexts()
{
    // The shared connection is closed before the separate kelvo-cli process reads the same data
    // directory.
    DbSingleton()->closeDatabase();
    QProcess cli;
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli",
              {"--data-dir", dir.path(), "records", "--serial", "K0", "--type", "1", "--json"});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QJsonArray records = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    // Six ECGs of K0. The RD70 recordings are left out by the serial filter.
    QCOMPARE(records.size(), 6);
    QJsonObject first; // minute 1
    for (const QJsonValue &value : records) {
        // Records are picked by their checktime text, so the minute-1 ECG is found wherever the
        // CLI lists it.
        if (value.toObject().value("checktime").toString() == at(1).toText())
            first = value.toObject().value("shown").toObject();
    }
    QCOMPARE(first.value("ST:").toString(), QString("-0.05mV"));
    QCOMPARE(first.value("QT/QTc:").toString(), QString("380/410ms"));
    QCOMPARE(first.value("result").toString(), QString("High Heart Rate,Suspected Premature Beat"));

    // Fahrenheit from config.ini, as the window shows it.
    const QString config = qEnvironmentVariable("XDG_DATA_HOME") + "/KelvoZevuvuz/config.ini";
    QVERIFY(QDir().mkpath(QFileInfo(config).path()));
    QSettings ini(config, QSettings::IniFormat);
    ini.setValue("temp", false);
    ini.sync();
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli",
              {"--data-dir", dir.path(), "records", "--serial", "K0", "--type", "4", "--json"});
    QVERIFY(cli.waitForFinished(30000));
    const QJsonArray temps = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    QCOMPARE(temps.size(), 3);
    QStringList shown;
    for (const QJsonValue &value : temps)
        shown << value.toObject().value("shown").toObject().value("Body temperature:").toString();
    // Only the minute-21 record has a "Body temperature:" label, so the others give empty strings
    // and the check looks for the one match.
    QVERIFY2(shown.contains("97.7\u2109"), qPrintable(shown.join(" | ")));

    // A multi-test record's results, as its item shows them.
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli",
              {"--data-dir", dir.path(), "records", "--serial", "K0", "--type", "16384", "--json"});
    QVERIFY(cli.waitForFinished(30000));
    const QJsonArray multis = QJsonDocument::fromJson(cli.readAllStandardOutput()).array();
    QCOMPARE(multis.size(), 2);
    QStringList results;
    for (const QJsonValue &value : multis)
        results << value.toObject().value("shown").toObject().value("result").toString();
    // "Normal Blood Oxygen" is the oximetry-only record's result. The other multi-test's result
    // has four more parts joined to it.
    QVERIFY2(results.contains("Normal Blood Oxygen"), qPrintable(results.join(" | ")));
}

QTEST_GUILESS_MAIN(TestRecordItemView)
#include "tst_recorditemview.moc"
