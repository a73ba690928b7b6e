#include "SyncTestRig.h"

#include "common/Constants.h"
#include "records/DeviceInfo.h"
#include "records/UserRecord.h"
#include "sync/DownloadImporter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

using namespace SyncTest;

namespace {

const int RecordsPerList = 3;

// Rows per check type that a clean download of the image stores (language 2: multi-test too).
// What a model-0 monitor stores.
const QList<int> Model0Types = {CheckType::Ecg,       CheckType::Oximeter,   CheckType::Thermometer,
                                CheckType::Pedometer, CheckType::DailyCheck, CheckType::SleepMonitor,
                                CheckType::NibpUser,  CheckType::Holter,     CheckType::GlucoseUser};
// What a monitor of a model without a capability entry stores in the edition with multi-tests.
const QList<int> EveryTypeButTravix = {
    CheckType::Ecg,       CheckType::Oximeter,     CheckType::Thermometer, CheckType::Pedometer, CheckType::DailyCheck,
    CheckType::SpotCheck, CheckType::SleepMonitor, CheckType::NibpUser,    CheckType::Nibp,      CheckType::Holter,
    CheckType::Spo2Temp,  CheckType::GlucoseUser,  CheckType::Glucose,     CheckType::MultiTest};

// The records per check type an image holds of the types its monitor stores.
QMap<int, int> expectedCounts(const ImageContent &content, const QList<int> &storedTypes, const QString &serial)
{
    QMap<int, int> counts;
    for (const CheckTypeInfo &info : checkTypeTable()) {
        int n = 0;
        if (info.code == CheckType::Holter)
            n = QFileInfo::exists(content.folder + "waveFile") && storedTypes.contains(CheckType::Holter);
        else if (storedTypes.contains(info.code))
            n = content.recordCount(info.code, serial);
        counts[info.code] = n;
    }
    return counts;
}

QMap<int, int> storedCounts(const QString &serial)
{
    QMap<int, int> counts;
    for (const CheckTypeInfo &info : checkTypeTable())
        counts[info.code] = DbSingleton()->recordCount(serial, info.code);
    return counts;
}

bool rewrite(const QString &path, const std::function<QByteArray(QByteArray)> &change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = change(file.readAll());
    file.close();
    return SimEnv::writeFile(QFileInfo(path).path(), QFileInfo(path).fileName(), bytes);
}

} // namespace

// Downloads that break off, monitors that hold damaged files, and synchronisations cut short:
// nothing half-done is kept, and a later download puts everything right.
class TestDownloadFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pinLog();
        CfgSingleton()->setLanguage(2);
    }
    void interruptedDownload_data();
    void interruptedDownload();
    void fileCountEndsDownload_data();
    void fileCountEndsDownload();
    void badDeviceFiles_data();
    void badDeviceFiles();
    void cutSyncIsRepaired();
    void failedCommitIsRepaired();
    void refusedListIsRepaired();
    void blockedDeviceFolderKeepsFiles();
    void staleListsNeverStored();
    void refusedDataNeverStored();
    void holterNeverReplacesAWaveform();
};

void TestDownloadFailures::interruptedDownload_data()
{
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("unplugAtFile"); // 0: no unplug from the test
    QTest::addColumn<int>("status");       // Outcome::Status of the failed download
    QTest::addColumn<QString>("reason");   // what the user reads of it

    const int io = int(Outcome::Status::Io);
    const int timeOut = int(Outcome::Status::TimeOut);
    QTest::newRow("cable pulled during a transfer")
        << QJsonObject{{"unplugAfterReports", 300}} << 0 << io << "the cable was pulled while reading ";
    QTest::newRow("monitor falls silent")
        << QJsonObject{{"stopAfterReports", 300}} << 0 << timeOut << "the monitor stopped answering while reading ";
    QTest::newRow("unplugged between two files") << QJsonObject() << 5 << io << "the cable was pulled while reading ";
    QTest::newRow("cable pulled in the Holter recording")
        << QJsonObject() << -1 << io << "the cable was pulled while reading ";
}

