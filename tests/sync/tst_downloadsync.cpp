#include "SyncTestRig.h"

#include "device/DownloadStrategy.h"

#include <QMutex>
#include <QMutexLocker>

using namespace SyncTest;

namespace {

// The list files and the Holter recording among the requested names, in request order.
QStringList listRequests(const QStringList &requested)
{
    QStringList lists;
    for (const QString &name : requested) {
        if ((name.contains(".dat")) || name == "waveFile")
            lists << name;
    }
    return lists;
}

QSet<QString> detailRequests(const QStringList &requested)
{
    QSet<QString> details;
    for (const QString &name : requested) {
        if (!name.contains(".dat") && name != "waveFile")
            details << name;
    }
    return details;
}

QMap<int, int> storedCounts(const QString &serial)
{
    QMap<int, int> counts;
    for (const CheckTypeInfo &info : checkTypeTable())
        counts[info.code] = DbSingleton()->recordCount(serial, info.code);
    return counts;
}

} // namespace

// A whole download and synchronisation of a generated monitor of each model, then a second
// download of the same monitor.
class TestDownloadSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { pinLog(); }
    void downloadAndSync_data();
    void downloadAndSync();
    void holterOwner_data();
    void holterOwner();
    void travixFetchesOnlyMissingDetails();
    void progress_data();
    void progress();
    void stepTraces();
    void multiTestUsers();
    void withoutUserList();
};

void TestDownloadSync::downloadAndSync_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("lists");
    QTest::addColumn<int>("holterMinutes");
    QTest::addColumn<QList<int>>("stored"); // the check types whose records are stored

    using T = CheckType::Code;
    const QList<int> model0Types{T::Ecg,      T::SleepMonitor, T::Oximeter,    T::Thermometer, T::DailyCheck,
                                 T::NibpUser, T::Pedometer,    T::GlucoseUser, T::Holter};
    const QList<int> model19Types{T::Ecg, T::Oximeter, T::Thermometer, T::Nibp, T::Glucose};
    const QList<int> everyStep{T::Ecg,        T::SleepMonitor, T::Oximeter, T::Thermometer, T::Spo2Temp,
                               T::DailyCheck, T::Nibp,         T::NibpUser, T::Pedometer,   T::SpotCheck,
                               T::Glucose,    T::GlucoseUser,  T::Holter};

    const QStringList model0{"usr.dat",  "xusr.dat", "ecg.dat",  "slm.dat",   "oxi.dat",
                             "tmp.dat",  "1dlc.dat", "2dlc.dat", "1nibp.dat", "2nibp.dat",
                             "1ped.dat", "2ped.dat", "1glu.dat", "2glu.dat",  "waveFile"};
    QTest::newRow("model 0, every type it has") << 0 << 1 << model0 << 1 << model0Types;
    // The monitor refuses the recording it does not have; the download goes on.
    QTest::newRow("model 0 without a Holter recording") << 0 << 1 << model0 << 0 << model0Types;
    QTest::newRow("model 49, ECG only") << 49 << 1 << QStringList{"usr.dat", "xusr.dat", "ecg.dat"} << 1
                                        << QList<int>{T::Ecg};
    QTest::newRow("model 5, Travix line") << 5 << 1 << QStringList{"1dlc.dat"} << 1 << QList<int>{T::TravixDailyCheck};
    QTest::newRow("model 19 with language 2, multi-test")
        << 19 << 2 << QStringList{"usr.dat",  "xusr.dat", "ecg.dat",  "oxi.dat", "tmp.dat",
                                  "nibp.dat", "glu.dat",  "1rec.dat", "2rec.dat"}
        << 1 << (model19Types + QList<int>{T::MultiTest});
    QTest::newRow("model 19 with language 1, no multi-test")
        << 19 << 1 << QStringList{"usr.dat", "xusr.dat", "ecg.dat", "oxi.dat", "tmp.dat", "nibp.dat", "glu.dat"} << 1
        << model19Types;
    QTest::newRow("model 53, named users and wide headers")
        << 53 << 1 << QStringList{"usr.dat", "xusr.dat", "1dlc.dat", "2dlc.dat"} << 1 << QList<int>{T::DailyCheck};
    QTest::newRow("model 54, history only")
        << 54 << 1 << QStringList{"usr.dat", "xusr.dat", "oxi_T.dat"} << 1 << QList<int>{T::Spo2Temp};
    QTest::newRow("unknown model 77, every step")
        << 77 << 1 << QStringList{"usr.dat",  "xusr.dat", "ecg.dat",  "slm.dat",   "oxi.dat",   "tmp.dat",  "oxi_T.dat",
                                  "1dlc.dat", "2dlc.dat", "nibp.dat", "1nibp.dat", "2nibp.dat", "1ped.dat", "2ped.dat",
                                  "1spc.dat", "2spc.dat", "glu.dat",  "1glu.dat",  "2glu.dat",  "waveFile"}
        << 1 << everyStep;
}

