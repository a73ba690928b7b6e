#include "ExportFolderBuilder.h"
#include "common/config/Config.h"
#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "records/CheckType.h"
#include "sync/ImportModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/mount.h>
#include <sys/stat.h>
#endif

// The import of exported device folders, on folders and record stores made in each test.
class TestImportModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void importsPrefixedFoldersOfEverySource();
    void importTwiceChangesNothing();
    void iniPatient_data();
    void iniPatient();
    void iniPatientFallsBackToTheOwner_data();
    void iniPatientFallsBackToTheOwner();
    void badSerialFolderSkipped_data();
    void badSerialFolderSkipped();
    void nibpNeedsTheMedicalIdFolder();
    void runsOnItsOwnThread();
    void twoUsersInOneSecondClash();
    void whatFailsIsCountedAndSaid_data();
    void whatFailsIsCountedAndSaid();
    void fullDiskCopiesCounted();
    void differingCopyReplacedAndKeptAside();

private:
    QString dataDir() const { return data->path(); }
    QVector<FolderImportResult> import(const QString &sources);
    // Every row of every table with its rowid, which a row written again changes.
    QStringList tableDump() const;
    QStringList fileStates(const QString &folder) const;

    std::unique_ptr<QTemporaryDir> data;
    std::unique_ptr<QTemporaryDir> sources;
};

void TestImportModel::initTestCase()
{
    // The support log where the program names it at start-up: in the configured data directory.
    LogSingleton()->setFile(LogHelper::fileIn(CfgSingleton()->getDataDir()));
}

void TestImportModel::init()
{
    data = std::make_unique<QTemporaryDir>();
    sources = std::make_unique<QTemporaryDir>();
    QVERIFY(data->isValid() && sources->isValid());
    DbSingleton()->setDataDirectory(data->path());
}

QVector<FolderImportResult> TestImportModel::import(const QString &paths)
{
    ImportModel model(*DbSingleton(), paths, dataDir());
    model.onStartImport();
    return model.results();
}

QStringList TestImportModel::tableDump() const
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "dump");
        db.setDatabaseName(dataDir() + "/db_kelvo.db");
        if (db.open()) {
            QStringList tables;
            QSqlQuery list("select name from sqlite_master where type = 'table' order by name", db);
            while (list.next())
                tables << list.value(0).toString();
            for (const QString &table : tables) {
                QSqlQuery query(QStringLiteral("select rowid, * from \"%1\" order by rowid").arg(table), db);
                while (query.next()) {
                    QStringList values{table};
                    for (int i = 0; i < query.record().count(); ++i)
                        values << query.value(i).toString();
                    rows << values.join('|');
                }
            }
        }
    }
    QSqlDatabase::removeDatabase("dump");
    return rows;
}

QStringList TestImportModel::fileStates(const QString &folder) const
{
    QStringList states;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        states << QStringLiteral("%1 %2 %3")
                      .arg(file.fileName())
                      .arg(file.size())
                      .arg(file.lastModified().toMSecsSinceEpoch());
    return states;
}