void TestDownloadFailures::interruptedDownload()
{
    QFETCH(QJsonObject, faults);
    QFETCH(int, unplugAtFile);
    QFETCH(int, status);
    QFETCH(QString, reason);

    Rig rig;
    CfgSingleton()->setLanguage(1);
    static int row = 0;
    const QString serial = QStringLiteral("KZF%1").arg(++row);
    const QString image = rig.makeImage(0, serial, RecordsPerList, 20);
    QVERIFY(!image.isEmpty());
    if (!faults.isEmpty())
        QVERIFY(SimEnv::writeFaults(image, faults));
    const ImageContent content(image);

    QList<std::shared_ptr<KelvoDevice>> devices = rig.attach({image});
    QCOMPARE(devices.size(), 1);
    const std::weak_ptr<KelvoDevice> original = devices.first();
    QObject context;
    int holterFile = 0;
    if (unplugAtFile > 0) {
        QObject::connect(
            devices.first().get(), &KelvoDevice::fileDownloadProgress, &context,
            [&](int done, int) {
                if (done == unplugAtFile)
                    SimEnv::unplug(image);
            },
            Qt::DirectConnection);
    } else if (unplugAtFile < 0) {
        // The Holter recording is the only file of more than 6,395 bytes: pull the cable
        // after its first large block.
        QObject::connect(
            devices.first().get(), &KelvoDevice::singleFileDownloadProgress, &context,
            [&](int current, int total) {
                if (total > 20000 && current > 0 && ++holterFile == 1)
                    SimEnv::unplug(image);
            },
            Qt::DirectConnection);
    }
    devices.clear();

    const DownloadRun failed = rig.download();
    QVERIFY(failed.ended);
    QVERIFY(failed.path.isEmpty());
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
    const DownloadImportResult nothing = rig.import(failed);
    QVERIFY(!nothing.ok());
    QVERIFY(!nothing.downloaded);
    // The reason of the break, not just that it broke.
    QCOMPARE(int(nothing.failure()), status);
    QVERIFY2(nothing.error().startsWith("the download failed: " + reason), qPrintable(nothing.error()));
    QVERIFY2(nothing.error().endsWith("; nothing was stored"), qPrintable(nothing.error()));
    QVERIFY(!DbSingleton()->isDeviceExist(serial));
    for (const int count : storedCounts(serial))
        QCOMPARE(count, 0);
    QVERIFY(!QFileInfo::exists(rig.deviceDir(serial)));

    // With the cable out the next refresh drops the monitor; plugged in again (and healthy)
    // it is adopted anew.
    SimEnv::unplug(image);
    QVERIFY(rig.refresh().isEmpty());
    QVERIFY(original.expired());
    QFile::remove(image + "/faults.json");
    SimEnv::plug(image);
    QCOMPARE(rig.refresh().size(), 1);
    const DownloadRun again = rig.download();
    QVERIFY(!again.path.isEmpty());
    QVERIFY(rig.import(again).ok());
    QCOMPARE(storedCounts(serial), expectedCounts(content, Model0Types, serial));
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
}

void TestDownloadFailures::fileCountEndsDownload_data()
{
    QTest::addColumn<bool>("refuseCount");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("count command refused") << true << QStringLiteral("Downloading error: get file count = -1");
    QTest::newRow("no files on the monitor") << false << QStringLiteral("Downloading error: get file count = 0");
}