void TestDownloadSync::downloadAndSync()
{
    QFETCH(int, model);
    QFETCH(int, language);
    QFETCH(QStringList, lists);
    QFETCH(int, holterMinutes);
    QFETCH(QList<int>, stored);

    Rig rig;
    CfgSingleton()->setLanguage(language);
    const QString serial = QStringLiteral("KZ%1H%2").arg(model, 4, 10, QLatin1Char('0')).arg(holterMinutes);
    const QString image = rig.makeImage(model, serial, 3, holterMinutes);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    QCOMPARE(rig.attach({image}).size(), 1);

    // What goes over the wire.
    const DownloadRun first = rig.download();
    QVERIFY(first.ended);
    QVERIFY2(!first.path.isEmpty(), "download failed");
    QCOMPARE(listRequests(first.requested), lists);

    QSet<QString> kept = content.keptFiles();
    kept.remove("waveFile");
    const QSet<QString> multiTestDetails = content.detailNames(CheckType::MultiTest, serial);
    if (language != 2)
        kept -= multiTestDetails;
    QCOMPARE(detailRequests(first.requested), kept);

    // What lands in the record store.
    const DownloadImportResult result = rig.import(first);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(result.serialNumber, serial);
    QVERIFY(DbSingleton()->isDeviceExist(serial));
    const bool hasHolter = QFileInfo::exists(image + "/waveFile") && stored.contains(CheckType::Holter);
    for (const CheckTypeInfo &info : checkTypeTable()) {
        int expected = 0;
        if (info.code == CheckType::Holter)
            expected = hasHolter ? 1 : 0;
        else if (stored.contains(info.code))
            expected = content.recordCount(info.code, serial);
        QVERIFY2(DbSingleton()->recordCount(serial, info.code) == expected,
                 qPrintable(QStringLiteral("%1: %2 rows, expected %3")
                                .arg(info.name)
                                .arg(DbSingleton()->recordCount(serial, info.code))
                                .arg(expected)));
    }
    for (const int code : {int(CheckType::Pedometer), int(CheckType::DailyCheck), int(CheckType::SpotCheck),
                           int(CheckType::NibpUser), int(CheckType::GlucoseUser)}) {
        if (!stored.contains(code))
            continue;
        const int isXUser = code == CheckType::SpotCheck ? 1 : 0;
        QMap<QString, int> perUser;
        for (const DeviceUser &user : DbSingleton()->deviceUsers(serial, isXUser, code))
            perUser[user.userId] = user.recordCount;
        for (const auto &file : content.listFiles(code, serial)) {
            const int records = content.records(code, file.first).size();
            QCOMPARE(perUser.value(file.second, 0), records);
        }
    }
    if (model == 53) {
        for (const UserRecord &rec : content.users) {
            User stored;
            QVERIFY(DbSingleton()->queryUser(serial + QString::fromUtf8(rec.name), &stored));
            QCOMPARE(stored.name, QString::fromUtf8(rec.name)); // the monitor's names are kept
        }
    }

    // What lands in the data directory: detail, voice and Holter files as the device held
    // them, no list file, no download folder.
    QSet<QString> expectedFiles = kept;
    HolterHeader holter;
    if (hasHolter) {
        QVERIFY(HolterHeader::readFile(image + "/waveFile", &holter));
        expectedFiles << holter.timeText();
    }
    const QStringList placed = rig.filesIn(rig.deviceDir(serial));
    QCOMPARE(QSet<QString>(placed.cbegin(), placed.cend()), expectedFiles);
    for (const QString &name : placed) {
        const QString source =
            image + "/" + (hasHolter && name == holter.timeText() ? QStringLiteral("waveFile") : name);
        QVERIFY2(fileBytes(rig.deviceDir(serial) + "/" + name) == fileBytes(source), qPrintable(name));
    }
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
    QCOMPARE(result.filesPlaced, placed.size());

    // A second download transfers no ECG or multi-test detail already kept and stores nothing twice.
    const QMap<int, int> countsBefore = storedCounts(serial);
    const DownloadRun second = rig.download();
    QVERIFY(second.ended);
    QVERIFY(!second.path.isEmpty());
    QCOMPARE(listRequests(second.requested), lists);
    const QSet<QString> again = detailRequests(second.requested);
    QVERIFY(!again.intersects(content.detailNames(CheckType::Ecg, serial)));
    QVERIFY(!again.intersects(multiTestDetails));
    if (model == TravixModelCode)
        QVERIFY(again.isEmpty());
    QVERIFY(rig.import(second).ok());
    QCOMPARE(storedCounts(serial), countsBefore);
    const QStringList placedAgain = rig.filesIn(rig.deviceDir(serial));
    QCOMPARE(placedAgain, placed);
    QVERIFY(!QFileInfo::exists(rig.dataDir + "/temp_" + serial));
}