void TestImportModel::importsPrefixedFoldersOfEverySource()
{
    const QString first = sources->filePath("first");
    const QString second = sources->filePath("second");
    ExportFolderBuilder a(first, "Kelvo_A", "SNA0001");
    a.ecg({0, 1});
    ExportFolderBuilder b(second, "Kelvo_B", "SNB0001");
    b.list("Daily Check/1dlc.dat", QVector<DailyCheckRecord>{{ExportFolderBuilder::at(5)}});
    b.list("Thermometer/tmp.dat", QVector<TempRecord>{{ExportFolderBuilder::at(6)}, {ExportFolderBuilder::at(7)}});
    b.list("SpO2 with TEMP/tmp.dat", QVector<TempRecord>{{ExportFolderBuilder::at(8)}});
    ExportFolderBuilder lower(second, "kelvo_C", "SNC0001");
    lower.ecg({2});
    ExportFolderBuilder unprefixed(second, "C_Kelvo", "SND0001");
    unprefixed.ecg({3});

    // "/" as the separator, the two folders joined by ";" (and an empty part).
    const QVector<FolderImportResult> results = import(first + ";" + second + ";");
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(0).serialNumber, QString("SNA0001"));
    QCOMPARE(results.at(0).report.recordsByType.value(CheckType::Ecg), 2);
    // Two records and their voice and ".o" files.
    QCOMPARE(results.at(0).filesCopied, 6);
    QCOMPARE(results.at(1).report.recordsByType.value(CheckType::DailyCheck), 1);
    QCOMPARE(results.at(1).report.recordsByType.value(CheckType::Thermometer), 3);
    QCOMPARE(DbSingleton()->recordCount("SNA0001", CheckType::Ecg), 2);
    QCOMPARE(DbSingleton()->recordCount("SNB0001", CheckType::Thermometer), 3);
    QVERIFY(!DbSingleton()->isDeviceExist("SNC0001"));
    QVERIFY(!DbSingleton()->isDeviceExist("SND0001"));
    const QString t = ExportFolderBuilder::at(0).toText();
    for (const QString &name : {t, t + ".wav", t + ".o"}) {
        QFile copy(dataDir() + "/SNA0001/" + name);
        QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(copy.readAll(), "detail " + name.toLatin1());
    }
}

void TestImportModel::importTwiceChangesNothing()
{
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    a.ecg({0, 1});
    a.ini("ECG", 0, "Name=Ann Lee\nRemark=first##second\nGender=Female\n");
    a.list("Pedometer/1ped.dat", QVector<PedoRecord>{{ExportFolderBuilder::at(9)}});
    const QVector<FolderImportResult> first = import(sources->path());
    QCOMPARE(first.size(), 1);
    QVERIFY2(first.at(0).error.isEmpty(), qPrintable(first.at(0).error));
    const QStringList rows = tableDump();
    const QStringList files = fileStates(dataDir() + "/SNA0001");
    QVERIFY(rows.size() > 5);
    QCOMPARE(files.size(), 6);

    const QVector<FolderImportResult> second = import(sources->path());
    QCOMPARE(second.at(0).filesCopied, 0);
    QCOMPARE(second.at(0).report.counts.added + second.at(0).report.counts.changed, 0);
    QCOMPARE(tableDump(), rows);
    QCOMPARE(fileStates(dataDir() + "/SNA0001"), files);
}

void TestImportModel::iniPatient_data()
{
    QTest::addColumn<QByteArray>("baseInfo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex");
    QTest::addColumn<QDate>("birthday");
    QTest::addColumn<QString>("remark");

    QTest::newRow("remark first##second on two lines, Female")
        << QByteArray("Name=Ann\nBirth=1970/05/06\nRemark=first##second\nGender=Female\n") << "Ann" << 1
        << QDate(1970, 5, 6) << "first\r\nsecond";
    QTest::newRow("Male gives 0") << QByteArray("Name=Bo\nGender=Male\n") << "Bo" << 0 << QDate() << "";
    // Not carried is unknown (-1), not Male.
    QTest::newRow("no Gender is unknown") << QByteArray("Name=Cy\n") << "Cy" << -1 << QDate() << "";
    QTest::newRow("an unreadable Gender is unknown")
        << QByteArray("Name=Di\nGender=?\n") << "Di" << -1 << QDate() << "";
    QTest::newRow("quotes and SQL stored as text")
        << QByteArray("Name=O'Brien\"); drop table tb_device;--\nRemark=a, b; c\n")
        << "O'Brien\"); drop table tb_device;--" << -1 << QDate() << "a, b; c";
}

void TestImportModel::iniPatient()
{
    QFETCH(QByteArray, baseInfo);
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    a.ecg({0});
    a.ini("ECG", 0, baseInfo);
    QCOMPARE(import(sources->path()).size(), 1);
    ReportUser user;
    QVERIFY(DbSingleton()->queryReportUser(ExportFolderBuilder::at(0).toText() + "SNA0001", &user));
    QTEST(user.name, "name");
    QTEST(user.sex, "sex");
    QTEST(user.birthday, "birthday");
    QTEST(user.remarks, "remark");
    QVERIFY(DbSingleton()->isDeviceExist("SNA0001"));
}