void TestDownloadFailures::fileCountEndsDownload()
{
    QFETCH(bool, refuseCount);
    QFETCH(QString, logLine);

    Rig rig;
    const QString serial = refuseCount ? QStringLiteral("KZC1") : QStringLiteral("KZC0");
    const QString image = rig.root.path() + "/img_" + serial;
    QVERIFY(SimEnv::writeDeviceJson(image, 0, serial));
    if (refuseCount) {
        QVERIFY(SimEnv::writeFile(image, "ecg.dat", QByteArray(10, '\1')));
        QVERIFY(SimEnv::writeFaults(image,
                                    QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", "0x1B"}, {"ack", 7}}}}}));
    }
    QCOMPARE(rig.attach({image}).size(), 1);
    const LogWatch log;
    const DownloadRun run = rig.download();
    QVERIFY(run.ended);
    QVERIFY(run.path.isEmpty());
    QVERIFY(run.requested.isEmpty());
    QCOMPARE(log.countContaining(logLine), 1);
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
    // The monitor itself is fine: it stays.
    QCOMPARE(rig.refresh().size(), 1);
}

void TestDownloadFailures::badDeviceFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("checkType"); // the type whose rows change
    QTest::addColumn<int>("rowDelta");
    QTest::addColumn<QString>("logPart");

    QTest::newRow("ECG list ends in a partial record")
        << "ecg.dat"
        << "append 4" << int(CheckType::Ecg) << 0 << "short record dropped";
    QTest::newRow("oximeter list shorter than one record")
        << "oxi.dat"
        << "keep 5" << int(CheckType::Oximeter) << -RecordsPerList << "short record dropped";
    QTest::newRow("multi-test list cut inside its last record")
        << "1rec.dat"
        << "cut 10" << int(CheckType::MultiTest) << -1 << "short record dropped";
    QTest::newRow("multi-test list shorter than its header")
        << "1rec.dat"
        << "keep 6" << int(CheckType::MultiTest) << -RecordsPerList << "shorter than its header";
    QTest::newRow("Holter header shorter than 62 bytes")
        << "waveFile"
        << "keep 40" << int(CheckType::Holter) << -1 << "has no complete header";
    QTest::newRow("empty Holter recording") << "waveFile"
                                            << "keep 0" << int(CheckType::Holter) << -1 << "is empty";
    QTest::newRow("user name filling its field without NUL") << "usr.dat"
                                                             << "name 16" << int(CheckType::DailyCheck) << 0 << "";
}

void TestDownloadFailures::badDeviceFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, change);
    QFETCH(int, checkType);
    QFETCH(int, rowDelta);
    QFETCH(QString, logPart);

    Rig rig;
    CfgSingleton()->setLanguage(2);
    const int model = 77; // no capability entry: every step runs
    static int row = 0;
    const QString serial = QStringLiteral("KZB%1").arg(++row);
    const QString image = rig.makeImage(model, serial, RecordsPerList, 1);
    QVERIFY(!image.isEmpty());
    QMap<int, int> expected = expectedCounts(ImageContent(image), EveryTypeButTravix, serial);
    expected[checkType] += rowDelta;

    const QStringList how = change.split(' ');
    const int n = how.at(1).toInt();
    QVERIFY(rewrite(image + "/" + file, [&](QByteArray bytes) {
        if (how.first() == "append")
            return bytes + QByteArray(n, '\x7f');
        if (how.first() == "keep")
            return bytes.left(n);
        if (how.first() == "cut")
            return bytes.left(bytes.size() - n);
        bytes.replace(1, n, QByteArray(n, 'A')); // the name field of the first usr.dat record
        return bytes;
    }));

    QCOMPARE(rig.attach({image}).size(), 1);
    const LogWatch log;
    const DownloadRun run = rig.download();
    QVERIFY(!run.path.isEmpty());
    const DownloadImportResult result = rig.import(run);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(storedCounts(serial), expected);
    if (!logPart.isEmpty())
        QCOMPARE(log.countContaining(logPart), 1);
    for (const QString &name : rig.filesIn(rig.deviceDir(serial)))
        QVERIFY2(DownloadFolder::isKeptName(name) && name != "waveFile", qPrintable(name));
    if (change.startsWith("name")) {
        User stored;
        QVERIFY(DbSingleton()->queryUser(serial + QString(16, 'A'), &stored));
        QCOMPARE(stored.name, QString(16, 'A'));
    }
}