void TestDownloadSync::holterOwner_data()
{
    QTest::addColumn<int>("ownerIndex"); // index into usr.dat, -1 for an id no user has

    QTest::newRow("first user of usr.dat") << 0;
    QTest::newRow("second user of usr.dat") << 1;
    QTest::newRow("an id no user has") << -1;
}

void TestDownloadSync::holterOwner()
{
    QFETCH(int, ownerIndex);

    Rig rig;
    const QString serial = QStringLiteral("KZH%1").arg(ownerIndex + 1);
    const QString image = rig.makeImage(0, serial, 1, 1);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    QCOMPARE(content.users.size(), 2);
    QFile wave(image + "/waveFile");
    QVERIFY(wave.open(QIODevice::ReadWrite));
    QByteArray bytes = wave.readAll();
    bytes[19] = char(ownerIndex < 0 ? 200 : content.users.at(ownerIndex).id);
    QVERIFY(wave.seek(0) && wave.write(bytes) == bytes.size());
    wave.close();
    HolterHeader header;
    QVERIFY(HolterHeader::fromBytes(bytes, &header));

    QCOMPARE(rig.attach({image}).size(), 1);
    const DownloadRun run = rig.download();
    QVERIFY(!run.path.isEmpty());
    QVERIFY(rig.import(run).ok());

    const QVector<StoredRecord> stored = DbSingleton()->queryRecords(CheckType::Holter, serial);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().time.toText(), header.timeText());
    const QString owner = ownerIndex < 0 ? QString() : serial + QString::fromUtf8(content.users.at(ownerIndex).name);
    QCOMPARE(stored.first().userId, owner);
    QCOMPARE(fileBytes(rig.deviceDir(serial) + "/" + header.timeText()), bytes);
    QVERIFY(!QFileInfo::exists(rig.deviceDir(serial) + "/waveFile"));
}

