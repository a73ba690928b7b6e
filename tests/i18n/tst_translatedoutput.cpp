// kelvo-cli in the language config.ini sets, as the window shows it: the "shown" labels of
// records --json and the CSV headers in German, and the first page of the Holter report in each
// language, read back with pdftotext. The expected words are the fixed terms every translation
// uses.
#include "common/Constants.h"
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "holter/HolterFileBuilder.h"
#include "support/RecordFixture.h"
#include "support/TypedRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestTranslatedOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Starts the tool with --data-dir set to the temporary directory ahead of args. It returns
    // only the tool's standard output and writes the exit status into exitCode.
    QByteArray run(const QStringList &args, int *exitCode) const;
    static void setLanguage(int code);

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownInGerman_data();
    void shownInGerman();
    void holterReportPage_data();
    void holterReportPage();
};

namespace {
// Used three ways: as the Holter row's time in the database, as the name of the recording file
// under TR0001, and as --time for the holter command. The reports' expected dates, such as Mar 7,
// 2024 in the English row, come from its first eight digits.
const char HolterTime[] = "20240307140509";
}

QByteArray TestTranslatedOutput::run(const QStringList &args, int *exitCode) const
{
    QProcess cli;
    cli.start(qEnvironmentVariable("KZ_BIN_DIR") + "/kelvo-cli", QStringList{"--data-dir", dir.path()} + args);
    *exitCode = cli.waitForFinished(60000) ? cli.exitCode() : -100;
    return cli.readAllStandardOutput();
}

// config.ini as the settings dialog leaves it.
void TestTranslatedOutput::setLanguage(int code)
{
    CfgSingleton()->setLanguage(code);
    CfgSingleton()->setFirstStart(false);
    // On a failed save, QVERIFY returns only from this helper. The calling test is still marked
    // failed but keeps running.
    QVERIFY(CfgSingleton()->saveConfig());
}

// TR0001 (model 0): an ECG, an oximeter, a thermometer and a pedometer record, a Daily Check and
// a glucose record; a Holter recording of a female patient.
void TestTranslatedOutput::initTestCase()
{
    QVERIFY(dir.isValid());
    // config.ini where kelvo-cli reads it.
    QCoreApplication::setApplicationName(QString::fromLatin1(kz::ApplicationName));
    // Config and database both point at the temporary directory, the same path run() passes as
    // --data-dir. This lets the tool find this config.ini, this database and the recording file.
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    DbOperator *db = DbSingleton();
    QVERIFY(RecordFixture::storeDevice("TR0001", 0));
    const User ann = RecordFixture::user("TR0001", "Ann Lee", "M7", 1, QDate(1950, 2, 3)); // female
    // Each insert is compared with the count of rows it was given, so a refused or duplicate row
    // stops the setup here.
    QCOMPARE(db->insertUsers("TR0001", {ann}), 1);
    EcgRecord ecg;
    ecg.time = RecordFixture::at(1);
    QCOMPARE(db->insertEcg("TR0001", {ecg}), 1);
    OxiRecord oxi;
    oxi.time = RecordFixture::at(2);
    oxi.spo2 = 97;
    oxi.pr = 72;
    QCOMPARE(insertOxi(db, "TR0001", {oxi}), 1);
    TempRecord temp;
    temp.time = RecordFixture::at(3);
    temp.temp = 365;
    QCOMPARE(insertTemp(db, "TR0001", {temp}), 1);
    PedoRecord pedo;
    pedo.time = RecordFixture::at(4);
    pedo.steps = 4358;
    // The pedometer insert is the only one here that also takes the user's id.
    QCOMPARE(insertPedo(db, "TR0001", ann.userId, {pedo}), 1);
    GlucoseRecord glucose;
    glucose.time = RecordFixture::at(5);
    glucose.glucose = 55;
    QCOMPARE(insertGlucose(db, "TR0001", {glucose}), 1);

    // 600 seconds are 10 minutes, the count used below for both the strips and the packed wave
    // minutes.
    QVERIFY(db->insertHolter("TR0001", HolterTime, ann, 600));
    HolterFileBuilder file;
    file.lengthSeconds = 600;
    file.strips.resize(10);
    file.wave = HolterFileBuilder::packedMinutes(10);
    QVERIFY(QDir().mkpath(dir.filePath("TR0001")));
    // The recording lies at <data dir>/TR0001/<HolterTime>, inside the folder mkpath just made.
    QFile out(dir.filePath(QStringLiteral("TR0001/") + HolterTime));
    QVERIFY(out.open(QIODevice::WriteOnly));
    const QByteArray bytes = file.build();
    // Comparing the written count with the built size catches a short write before the report test
    // reads the file.
    QCOMPARE(out.write(bytes), qint64(bytes.size()));
    out.close();
    // The database is closed before any test slot runs, so the tool processes open it on their
    // own.
    db->closeDatabase();
}

void TestTranslatedOutput::cleanupTestCase()
{
    // Leaves config.ini with language 1, the code the English row of holterReportPage uses.
    setLanguage(1);
}

