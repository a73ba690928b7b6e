/*
 * Runs kelvo-cli as a separate process against a data directory that initTestCase fills and then
 * closes, and checks the CSV, EDF+ and FHIR files it writes, its standard error and its exit
 * codes. Each test goes through run, which starts the binary from KZ_BIN_DIR with --data-dir set
 * to the shared directory and, when a row asks for it, a TZ value for that child only. CSV output
 * is parsed by parseCsv and looked up by header name, so column order matters only where a test
 * checks it. The FHIR test also runs external validators through KZ_NODE and the script named by
 * KZ_FHIR_VALIDATOR.
 */
#include "EdfFileReader.h"
#include "holter/HolterFileBuilder.h"
#include "support/LocalZone.h"
#include "support/RecordFixture.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "support/TypedRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// kelvo-cli export: a record list as CSV (quoting, shown texts beside stored values), a Holter
// recording as EDF+, and the errors.
class TestExportCli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void csvOfUserList();
    void csvOfDeviceTypeList();
    void csvOneQuantityPerColumn_data();
    void csvOneQuantityPerColumn();
    void csvIsoTime_data();
    void csvIsoTime();
    void edfOfHolter();
    void fhirOfDeviceAndUser();
    void errors_data();
    void errors();

private:
    // Returns the child's exit code, or -1 if it did not finish within 60 s; errors gets standard
    // error only on completion, and an empty zone leaves the inherited environment unchanged.
    int run(const QStringList &args, QString *errors = nullptr, const QByteArray &zone = QByteArray()) const;

    QTemporaryDir dir;
};

static const char HolterTime[] = "20240307140509";