void TestDownloadFailures::cutSyncIsRepaired()
{
    Rig rig;
    CfgSingleton()->setLanguage(1);
    const QString serial = QStringLiteral("KZR001");
    const QString image = rig.makeImage(0, serial, RecordsPerList, 1);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    QCOMPARE(rig.attach({image}).size(), 1);
    const DownloadRun first = rig.downloadWithoutImport();
    QVERIFY(!first.path.isEmpty());

    // A synchronisation that stopped after the device and the ECG list were stored and one
    // ECG detail file was moved: the download folder is still there.
    DeviceInfo info;
    QString branchCode;
    QVERIFY(DeviceInfo::readDeviceFile(first.path + "dev.dat", &info, &branchCode));
    QVERIFY(DbSingleton()->insertDevice(info, branchCode));
    const QVector<QByteArray> ecg = ListFileReader::readCheckTypeList(CheckType::Ecg, first.path + "ecg.dat").blocks;
    QCOMPARE(DbSingleton()->insertRecords(CheckType::Ecg, serial, ecg), RecordsPerList);
    const QStringList ecgDetails = content.detailNames(CheckType::Ecg, serial).values();
    QDir().mkpath(rig.deviceDir(serial));
    QVERIFY(QFile::rename(first.path + ecgDetails.first(), rig.deviceDir(serial) + "/" + ecgDetails.first()));

    const DownloadRun second = rig.download();
    QVERIFY(!second.path.isEmpty());
    QVERIFY(!second.requested.contains(ecgDetails.first()));
    for (int i = 1; i < ecgDetails.size(); ++i)
        QVERIFY(second.requested.contains(ecgDetails.at(i)));
    QVERIFY(rig.import(second).ok());

    QCOMPARE(storedCounts(serial), expectedCounts(content, Model0Types, serial));
    QSet<QString> expectedFiles = content.keptFiles();
    expectedFiles.remove("waveFile");
    HolterHeader holter;
    QVERIFY(HolterHeader::readFile(image + "/waveFile", &holter));
    expectedFiles << holter.timeText();
    const QStringList placed = rig.filesIn(rig.deviceDir(serial));
    QCOMPARE(QSet<QString>(placed.cbegin(), placed.cend()), expectedFiles);
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
}

// A commit of the lists that fails (here on a deferred constraint of the test's own) stores
// nothing of them, and the import says it failed; the next download stores everything.
void TestDownloadFailures::failedCommitIsRepaired()
{
    Rig rig;
    const QString serial = QStringLiteral("KZC001");
    const QString image = rig.makeImage(0, serial, RecordsPerList, 1);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    QCOMPARE(rig.attach({image}).size(), 1);
    const DownloadRun first = rig.downloadWithoutImport();
    QVERIFY(!first.path.isEmpty());

    // This thread's connection to the store, the one the import below uses.
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::Ecg), 0);
    QSqlDatabase own;
    for (const QString &name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.driver()->thread() == QThread::currentThread())
            own = db;
    }
    QVERIFY(own.isOpen());
    QSqlQuery sql(own);
    for (const char *statement :
         {"pragma foreign_keys = on", "create table kz_parent (id integer primary key)",
          "create table kz_child (parent integer references kz_parent (id) deferrable initially deferred)",
          "create trigger kz_fail after insert on tb_oxi begin insert into kz_child values (1); end"})
        QVERIFY2(sql.exec(QString::fromLatin1(statement)), qPrintable(sql.lastError().text()));
    const DownloadImportResult cut = DownloadImporter(*DbSingleton(), rig.dataDir).importFolder(first.path);
    QVERIFY(!cut.ok());
    QVERIFY(cut.report.failedLists > 0);
    QVERIFY(!cut.report.recordsByType.contains(CheckType::Ecg));
    QVERIFY(!cut.report.recordsByType.contains(CheckType::Oximeter));
    QCOMPARE(cut.report.users, 0);
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::Ecg), 0);
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::Oximeter), 0);
    QVERIFY(sql.exec(QStringLiteral("drop trigger kz_fail")));
    QVERIFY(sql.exec(QStringLiteral("pragma foreign_keys = off")));

    QVERIFY(rig.import(rig.download()).ok());
    QCOMPARE(storedCounts(serial), expectedCounts(content, Model0Types, serial));
}