// A Daily Check ".ini" carries the remark alone, a Spot Check's name, gender and remark: every
// other detail is the list owner's (Ann: female, born 1960; Bo: female, born 1961).
void TestImportModel::iniPatientFallsBackToTheOwner_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("baseInfo");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QDate>("birthday");
    QTest::addColumn<QString>("remark");
    QTest::newRow("daily check: remark") << int(CheckType::DailyCheck) << "Daily Check/1dlc.dat"
                                         << QByteArray("Remark=chest pain\n") << "Ann"
                                         << "Female" << QDate(1960, 4, 5) << "chest pain";
    QTest::newRow("spot check: name and remark")
        << int(CheckType::SpotCheck) << "Spot Check/1spc.dat" << QByteArray("Name=Bo Ray\nRemark=dizzy\n") << "Bo Ray"
        << "Female" << QDate(1961, 7, 8) << "dizzy";
    QTest::newRow("spot check: gender typed")
        << int(CheckType::SpotCheck) << "Spot Check/1spc.dat" << QByteArray("Gender=Male\n") << "Bo"
        << "Male" << QDate(1961, 7, 8) << "";
}

void TestImportModel::iniPatientFallsBackToTheOwner()
{
    QFETCH(int, checkType);
    QFETCH(QString, list);
    QFETCH(QByteArray, baseInfo);
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    UserRecord ann;
    ann.id = 1;
    ann.name = "Ann";
    ann.sex = 1;
    ann.birthYear = 1960;
    ann.birthMonth = 4;
    ann.birthDay = 5;
    QVERIFY(a.write("usr.dat", UserRecord::writeList({ann})));
    XUserRecord bo;
    bo.id = 1;
    bo.medicalId = "M01";
    bo.name = "Bo";
    bo.sex = 2; // female in the device's coding
    bo.birthYear = 1961;
    bo.birthMonth = 7;
    bo.birthDay = 8;
    QVERIFY(a.write("xusr.dat", XUserRecord::writeList({bo})));
    if (checkType == CheckType::DailyCheck)
        a.list(list, QVector<DailyCheckRecord>{{ExportFolderBuilder::at(5)}});
    else
        a.list(list, QVector<SpotCheckRecord>{{ExportFolderBuilder::at(5)}});
    a.ini(QFileInfo(list).path(), 5, baseInfo);
    QCOMPARE(import(sources->path()).size(), 1);
    const QVector<StoredRecord> records = DbSingleton()->queryRecords(checkType, "SNA0001");
    QCOMPARE(records.size(), 1);
    const ReportUser user = RecordItemViewBuilder::reportUserFor(*DbSingleton(), records.first());
    QTEST(user.name, "name");
    QTEST(RecordItemViewBuilder::genderText(user), "gender");
    QTEST(user.birthday, "birthday");
    QTEST(user.remarks, "remark");
}

void TestImportModel::badSerialFolderSkipped_data()
{
    QTest::addColumn<QString>("serial");
    QTest::newRow("climbs out of the data directory") << "../kzevil";
    QTest::newRow("names a staging folder") << "sync_ABC123";
    QTest::newRow("names the download folder of another monitor") << "temp_SNG0001";
}