int TestExportCli::run(const QStringList &args, QString *errors, const QByteArray &zone) const
{
    QProcess cli;
    // TZ is set only in the child's copy of the environment, so the test process keeps its own
    // zone.
    if (!zone.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TZ", QString::fromLatin1(zone));
        cli.setProcessEnvironment(env);
    }
    // --data-dir comes first so the CLI opens the directory this test filled.
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", QStringList{"--data-dir", dir.path()} + args);
    // waitForFinished also fails when the program never started, so a missing binary gives -1 and
    // leaves errors untouched.
    if (!cli.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(cli.readAllStandardError());
    return cli.exitCode();
}

// RFC 4180 lines of a file: quoted fields may hold commas, doubled quotes and line breaks.
static QVector<QStringList> parseCsv(const QByteArray &bytes)
{
    // Rows are closed only by CRLF outside quotes, so a file ending in CRLF yields all its rows; a
    // lone CR or LF stays inside the field.
    QVector<QStringList> rows;
    const QString text = QString::fromUtf8(bytes);
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one: "Lee, Ann ""Nan"" Zoë" becomes Lee,
            // Ann "Nan" Zoë.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // An opening quote is not kept, and a comma or CRLF inside quotes becomes part of the
            // field.
            quoted = true;
        } else if (c == ',') {
            row << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

static QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so parseCsv returns no rows and the count checks
    // fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Device K0: a user whose name holds a comma and quotes, one whose name would be a spreadsheet
// formula, a pedometer record each; two oximeter records, one not measured; a Holter recording.
void TestExportCli::initTestCase()
{
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    QVERIFY(RecordFixture::storeDevice("K0", 0));
    // One name holds a comma, quotes and a non-ASCII letter; the other starts with "=".
    const User lee = RecordFixture::user("K0", "Lee, Ann \"Nan\" Zoë", "M7", 1, QDate(1950, 2, 3));
    const User formula = RecordFixture::user("K0", "=1+2", "M8", 0, QDate(1960, 1, 1));
    QCOMPARE(db->insertUsers("K0", {lee, formula}), 2);
    PedoRecord pedo;
    pedo.time = RecordFixture::at(1);
    pedo.steps = 4358;
    // Each user gets a record of their own, so a --user export can be told apart from the device
    // list.
    QCOMPARE(insertPedo(db, "K0", lee.userId, {pedo}), 1);
    pedo.time = RecordFixture::at(2);
    pedo.steps = 12;
    QCOMPARE(insertPedo(db, "K0", formula.userId, {pedo}), 1);

    OxiRecord oxi;
    oxi.time = RecordFixture::at(3);
    oxi.spo2 = 97;
    oxi.pr = 72;
    oxi.pi = 12;
    OxiRecord notMeasured = oxi;
    notMeasured.time = RecordFixture::at(4);
    // SpO2 0 marks the value as not measured: the CSV shows "--" and the FHIR bundle leaves out
    // that record's spo2 but keeps its pr.
    notMeasured.spo2 = 0;
    QCOMPARE(insertOxi(db, "K0", {oxi, notMeasured}), 2);

    HolterFileBuilder holter;
    holter.lengthSeconds = 120;
    holter.strips.resize(2);
    // Strip 1's flags come back as the pause annotation at 60 s in edfOfHolter.
    holter.strips[1].flags = 0x4000;
    holter.wave = HolterFileBuilder::packedBeats(2);
    QVERIFY(db->insertHolter("K0", HolterTime, lee, 120));
    QVERIFY(RecordFixture(dir.path()).writeFile("K0", HolterTime, holter.build()));

    // K1: a body and an object temperature, an oximeter and a Daily Check record, whose items
    // share keys but not labels; oximeter records in the hours that Berlin and New York skip.
    QVERIFY(RecordFixture::storeDevice("K1", 0));
    TempRecord body, object;
    body.time = RecordFixture::at(10);
    // Stored in tenths: 366 is shown as 36.6℃, and object's 250 as 25.0℃.
    body.temp = 366;
    object.time = RecordFixture::at(11);
    object.target = 1;
    object.temp = 250;
    QCOMPARE(insertTemp(db, "K1", {body, object}), 2);
    OxiRecord k1 = oxi;
    k1.time = RecordFixture::at(12);
    OxiRecord berlinSkipped = oxi, newYorkSkipped = oxi;
    // Readings inside the local gaps of Berlin and New York, used by csvIsoTime and the Berlin
    // FHIR bundle.
    berlinSkipped.time = DeviceDateTime::fromText("20240331023000");
    newYorkSkipped.time = DeviceDateTime::fromText("20240310023000");
    QCOMPARE(insertOxi(db, "K1", {k1, berlinSkipped, newYorkSkipped}), 3);
    DailyCheckRecord daily;
    daily.time = RecordFixture::at(13);
    daily.spo2 = 96;
    daily.pi = 23;
    // A Daily Check record stored without a user id.
    QCOMPARE(insertDailyCheck(db, "K1", QString(), {daily}), 1);
    // Closed before any test starts the CLI on the same directory.
    DbSingleton()->closeDatabase();
}

void TestExportCli::csvOfUserList()
{
    const QString path = dir.filePath("lee.csv");
    QString errors;
    // --user takes the user id, which is the serial followed by the name, as the userId column
    // shows.
    QCOMPARE(run({"export", "--serial", "K0", "--user", "K0Lee, Ann \"Nan\" Zoë", "--csv", path}, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.contains("\"Lee, Ann \"\"Nan\"\" Zoë\"")); // quoted, quotes doubled, UTF-8
    // The file ends in CRLF, which parseCsv needs to return its last row.
    QVERIFY(bytes.endsWith("\r\n"));

    const QVector<QStringList> rows = parseCsv(bytes);
    QCOMPARE(rows.size(), 3); // the header, the pedometer record and the Holter recording
    const QStringList header = rows[0];
    // Only the leading columns are fixed; the rest are looked up by name.
    QCOMPARE(header.mid(0, 7),
             (QStringList{"flowid", "checktime", "checkType", "typeName", "userId", "Time", "isoTime"}));
    // Equal field counts show that embedded commas, quotes and line breaks were quoted.
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), header.size());
    const QStringList pedo = rows[1];
    QCOMPARE(pedo[header.indexOf("checktime")], RecordFixture::at(1).toText());
    QCOMPARE(pedo[header.indexOf("userId")], QString("K0Lee, Ann \"Nan\" Zoë"));
    QCOMPARE(pedo[header.indexOf("Name")], QString("Lee, Ann \"Nan\" Zoë"));
    QCOMPARE(pedo[header.indexOf("Steps")], QString("4358"));
    // The values.* columns hold the stored value beside the shown text.
    QCOMPARE(pedo[header.indexOf("values.Steps")], QString("4358"));
    QCOMPARE(rows[2][header.indexOf("checktime")], QString(HolterTime));
}

// The oximeter list: the shown texts ("--" for the value not measured) beside the stored
// values; a user name that a spreadsheet would run is written as text.
void TestExportCli::csvOfDeviceTypeList()
{
    const QString path = dir.filePath("oxi.csv");
    QCOMPARE(run({"export", "--serial", "K0", "--type", "2", "--csv", path}), 0);
    const QVector<QStringList> rows = parseCsv(readAll(path));
    QCOMPARE(rows.size(), 3);
    const QStringList header = rows[0];
    const int spo2 = header.indexOf("Blood Oxygen(SpO2)");
    // Greater than 0 because column 0 is flowid.
    QVERIFY(spo2 > 0);
    // Newest first.
    QCOMPARE(rows[1][header.indexOf("checktime")], RecordFixture::at(4).toText());
    QCOMPARE(rows[1][spo2], QString("--"));
    // Stored as 0 and shown as "--".
    QCOMPARE(rows[1][header.indexOf("values.spo2")], QString("0"));
    QCOMPARE(rows[2][spo2], QString("97%"));

    const QString pedometer = dir.filePath("pedo.csv");
    QCOMPARE(run({"export", "--serial", "K0", "--type", "8", "--csv", pedometer}), 0);
    const QVector<QStringList> pedo = parseCsv(readAll(pedometer));
    QCOMPARE(pedo.size(), 3);
    QCOMPARE(pedo[1][pedo[0].indexOf("checktime")], RecordFixture::at(2).toText());
    // The leading apostrophe makes a spreadsheet show the name as text instead of running it.
    QCOMPARE(pedo[1][pedo[0].indexOf("Name")], QString("'=1+2"));
}

void TestExportCli::csvOneQuantityPerColumn_data()
{
    QTest::addColumn<QString>("checktime");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");           // what the column holds on the record's line
    QTest::addColumn<QStringList>("emptyThere"); // the columns of the related quantities, empty there
    const QStringList temperatures{"Body temperature", "Object temperature", "Temperature"};
    const QStringList oxygen{"Blood Oxygen(SpO2)", "SpO2"};
    const QStringList perfusion{"Perfusion Index(PI)", "PI"};
    QTest::newRow("body temperature") << RecordFixture::at(10).toText() << "Body temperature"
                                      << QString::fromUtf8("36.6\u2103") << temperatures;
    QTest::newRow("object temperature") << RecordFixture::at(11).toText() << "Object temperature"
                                        << QString::fromUtf8("25.0\u2103") << temperatures;
    QTest::newRow("oximeter SpO2") << RecordFixture::at(12).toText() << "Blood Oxygen(SpO2)"
                                   << "97%" << oxygen;
    QTest::newRow("oximeter PI") << RecordFixture::at(12).toText() << "Perfusion Index(PI)"
                                 << "1.2" << perfusion;
    QTest::newRow("Daily Check SpO2") << RecordFixture::at(13).toText() << "SpO2"
                                      << "96%" << oxygen;
    QTest::newRow("Daily Check PI") << RecordFixture::at(13).toText() << "PI"
                                    << "2.3" << perfusion;
}

// A column holds one quantity, as its header says: every label the list shows has its own.
void TestExportCli::csvOneQuantityPerColumn()
{
    QFETCH(QString, checktime);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QStringList, emptyThere);
    const QString path = dir.filePath("k1.csv");
    QCOMPARE(run({"export", "--serial", "K1", "--csv", path}), 0);
    const QVector<QStringList> rows = parseCsv(readAll(path));
    QVERIFY(rows.size() > 1);
    const QStringList header = rows[0];
    // Exactly one column carries that label, so body and object temperature never share one.
    QCOMPARE(header.count(column), 1);
    QStringList line;
    for (const QStringList &row : rows) {
        // value() gives an empty string for short rows, so a row without a checktime cannot index
        // past its end.
        if (row.value(header.indexOf("checktime")) == checktime)
            line = row;
    }
    // With no matching row, line is empty and this size check fails.
    QCOMPARE(line.size(), header.size());
    QCOMPARE(line[header.indexOf(column)], text);
    for (const QString &other : emptyThere) {
        // Labels the header lacks are skipped; the row's own column is excluded.
        if (other != column && header.contains(other))
            QVERIFY2(line[header.indexOf(other)].isEmpty(), qPrintable(other));
    }
}