void TestDownloadSync::travixFetchesOnlyMissingDetails()
{
    Rig rig;
    const QString serial = QStringLiteral("TX0001");
    const QString image = rig.makeImage(TravixModelCode, serial, 4, 0);
    QVERIFY(!image.isEmpty());
    const QStringList times = ImageContent(image).detailNames(CheckType::TravixDailyCheck, serial).values();
    QCOMPARE(times.size(), 4);
    QCOMPARE(rig.attach({image}).size(), 1);
    QVERIFY(rig.import(rig.download()).ok());
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::TravixDailyCheck), 4);

    // One record deleted from the store: only its detail file is asked for again.
    QVERIFY(DbSingleton()->deleteRecord(CheckType::TravixDailyCheck, serial, times.first()));
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::TravixDailyCheck), 3);
    const DownloadRun run = rig.download();
    QCOMPARE(run.requested, (QStringList{"1dlc.dat", times.first()}));
    QVERIFY(rig.import(run).ok());
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::TravixDailyCheck), 4);
}

void TestDownloadSync::progress_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("total"); // files on the monitor, or records for the Travix line

    QTest::newRow("main family counts files") << 49 << 6;
    QTest::newRow("Travix line counts records") << int(TravixModelCode) << 3;
}

// File progress runs from (0, total) to (total, total) on both downloads: a detail file that is
// already kept counts without a transfer. Byte progress of every transfer reaches its end.
void TestDownloadSync::progress()
{
    QFETCH(int, model);
    QFETCH(int, total);

    Rig rig;
    const QString serial = QStringLiteral("KZP%1").arg(model);
    const QString image = rig.makeImage(model, serial, 3, 0);
    QVERIFY(!image.isEmpty());
    const QList<std::shared_ptr<KelvoDevice>> devices = rig.attach({image});
    QCOMPARE(devices.size(), 1);
    QList<QPair<int, int>> files;
    QList<QPair<int, int>> bytes;
    QObject context;
    QObject::connect(devices.first().get(), &KelvoDevice::fileDownloadProgress, &context,
                     [&](int done, int all) { files << qMakePair(done, all); });
    QObject::connect(devices.first().get(), &KelvoDevice::singleFileDownloadProgress, &context,
                     [&](int current, int all) { bytes << qMakePair(current, all); });

    for (int round = 1; round <= 2; ++round) {
        files.clear();
        bytes.clear();
        const DownloadRun run = rig.download();
        QVERIFY(!run.path.isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(rig.import(run).ok());
        QVERIFY(!files.isEmpty());
        QCOMPARE(files.first(), qMakePair(0, total));
        QCOMPARE(files.last(), qMakePair(total, total));
        for (int i = 1; i < files.size(); ++i)
            QCOMPARE(files.at(i).first, files.at(i - 1).first + 1);
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes.last().first, bytes.last().second);
    }
}

namespace {

QMutex traceMutex;
QStringList traces;
QtMessageHandler previousHandler = nullptr;

void keepTrace(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker locker(&traceMutex);
        traces << text;
    }
    previousHandler(type, context, text);
}

} // namespace

// Every step writes its trace line before the model is asked whether it has the step's type,
// so an ECG-only monitor still shows all of them, in order; every transfer names its local path.
void TestDownloadSync::stepTraces()
{
    Rig rig;
    const QString serial = QStringLiteral("KZL049");
    const QString image = rig.makeImage(49, serial, 2, 0);
    QVERIFY(!image.isEmpty());
    QCOMPARE(rig.attach({image}).size(), 1);
    traces.clear();
    previousHandler = qInstallMessageHandler(keepTrace);
    const DownloadRun run = rig.download();
    qInstallMessageHandler(previousHandler);
    QVERIFY(!run.path.isEmpty());

    QStringList steps;
    QStringList transfers;
    const QString transferPrefix = QStringLiteral("[INFO] download file :");
    for (const QString &line : qAsConst(traces)) {
        if (line.startsWith(transferPrefix))
            transfers << line.mid(transferPrefix.size());
        else if (line.startsWith("[INFO] ") && line.endsWith(" file"))
            steps << line;
    }
    QCOMPARE(steps, (QStringList{"[INFO] ecg file", "[INFO] slm file", "[INFO] oxi file", "[INFO] temp file",
                                 "[INFO] spo2temp file", "[INFO] daily file", "[INFO] nibp file", "[INFO] xnibp file",
                                 "[INFO] pedo file", "[INFO] spot file", "[INFO] glu file", "[INFO] xglu file",
                                 "[INFO] holter file", "[INFO] multitest file"}));
    QStringList expected;
    for (const QString &name : run.requested)
        expected << run.path + name;
    QCOMPARE(transfers, expected);
    QVERIFY(rig.import(run).ok());
}