void TestImportModel::badSerialFolderSkipped()
{
    QFETCH(QString, serial);
    ExportFolderBuilder bad(sources->path(), "Kelvo_Bad", serial);
    bad.ecg({0});
    ExportFolderBuilder good(sources->path(), "Kelvo_Good", "SNG0001");
    good.ecg({1});
    const QVector<FolderImportResult> results = import(sources->path());
    QCOMPARE(results.size(), 2);
    QVERIFY(!results.at(0).read);
    QVERIFY(results.at(0).error.contains("not acceptable"));
    QVERIFY(results.at(1).read);
    QCOMPARE(DbSingleton()->recordCount("SNG0001", CheckType::Ecg), 1);
    QVERIFY(!DbSingleton()->isDeviceExist(serial));
    QVERIFY(!QFileInfo::exists(QFileInfo(dataDir()).path() + "/kzevil"));
    QVERIFY(!QFileInfo::exists(dataDir() + "/" + serial));
    // The log lies where the test named it, in the data directory of the configuration.
    QFile log(CfgSingleton()->getDataDir() + "/KelvoZevuvuz.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("not acceptable"));
}

void TestImportModel::nibpNeedsTheMedicalIdFolder()
{
    ExportFolderBuilder with(sources->path(), "Kelvo_A", "SNA0001");
    with.list("NIBP/M01/1nibp.dat", QVector<NibpRecord>{{ExportFolderBuilder::at(0)}});
    ExportFolderBuilder without(sources->path(), "Kelvo_B", "SNB0001");
    without.list("NIBP/1nibp.dat", QVector<NibpRecord>{{ExportFolderBuilder::at(1)}});
    import(sources->path());
    QCOMPARE(DbSingleton()->recordCount("SNA0001", CheckType::NibpUser), 1);
    QCOMPARE(DbSingleton()->recordCount("SNB0001", CheckType::NibpUser), 0);
}

void TestImportModel::runsOnItsOwnThread()
{
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    a.ecg({0, 1, 2});
    // As the data-directory dialog runs it: a worker object on a thread, started by a queued
    // signal, the thread ended normally once the import has finished.
    QThread thread;
    auto *model = new ImportModel(*DbSingleton(), sources->path() + ";" + sources->filePath("missing"), dataDir());
    model->moveToThread(&thread);
    connect(&thread, &QThread::finished, model, &QObject::deleteLater);
    QSignalSpy progress(model, &ImportModel::progress);
    QSignalSpy finished(model, &ImportModel::importFinished);
    // Direct: a queued quit could wait behind the spy's own wake-up, and the main thread is
    // blocked in wait() by then.
    connect(model, &ImportModel::importFinished, &thread, &QThread::quit, Qt::DirectConnection);
    thread.start();
    QMetaObject::invokeMethod(model, &ImportModel::onStartImport, Qt::QueuedConnection);
    QVERIFY(finished.wait(60000));
    // The quit reaches the thread through this thread's event loop (a queued call): wait with it
    // running, not blocked in QThread::wait() before the call is delivered.
    QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 60000);
    QVERIFY(thread.wait(60000));
    QCOMPARE(progress.size(), 1);
    QCOMPARE(progress.first().at(0).toInt(), 1);
    QCOMPARE(DbSingleton()->recordCount("SNA0001", CheckType::Ecg), 3);
}

// Two users' Daily Checks of the same second with the same values: the second is another
// record, refused and said, never counted as stored under the first user.
void TestImportModel::twoUsersInOneSecondClash()
{
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    UserRecord ann;
    ann.id = 1;
    ann.name = "Ann";
    UserRecord bob;
    bob.id = 2;
    bob.name = "Bob";
    QVERIFY(a.write("usr.dat", UserRecord::writeList({ann, bob})));
    DailyCheckRecord check;
    check.time = ExportFolderBuilder::at(3);
    check.hr = 71;
    a.list("Daily Check/1dlc.dat", QVector<DailyCheckRecord>{check});
    a.list("Daily Check/2dlc.dat", QVector<DailyCheckRecord>{check});
    const QVector<FolderImportResult> results = import(sources->path());
    QCOMPARE(results.size(), 1);
    QVERIFY(results.at(0).read);
    QVERIFY2(results.at(0).error.contains("could not be stored"), qPrintable(results.at(0).error));
    QCOMPARE(results.at(0).report.counts.added, 1);
    QCOMPARE(results.at(0).report.counts.unchanged, 0);
    QCOMPARE(DbSingleton()->queryRecords(CheckType::DailyCheck, "SNA0001", "SNA0001Ann").size(), 1);
    QCOMPARE(DbSingleton()->queryRecords(CheckType::DailyCheck, "SNA0001", "SNA0001Bob").size(), 0);
    // A rerun says it again.
    QVERIFY(!import(sources->path()).at(0).error.isEmpty());
}