void TestTranslatedOutput::shownInGerman_data()
{
    // The number goes to --type as it stands, and each row selects one of the record kinds made in
    // initTestCase.
    QTest::addColumn<int>("checkType");
    // Labels keep the trailing colon the JSON shows; the CSV check chops it off.
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("ECG") << 1 << QStringList{"HF:"};
    QTest::newRow("oximeter") << 2 << QStringList{"Blutsauerstoff(SpO2):", "Pulsfrequenz(PF):", "Perfusionsindex(PI):"};
    QTest::newRow("thermometer") << 4 << QStringList{QString::fromUtf8("K\u00f6rpertemperatur:")};
    QTest::newRow("pedometer") << 8 << QStringList{"Schritte:"};
    QTest::newRow("glucose") << 8192 << QStringList{"Blutzucker:"};
}

// The labels of each record in German, in records --json and as the CSV export's headers
// (without the colon); the keys of the listing itself stay as they are.
void TestTranslatedOutput::shownInGerman()
{
    QFETCH(int, checkType);
    QFETCH(QStringList, labels);
    // 4 is the code the German row of holterReportPage also uses. It is written before both runs
    // of the row.
    setLanguage(4);
    int code = -1;
    const QByteArray out =
        run({"records", "--serial", "TR0001", "--type", QString::number(checkType), "--json"}, &code);
    QCOMPARE(code, 0);
    const QJsonArray list = QJsonDocument::fromJson(out).array();
    // The fixture holds one record of each kind, so exactly one entry is expected. Output that is
    // not a JSON array parses to an empty array and fails here.
    QCOMPARE(list.size(), 1);
    const QJsonObject record = list.first().toObject();
    // These listing keys stay English in every language. Only the keys inside shown are
    // translated, apart from result, checked next.
    QVERIFY(record.contains("shown") && record.contains("values") && record.contains("typeName"));
    const QJsonObject shown = record["shown"].toObject();
    QVERIFY(shown.contains("result"));
    for (const QString &label : labels)
        QVERIFY2(shown.contains(label), qPrintable(label + " not in " + shown.keys().join(", ")));

    const QString csv = dir.filePath(QStringLiteral("list-%1.csv").arg(checkType));
    // This run's exit status overwrites the one from the records run in code.
    run({"export", "--serial", "TR0001", "--type", QString::number(checkType), "--csv", csv}, &code);
    QCOMPARE(code, 0);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first line is read, and trimmed drops its line ending so the last column compares
    // whole.
    const QString header = QString::fromUtf8(file.readLine()).trimmed();
    // The leading columns keep fixed English names whatever the language.
    QVERIFY(header.startsWith("flowid,checktime,checkType,typeName,userId,"));
    for (QString label : labels) {
        // Drops the colon: "Schritte:" becomes the expected header "Schritte".
        label.chop(1);
        // Splitting on commas requires a whole column name, so a label found only inside a longer
        // header does not count.
        QVERIFY2(header.split(',').contains(label), qPrintable(label + " not in " + header));
    }
}

void TestTranslatedOutput::holterReportPage_data()
{
    // language is the config code. words lists what pdftotext must find on page 1 in that
    // language.
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("English") << 1 << QStringList{"Holter ECG Report", "Patient Name:", "Date of Birth:",
                                                 "Gender:",           "Female",        "Mar 7, 2024"};
    QTest::newRow("French") << 3 << QStringList{QString::fromUtf8("Rapport ECG Holter"),
                                                "Nom du patient :",
                                                "Date de naissance :",
                                                "Sexe :",
                                                "Femme",
                                                "7 mars 2024"};
    QTest::newRow("German") << 4 << QStringList{"Holter-EKG-Bericht", "Patientenname:",
                                                "Geburtsdatum:",      "Geschlecht:",
                                                "Weiblich",           QString::fromUtf8("7. M\u00e4rz 2024")};
    QTest::newRow("Italian") << 5
                             << QStringList{
                                    "Referto ECG Holter", "Nome del paziente:", "Data di nascita:", "Sesso:", "Femmina",
                                    "7 mar 2024"};
    QTest::newRow("Spanish")
        << 6
        << QStringList{
               "Informe de ECG Holter", "Nombre del paciente:", "Fecha de nacimiento:", "Sexo:", "Mujer", "7 mar 2024"};
}

// The first page of the Holter report: its title, the patient's labels, the gender and the
// recording's date in the language's own order.
void TestTranslatedOutput::holterReportPage()
{
    QFETCH(int, language);
    QFETCH(QStringList, words);
    setLanguage(language);
    // One PDF per language, so rows do not overwrite each other's file.
    const QString pdf = dir.filePath(QStringLiteral("holter-%1.pdf").arg(language));
    int code = -1;
    run({"holter", "--serial", "TR0001", "--time", HolterTime, "--pdf", pdf}, &code);
    QCOMPARE(code, 0);
    QProcess text;
    // -f 1 -l 1 limits extraction to the first page, and "-" sends the text to standard output.
    text.start("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    // If pdftotext cannot be started, waitForFinished returns false and this row fails.
    QVERIFY(text.waitForFinished(30000));
    const QString page = QString::fromUtf8(text.readAllStandardOutput());
    // On a miss, the message prints the whole extracted page.
    for (const QString &word : words)
        QVERIFY2(page.contains(word), qPrintable(word + " not on the page:\n" + page));
}

QTEST_GUILESS_MAIN(TestTranslatedOutput)
#include "tst_translatedoutput.moc"