void TestExportCli::csvIsoTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("checktime");
    QTest::addColumn<QString>("isoTime");
    QTest::newRow("Berlin, winter") << LocalZone::berlin() << RecordFixture::at(12).toText()
                                    << "2026-03-04T10:12:00+01:00";
    // A reading in the skipped hour gets the offset in force before the change: +01:00 in Berlin,
    // -05:00 in New York.
    QTest::newRow("Berlin, skipped hour") << LocalZone::berlin() << "20240331023000"
                                          << "2024-03-31T02:30:00+01:00";
    QTest::newRow("New York, summer") << LocalZone::newYork() << "20240331023000"
                                      << "2024-03-31T02:30:00-04:00";
    QTest::newRow("New York, skipped hour") << LocalZone::newYork() << "20240310023000"
                                            << "2024-03-10T02:30:00-05:00";
}

// Beside the shown time, the reading in ISO 8601 with the UTC offset of kelvo-cli's zone.
void TestExportCli::csvIsoTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, checktime);
    QFETCH(QString, isoTime);
    const QString path = dir.filePath("iso.csv");
    QString errors;
    QCOMPARE(run({"export", "--serial", "K1", "--type", "2", "--csv", path}, &errors, zone), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const QVector<QStringList> rows = parseCsv(readAll(path));
    QVERIFY(!rows.isEmpty());
    const QStringList header = rows[0];
    // isoTime must come directly after Time.
    QCOMPARE(header.indexOf("isoTime"), header.indexOf("Time") + 1);
    QStringList line;
    for (const QStringList &row : rows) {
        if (row.value(header.indexOf("checktime")) == checktime)
            line = row;
    }
    QCOMPARE(line.value(header.indexOf("isoTime")), isoTime);
}