namespace {

enum Damage
{
    UserListCut,
    XUserListCut,
    DeviceFileFifo,
    DetailFifo,
    DetailLinksToDevZero,
    VoiceLinksOutOfTheFolder,
    NameNotUtf8,
    FolderLinksOut,
    DeviceFileLinksOut,
    UserListLinksOut,
    XUserListLinksOut,
    ListLinksOut,
    ListLinksInside,
    IniFifo,
    IniLinksOut,
};

} // namespace

void TestImportModel::whatFailsIsCountedAndSaid_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("notCopied");
    QTest::addColumn<int>("dailyChecks"); // stored for the usr.dat user
    QTest::addColumn<int>("spotChecks");  // stored for the xusr.dat user

    QTest::newRow("usr.dat cut to 7 bytes") << int(UserListCut) << "usr.dat is damaged" << 0 << 0 << 1;
    QTest::newRow("xusr.dat ends with half a user") << int(XUserListCut) << "xusr.dat is damaged" << 0 << 1 << 1;
    QTest::newRow("devi.dat a FIFO") << int(DeviceFileFifo) << "not a regular file" << 0 << 0 << 0;
    QTest::newRow("a detail file a FIFO") << int(DetailFifo) << "not a regular file" << 1 << 1 << 1;
    QTest::newRow("a detail file a link to /dev/zero")
        << int(DetailLinksToDevZero) << "links out of its folder" << 1 << 1 << 1;
    QTest::newRow("a voice file a link out of the folder")
        << int(VoiceLinksOutOfTheFolder) << "links out of its folder" << 1 << 1 << 1;
    QTest::newRow("a Kelvo_ folder name not valid UTF-8") << int(NameNotUtf8) << "not valid UTF-8" << 0 << 0 << 0;
    QTest::newRow("a Kelvo_ link to a folder elsewhere") << int(FolderLinksOut) << "links out of" << 0 << 0 << 0;
    QTest::newRow("devi.dat a link out of the folder")
        << int(DeviceFileLinksOut) << "devi.dat links out of its folder" << 0 << 0 << 0;
    QTest::newRow("usr.dat a link out of the folder")
        << int(UserListLinksOut) << "usr.dat links out of its folder" << 0 << 0 << 1;
    QTest::newRow("xusr.dat a link out of the folder")
        << int(XUserListLinksOut) << "xusr.dat links out of its folder" << 0 << 1 << 0;
    QTest::newRow("a list a link out of the folder")
        << int(ListLinksOut) << "1dlc.dat links out of its folder" << 0 << 0 << 1;
    // Nothing fails: a link to another file of the folder is read as that file.
    QTest::newRow("a list a link to a file of the folder") << int(ListLinksInside) << "" << 0 << 1 << 1;
    QTest::newRow("an .ini a FIFO") << int(IniFifo) << ".ini is not a regular file" << 0 << 1 << 1;
    QTest::newRow("an .ini a link out of the folder")
        << int(IniLinksOut) << ".ini links out of its folder" << 0 << 1 << 1;
}