// The record store refuses the last record of the ECG list (a trigger stands in for a full
// disk): that list leaves no row at all, the other lists are stored, the import says it
// failed, and the next download stores the list without fetching its detail files again.
void TestDownloadFailures::refusedListIsRepaired()
{
    Rig rig;
    CfgSingleton()->setLanguage(1);
    const QString serial = QStringLiteral("KZT001");
    const QString image = rig.makeImage(0, serial, RecordsPerList, 1);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    QVERIFY(DbSingleton()->openDatabase());
    const auto onSide = [&](const QString &sql) {
        QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "side");
        side.setDatabaseName(rig.dataDir + "/" + kz::DbFileName);
        const bool done = side.open() && QSqlQuery(side).exec(sql);
        side.close();
        side = QSqlDatabase();
        QSqlDatabase::removeDatabase("side");
        return done;
    };
    // Only the last record is refused: the records written before it in the same list go too.
    const QString lastTime = DeviceDateTime::fromBytes(content.records(CheckType::Ecg, "ecg.dat").last()).toText();
    QVERIFY(onSide(QStringLiteral("CREATE TRIGGER refuse_ecg BEFORE INSERT ON tb_ecg WHEN NEW.checktime = '%1' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                       .arg(lastTime)));

    QCOMPARE(rig.attach({image}).size(), 1);
    const DownloadImportResult refused = rig.import(rig.download());
    QVERIFY(!refused.ok());
    QVERIFY2(refused.error().contains("could not be stored"), qPrintable(refused.error()));
    QMap<int, int> expected = expectedCounts(content, Model0Types, serial);
    const int ecgRows = expected.value(CheckType::Ecg);
    expected[CheckType::Ecg] = 0;
    QCOMPARE(storedCounts(serial), expected);

    QVERIFY(onSide("DROP TRIGGER refuse_ecg"));
    const DownloadRun again = rig.download();
    const QSet<QString> requested(again.requested.cbegin(), again.requested.cend());
    QVERIFY(!requested.intersects(content.detailNames(CheckType::Ecg, serial)));
    QVERIFY(rig.import(again).ok());
    expected[CheckType::Ecg] = ecgRows;
    QCOMPARE(storedCounts(serial), expected);
}

// The device's folder of the data directory cannot be made (a file stands in its way): the
// records are stored, the download folder stays whole instead of being thrown away, and the
// next download places its files.
void TestDownloadFailures::blockedDeviceFolderKeepsFiles()
{
    Rig rig;
    CfgSingleton()->setLanguage(1);
    const QString serial = QStringLiteral("KZD001");
    const QString image = rig.makeImage(49, serial, RecordsPerList, 0);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    const QSet<QString> details = content.keptFiles();
    QVERIFY(!details.isEmpty());
    QCOMPARE(rig.attach({image}).size(), 1);

    QVERIFY(QDir().mkpath(rig.dataDir));
    QFile blocker(rig.deviceDir(serial));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const LogWatch log;
    const DownloadRun first = rig.download();
    QVERIFY(!first.path.isEmpty());
    const DownloadImportResult blocked = rig.import(first);
    QVERIFY(!blocked.ok());
    QVERIFY2(blocked.error().contains("could not be made"), qPrintable(blocked.error()));
    QCOMPARE(log.countContaining(" created failed."), 1);
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::Ecg), RecordsPerList);
    const QStringList left = rig.filesIn(first.path);
    // Nothing is dropped: with its lists and dev.dat the folder can be synchronised again.
    const QSet<QString> leftSet(left.cbegin(), left.cend());
    QVERIFY(leftSet.contains(details));
    QVERIFY(leftSet.contains(QSet<QString>{"dev.dat", "ecg.dat", "usr.dat"}));

    QVERIFY(QFile::remove(rig.deviceDir(serial)));
    const DownloadRun second = rig.download();
    QVERIFY(!second.path.isEmpty());
    QVERIFY(rig.import(second).ok());
    const QStringList placed = rig.filesIn(rig.deviceDir(serial));
    QCOMPARE(QSet<QString>(placed.cbegin(), placed.cend()), details);
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::Ecg), RecordsPerList);
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
}