void TestExportCli::edfOfHolter()
{
    const QString path = dir.filePath("holter.edf");
    QString errors;
    // --time picks the record by its reading.
    QCOMPARE(run({"export", "--serial", "K0", "--time", HolterTime, "--edf", path}, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    const EdfFileReader edf(path);
    QVERIFY(edf.ok);
    QCOMPARE(edf.header.signalparam[0].smp_in_datarecord, 125);
    QCOMPARE(edf.header.file_duration, 120 * EDFLIB_TIME_DIMENSION);
    QCOMPARE(edf.label(), QString("ECG II"));
    QCOMPARE(edf.textsAt(60), QString("Pause(>3s) : Detected"));
    // The EDF library's patient name field: comma and quotes kept, Zoë turned into Zoe.
    QCOMPARE(QString::fromLatin1(edf.header.patient_name), QString("Lee, Ann \"Nan\" Zoe"));
}

// The device's bundle holds the oximeter's measured values, not the one left unmeasured; a
// user's holds that user's records only. They, and K1's bundle written in Berlin with readings
// in its skipped hour, are valid R4 and keep the vital-signs profile's rules.
void TestExportCli::fhirOfDeviceAndUser()
{
    const QString device = dir.filePath("device.json");
    const QString user = dir.filePath("user.json");
    const QString skipped = dir.filePath("skipped.json");
    QString errors;
    // errors is reused, so later runs in this test are checked by exit code only.
    QCOMPARE(run({"export", "--serial", "K0", "--fhir", device}, &errors), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(run({"export", "--serial", "K0", "--user", "K0=1+2", "--fhir", user}, &errors), 0);
    QCOMPARE(run({"export", "--serial", "K1", "--fhir", skipped}, &errors, LocalZone::berlin()), 0);
    // Written under Berlin, the skipped reading carries +01:00.
    QVERIFY(readAll(skipped).contains("\"2024-03-31T02:30:00+01:00\""));

    const QString schema = qEnvironmentVariable("KZ_FHIR_VALIDATOR");
    // Both the schema check and check-profile.js beside it run over all three bundles, and each
    // must exit 0.
    for (const QString &script : {schema, QFileInfo(schema).path() + "/check-profile.js"}) {
        QProcess validator;
        validator.setProcessChannelMode(QProcess::MergedChannels);
        validator.start(qEnvironmentVariable("KZ_NODE"), {script, device, user, skipped});
        QVERIFY(validator.waitForFinished(60000));
        QVERIFY2(validator.exitCode() == 0, validator.readAll().constData());
    }

    // Collects the value of the first identifier of each Observation entry.
    const auto identifiers = [](const QString &path) {
        QStringList found;
        const QJsonArray entries = QJsonDocument::fromJson(readAll(path)).object().value("entry").toArray();
        for (const QJsonValue &entry : entries) {
            const QJsonObject resource = entry.toObject().value("resource").toObject();
            if (resource.value("resourceType") == "Observation")
                found << resource.value("identifier").toArray().first().toObject().value("value").toString();
        }
        return found;
    };
    const QString measured = "20260304100300K0"; // flowid: time and serial
    const QString unmeasured = "20260304100400K0";
    const QStringList all = identifiers(device);
    QVERIFY(all.contains(measured + "-spo2"));
    // The unmeasured record has no spo2 Observation, but its pr one remains.
    QVERIFY(!all.contains(unmeasured + "-spo2"));
    QVERIFY2(all.contains(unmeasured + "-pr"), qPrintable(all.join(' ')));
    // The user bundle holds only that user's pedometer record from minute 2.
    QCOMPARE(identifiers(user), QStringList{"20260304100200K0-steps"});
}

void TestExportCli::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Never created by any row, as errors checks at its end.
    const QString out = QDir::tempPath() + "/kz-export-never-written";
    // Minute 3 is an oximeter record, so there is no waveform to write as EDF+.
    QTest::newRow("no waveform") << QStringList{"--serial", "K0", "--time", RecordFixture::at(3).toText(), "--edf", out}
                                 << 1 << "has no waveform";
    QTest::newRow("no record") << QStringList{"--serial", "K0", "--time", "20000101000000", "--edf", out} << 1
                               << "no record of K0 at 20000101000000";
    QTest::newRow("no device") << QStringList{"--serial", "NOPE", "--csv", out} << 1 << "no device NOPE";
    // No file can be created under /proc, so this case goes through the write failure.
    QTest::newRow("unwritable") << QStringList{"--serial", "K0", "--csv", "/proc/kz.csv"} << 1
                                << "could not be written";
    // Exit 2 is for usage errors; an EDF export without --time, or two outputs, gets the usage
    // text.
    QTest::newRow("edf without time") << QStringList{"--serial", "K0", "--edf", out} << 2 << "give --serial";
    QTest::newRow("two outputs") << QStringList{"--serial", "K0", "--csv", out, "--fhir", out} << 2 << "give --serial";
    QTest::newRow("unknown type") << QStringList{"--serial", "K0", "--type", "3", "--csv", out} << 2
                                  << "unknown check type";
}

void TestExportCli::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QString errors;
    QCOMPARE(run(QStringList{"export"} + args, &errors), exitCode);
    QVERIFY2(errors.contains(message), qPrintable(errors));
    // A failure with exit 1 writes exactly one line to standard error.
    if (exitCode == 1)
        QCOMPARE(errors.count('\n'), 1);
    // No row, refused or failed, may create the output path.
    QVERIFY(!QFile::exists(QDir::tempPath() + "/kz-export-never-written"));
}

QTEST_GUILESS_MAIN(TestExportCli)
#include "tst_exportcli.moc"