// Each failure of an import is counted and said in the folder's result (kelvo-cli and the
// dialog then exit 1 or show a box); none hangs, none passes in silence.
void TestImportModel::whatFailsIsCountedAndSaid()
{
#ifndef Q_OS_UNIX
    QSKIP("FIFOs, links and raw file names need a Unix file system");
#else
    QFETCH(int, damage);
    QFETCH(QString, said);
    QFETCH(int, notCopied);
    QFETCH(int, dailyChecks);
    QFETCH(int, spotChecks);
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    XUserRecord second;
    second.id = 2;
    second.medicalId = "M02";
    second.name = "Cy";
    XUserRecord first;
    first.id = 1;
    first.medicalId = "M01";
    first.name = "Bo";
    QVERIFY(a.write("xusr.dat", XUserRecord::writeList({first, second})));
    DailyCheckRecord check;
    check.time = ExportFolderBuilder::at(1);
    a.list("Daily Check/1dlc.dat", QVector<DailyCheckRecord>{check});
    SpotCheckRecord spot;
    spot.time = ExportFolderBuilder::at(2);
    a.list("Spot Check/1spc.dat", QVector<SpotCheckRecord>{spot});
    a.ecg({0});
    const QString ecgFile = a.folder + "/ECG/" + ExportFolderBuilder::at(0).toText();
    const QByteArray secret = "-----BEGIN PRIVATE KEY-----";
    QTemporaryDir elsewhere;
    switch (damage) {
    case UserListCut:
        QVERIFY(QFile::resize(a.folder + "/usr.dat", 7));
        break;
    case XUserListCut:
        QVERIFY(QFile::resize(a.folder + "/xusr.dat", XUserRecord::Size + 30));
        break;
    case DeviceFileFifo:
        QVERIFY(QFile::remove(a.folder + "/devi.dat"));
        QCOMPARE(::mkfifo(QFile::encodeName(a.folder + "/devi.dat").constData(), 0600), 0);
        break;
    case DetailFifo:
        QVERIFY(QFile::remove(ecgFile));
        QCOMPARE(::mkfifo(QFile::encodeName(ecgFile).constData(), 0600), 0);
        break;
    case DetailLinksToDevZero:
        QVERIFY(QFile::remove(ecgFile));
        QVERIFY(QFile::link("/dev/zero", ecgFile));
        break;
    case VoiceLinksOutOfTheFolder: {
        QFile key(elsewhere.filePath("id_key"));
        QVERIFY(key.open(QIODevice::WriteOnly) && key.write(secret) == secret.size());
        key.close();
        QVERIFY(QFile::remove(ecgFile + ".wav"));
        QVERIFY(QFile::link(key.fileName(), ecgFile + ".wav"));
        break;
    }
    case FolderLinksOut: {
        const QString moved = elsewhere.filePath("Kelvo_A");
        QVERIFY(QDir().rename(a.folder, moved));
        QVERIFY(QFile::link(moved, a.folder));
        break;
    }
    case NameNotUtf8: {
        const QByteArray raw = QFile::encodeName(sources->path()) + "/Kelvo_\xff\xfe";
        QCOMPARE(::rename(QFile::encodeName(a.folder).constData(), raw.constData()), 0);
        break;
    }
    case DeviceFileLinksOut:
    case UserListLinksOut:
    case XUserListLinksOut:
    case ListLinksOut: {
        // The file itself, moved out of the folder and linked back in.
        const QString name = damage == DeviceFileLinksOut  ? "devi.dat"
                             : damage == UserListLinksOut  ? "usr.dat"
                             : damage == XUserListLinksOut ? "xusr.dat"
                                                           : "Daily Check/1dlc.dat";
        const QString moved = elsewhere.filePath(QFileInfo(name).fileName());
        QVERIFY(QFile::rename(a.folder + "/" + name, moved));
        QVERIFY(QFile::link(moved, a.folder + "/" + name));
        break;
    }
    case ListLinksInside:
        QVERIFY(QDir(a.folder).mkdir("kept"));
        QVERIFY(QFile::rename(a.folder + "/Daily Check/1dlc.dat", a.folder + "/kept/1dlc.dat"));
        QVERIFY(QFile::link("../kept/1dlc.dat", a.folder + "/Daily Check/1dlc.dat"));
        break;
    case IniFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(ecgFile + ".ini").constData(), 0600), 0);
        break;
    case IniLinksOut: {
        QFile ini(elsewhere.filePath("patient.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write("[BASEINFO]\nName=Eve\n") > 0);
        ini.close();
        QVERIFY(QFile::link(ini.fileName(), ecgFile + ".ini"));
        break;
    }
    }

    const QVector<FolderImportResult> results = import(sources->path());
    QCOMPARE(results.size(), 1);
    const FolderImportResult &result = results.first();
    QVERIFY2(said.isEmpty() ? result.error.isEmpty() : result.error.contains(said), qPrintable(result.error));
    QCOMPARE(result.filesFailed, notCopied);
    QCOMPARE(DbSingleton()->recordCount("SNA0001", CheckType::DailyCheck), dailyChecks);
    QCOMPARE(DbSingleton()->recordCount("SNA0001", CheckType::SpotCheck), spotChecks);
    // Nothing that came through a link out of the folder lies in the data directory.
    QFile voice(dataDir() + "/SNA0001/" + ExportFolderBuilder::at(0).toText() + ".wav");
    if (voice.open(QIODevice::ReadOnly))
        QVERIFY(!voice.readAll().contains(secret));
    QVERIFY(!DbSingleton()->queryReportUser(ExportFolderBuilder::at(0).toText() + "SNA0001", nullptr));
#endif
}