// An import that stopped early (a locked database, the program ended) keeps the download folder
// with its lists. A later download must not store a list the monitor no longer holds under
// whoever holds that user id by then.
void TestDownloadFailures::staleListsNeverStored()
{
    Rig rig;
    const QString serial = QStringLiteral("KZST01");
    const QString image = rig.makeImage(2, serial, 2, 0, 1);
    QVERIFY(!image.isEmpty());
    QCOMPARE(rig.attach({image}).size(), 1);
    QVector<UserRecord> users = UserRecord::readFile(image + "/usr.dat");
    QCOMPARE(users.size(), 1);
    const QString firstOwner = serial + QString::fromUtf8(users.first().name);
    const QString dailyList = QString::number(users.first().id) + "dlc.dat";
    QVERIFY(QFileInfo::exists(image + "/" + dailyList));
    const auto dailyChecksOf = [&serial](const QString &userKey) {
        for (const DeviceUser &user : DbSingleton()->deviceUsers(serial, 0, CheckType::DailyCheck)) {
            if (user.userId == userKey)
                return user.recordCount;
        }
        return 0;
    };

    QVERIFY(rig.download().result.ok());
    QCOMPARE(dailyChecksOf(firstOwner), 2);
    const DownloadRun unimported = rig.downloadWithoutImport();
    QVERIFY(QFileInfo::exists(unimported.path + dailyList));

    // On the monitor the user is renamed and its Daily Check list is gone.
    users.first().name = "Renamed";
    QVERIFY(SimEnv::writeFile(image, "usr.dat", UserRecord::writeList(users)));
    QVERIFY(QFile::remove(image + "/" + dailyList));
    const DownloadRun third = rig.download();
    // The renamed user's other lists hold the records stored for the first name: under its new
    // key each is another user's record in a taken second, refused and said, never moved.
    QVERIFY(!third.result.ok());
    QVERIFY2(third.result.error().contains("could not be stored"), qPrintable(third.result.error()));
    QVERIFY(DbSingleton()->isUserExist(serial + "Renamed"));
    QCOMPARE(dailyChecksOf(serial + "Renamed"), 0);
    QCOMPARE(dailyChecksOf(firstOwner), 2);
}

// Data requests the monitor refuses carry zeros, not a file: the download fails and nothing
// (least of all a record dated 0000-00-00) is stored.
void TestDownloadFailures::refusedDataNeverStored()
{
    Rig rig;
    const QString serial = QStringLiteral("KZNK01");
    const QString image = rig.makeImage(0, serial, RecordsPerList, 0);
    QVERIFY(!image.isEmpty());
    QVERIFY(
        SimEnv::writeFaults(image, QJsonObject{{"nack", QJsonArray{QJsonObject{{"command", "0x0C"}, {"ack", 2}}}}}));
    QCOMPARE(rig.attach({image}).size(), 1);
    const LogWatch log;
    const DownloadRun run = rig.download();
    QVERIFY(run.path.isEmpty());
    QVERIFY(!run.result.ok());
    QCOMPARE(log.countContaining("Get file data refused: acknowledge 2."), 1);
    for (const int count : storedCounts(serial))
        QCOMPARE(count, 0);
    QVERIFY(!QFileInfo::exists(rig.deviceDir(serial)));
}

// A Holter recording that starts in the second of an ECG record: the ECG record's waveform
// (named by that second) is neither deleted nor replaced, and the import says that the
// recording was not stored.
void TestDownloadFailures::holterNeverReplacesAWaveform()
{
    Rig rig;
    const QString serial = QStringLiteral("KZHW01");
    const QString image = rig.makeImage(0, serial, RecordsPerList, 1);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    const QString ecgTime = DeviceDateTime::fromBytes(content.records(CheckType::Ecg, "ecg.dat").first()).toText();
    QVERIFY(QFileInfo::exists(image + "/" + ecgTime));
    const QByteArray waveform = fileBytes(image + "/" + ecgTime);
    QFile wave(image + "/waveFile");
    QVERIFY(wave.open(QIODevice::ReadWrite));
    HolterHeader header;
    QVERIFY(HolterHeader::fromBytes(wave.read(HolterHeader::Size), &header));
    const DeviceDateTime time = DeviceDateTime::fromText(ecgTime);
    header.year = qint16(time.year);
    header.month = qint8(time.month);
    header.day = qint8(time.day);
    header.hour = qint8(time.hour);
    header.minute = qint8(time.minute);
    header.second = qint8(time.second);
    QVERIFY(wave.seek(0) && wave.write(header.toBytes()) == HolterHeader::Size);
    wave.close();
    QCOMPARE(rig.attach({image}).size(), 1);

    const DownloadRun run = rig.download();
    QVERIFY(!run.path.isEmpty());
    QVERIFY(!run.result.ok());
    QVERIFY(run.result.report.failedLists >= 1);
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::Holter), 0);
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::Ecg), RecordsPerList);
    QCOMPARE(fileBytes(rig.deviceDir(serial) + "/" + ecgTime), waveform);
    QVERIFY(!QFileInfo::exists(rig.deviceDir(serial) + "/waveFile"));
}

QTEST_GUILESS_MAIN(TestDownloadFailures)
#include "tst_downloadfailures.moc"