// Every extended user gets its report-user row; a user whose multi-test list holds records is
// shown again, one whose list is only a header stays as it was; every record has its remark row.
void TestDownloadSync::multiTestUsers()
{
    Rig rig;
    CfgSingleton()->setLanguage(2);
    const QString serial = QStringLiteral("KZM019");
    const QString image = rig.makeImage(19, serial, 2, 0);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    QCOMPARE(content.xUsers.size(), 2);
    const QString headerOnly = QString::number(content.xUsers.at(1).id) + "rec.dat";
    QFile list(image + "/" + headerOnly);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QVERIFY(SimEnv::writeFile(image, headerOnly, list.read(10)));
    list.close();

    QCOMPARE(rig.attach({image}).size(), 1);
    QVERIFY(rig.import(rig.download()).ok());
    for (const XUserRecord &user : content.xUsers) {
        const QString medicalId = QString::fromUtf8(user.medicalId);
        QCOMPARE(DbSingleton()->multiTestReportUserName(serial, medicalId), QString::fromUtf8(user.name));
        QVERIFY(DbSingleton()->setMultiTestUserHidden(serial, medicalId, true));
    }
    const QSet<QString> times = content.detailNames(CheckType::MultiTest, serial);
    QCOMPARE(times.size(), 2);
    for (const QString &time : times) {
        MultiTestReportUser reportUser;
        QString remark;
        QVERIFY2(DbSingleton()->queryMultiTestReportUser(serial, time, &reportUser, &remark), qPrintable(time));
    }

    QVERIFY(rig.import(rig.download()).ok());
    QVERIFY(!DbSingleton()->isMultiTestUserHidden(serial, QString::fromUtf8(content.xUsers.at(0).medicalId)));
    QVERIFY(DbSingleton()->isMultiTestUserHidden(serial, QString::fromUtf8(content.xUsers.at(1).medicalId)));
    QCOMPARE(DbSingleton()->recordCount(serial, CheckType::MultiTest), 2);
}

// A monitor without "usr.dat": no per-user list is asked for or stored, every list of the
// device itself is, and the Holter recording belongs to nobody.
void TestDownloadSync::withoutUserList()
{
    Rig rig;
    const QString serial = QStringLiteral("KZU000");
    const QString image = rig.makeImage(0, serial, 2, 1);
    QVERIFY(!image.isEmpty());
    const ImageContent content(image);
    QVERIFY(QFile::remove(image + "/usr.dat"));
    QCOMPARE(rig.attach({image}).size(), 1);
    const DownloadRun run = rig.download();
    QVERIFY(!run.path.isEmpty());
    for (const QString &name : run.requested)
        QVERIFY2(!QRegularExpression("^[0-9]+[a-z]+\\.dat$").match(name).hasMatch(), qPrintable(name));
    QVERIFY(rig.import(run).ok());

    for (const int code :
         {int(CheckType::Ecg), int(CheckType::SleepMonitor), int(CheckType::Oximeter), int(CheckType::Thermometer)})
        QCOMPARE(DbSingleton()->recordCount(serial, code), content.recordCount(code, serial));
    for (const int code :
         {int(CheckType::DailyCheck), int(CheckType::NibpUser), int(CheckType::Pedometer), int(CheckType::GlucoseUser)})
        QCOMPARE(DbSingleton()->recordCount(serial, code), 0);
    const QVector<StoredRecord> holter = DbSingleton()->queryRecords(CheckType::Holter, serial);
    QCOMPARE(holter.size(), 1);
    QCOMPARE(holter.first().userId, QString());
}

QTEST_GUILESS_MAIN(TestDownloadSync)
#include "tst_downloadsync.moc"