// Waveforms that do not fit on the disk are counted and said, and again on a rerun, where
// none of them lies half written under its name.
void TestImportModel::fullDiskCopiesCounted()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a small tmpfs");
#else
    QTemporaryDir small;
    if (::mount("tmpfs", QFile::encodeName(small.path()).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP("a small tmpfs cannot be mounted here (needs root); the full disk is not tried");
    struct Unmount
    {
        QString path;
        ~Unmount()
        {
            DbSingleton()->closeDatabase();
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
        }
    } unmount{small.path()};
    DbSingleton()->setDataDirectory(small.path());
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    a.ecg({0, 1, 2, 3});
    for (int n = 0; n < 4; ++n)
        QVERIFY(a.write("ECG/" + ExportFolderBuilder::at(n).toText(), QByteArray(400 * 1024, char('0' + n))));
    for (int run = 0; run < 2; ++run) {
        ImportModel model(*DbSingleton(), sources->path(), small.path());
        model.onStartImport();
        const FolderImportResult result = model.results().first();
        QVERIFY(result.filesFailed > 0);
        QVERIFY2(result.error.contains("could not be copied"), qPrintable(result.error));
        QVERIFY(!model.allDone());
        for (int n = 0; n < 4; ++n) {
            QFile placed(small.path() + "/SNA0001/" + ExportFolderBuilder::at(n).toText());
            if (placed.exists())
                QCOMPARE(placed.size(), qint64(400 * 1024));
        }
    }
#endif
}

// A copy placed before that differs from the folder's (cut, damaged) is replaced on the next
// import; the old one is kept aside, and the same file is left as it is.
void TestImportModel::differingCopyReplacedAndKeptAside()
{
    ExportFolderBuilder a(sources->path(), "Kelvo_A", "SNA0001");
    a.ecg({0});
    const QString t = ExportFolderBuilder::at(0).toText();
    QVERIFY(import(sources->path()).at(0).error.isEmpty());
    const QString placed = dataDir() + "/SNA0001/" + t;
    QVERIFY(QFile::resize(placed, 3));
    {
        // Same size, other bytes.
        QFile voice(dataDir() + "/SNA0001/" + t + ".wav");
        QVERIFY(voice.open(QIODevice::ReadWrite));
        voice.write("X");
    }
    const FolderImportResult again = import(sources->path()).at(0);
    QVERIFY2(again.error.isEmpty(), qPrintable(again.error));
    QCOMPARE(again.filesCopied, 2);
    for (const QString &name : {t, t + ".wav"}) {
        QFile file(dataDir() + "/SNA0001/" + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "detail " + name.toLatin1());
    }
    QFile old(placed + ".old");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("det"));
    QVERIFY(QFileInfo::exists(dataDir() + "/SNA0001/" + t + ".wav.old"));
    QCOMPARE(import(sources->path()).at(0).filesCopied, 0);
}

QTEST_GUILESS_MAIN(TestImportModel)
#include "tst_importmodel.moc"
