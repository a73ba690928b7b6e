#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "device/RD70KelvoDevice.h"
#include "records/CheckType.h"
#include "records/EcgRecordFile.h"
#include "sync/DownloadImporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The end of an RD70 download through the same entry point as a handheld download: record
// files copied into the device's "ecg" folder, one ECG record each.
class TestRd70Import : public QObject
{
    Q_OBJECT

private slots:
    void importsRecordFiles();
    void localeDigitNamesRenamed();
};

void TestRd70Import::importsRecordFiles()
{
    QTemporaryDir root;
    const QString dataDir = root.path() + "/data";
    overrideDataDir(dataDir);
    DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
    const QString serial = QString::fromLatin1(RD70KelvoDevice::Serial);
    const QString folder = dataDir + "/" + serial + "/temp";
    const QString target = dataDir + "/" + serial + "/ecg";
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(target));

    const QDateTime normal(QDate(2024, 3, 5), QTime(8, 7, 6));
    const QDateTime abnormal(QDate(2024, 3, 6), QTime(9, 10, 11));
    const QDateTime kept(QDate(2024, 3, 7), QTime(10, 0, 0));
    const QVector<qint16> samples(500, 16384);
    QVERIFY(writeEcgRecordFile(folder + "/" + ecgRecordFileName(normal), 70, {0}, samples));
    QVERIFY(writeEcgRecordFile(folder + "/" + ecgRecordFileName(abnormal), 120, {0, 3}, samples));
    // Already in the device's folder: the copy there stays, the download's copy goes.
    QVERIFY(writeEcgRecordFile(target + "/" + ecgRecordFileName(kept), 60, {}, samples));
    QVERIFY(writeEcgRecordFile(folder + "/" + ecgRecordFileName(kept), 99, {5}, samples));
    // Not a record file, and a record file that cannot be read: no record from either.
    QVERIFY(QFile(folder + "/notes.txt").open(QIODevice::WriteOnly));
    QFile broken(folder + "/" + ecgRecordFileName(QDateTime(QDate(2024, 3, 8), QTime(1, 2, 3))));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{") == 1);
    broken.close();

    const DownloadImportResult result =
        DownloadImporter(*DbSingleton(), dataDir).importDownload(RD70KelvoDevice::buildDevInfo("1.2.3"), folder);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(result.serialNumber, serial);
    QCOMPARE(result.filesPlaced, 3); // the two new records and the unreadable one
    QCOMPARE(result.report.recordsByType.value(CheckType::Ecg), 3);
    QVERIFY(DbSingleton()->isDeviceExist(serial));

    QMap<QString, int> faces;
    for (const StoredRecord &record : DbSingleton()->queryRecords(CheckType::Ecg, serial))
        faces[record.time.toText()] = record.as<EcgRecord>().face;
    QCOMPARE(faces, (QMap<QString, int>{{"20240305080706", 0}, {"20240306091011", 1}, {"20240307100000", 0}}));
    QVERIFY(!QFileInfo::exists(folder));
    QVector<qint16> read;
    int heartRate = 0;
    QList<int> codes;
    QVERIFY(readEcgRecordFile(target + "/" + ecgRecordFileName(kept), read, heartRate, codes));
    QCOMPARE(heartRate, 60);
}

// An earlier version named record files in the digits of the user's locale, which no other
// locale recognises: the next download gives every such file its stored name.
void TestRd70Import::localeDigitNamesRenamed()
{
    QTemporaryDir root;
    const QString dataDir = root.path() + "/data";
    DbSingleton()->setDataDirectory(dataDir);
    const QString serial = QString::fromLatin1(RD70KelvoDevice::Serial);
    const QString folder = dataDir + "/" + serial + "/temp";
    const QString target = dataDir + "/" + serial + "/ecg";
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(target));
    const auto arabic = [](const QString &name) {
        QString out = name;
        for (QChar &c : out) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                c = QChar(0x0660 + c.digitValue());
        }
        return out;
    };
    const QDateTime placed(QDate(2024, 4, 1), QTime(8, 0, 0));
    const QDateTime downloaded(QDate(2024, 4, 2), QTime(9, 30, 15));
    const QVector<qint16> samples(500, 16384);
    QVERIFY(writeEcgRecordFile(target + "/" + arabic(ecgRecordFileName(placed)), 70, {0}, samples));
    QVERIFY(writeEcgRecordFile(folder + "/" + arabic(ecgRecordFileName(downloaded)), 80, {2}, samples));

    const DownloadImportResult result =
        DownloadImporter(*DbSingleton(), dataDir).importDownload(RD70KelvoDevice::buildDevInfo("1.2.3"), folder);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name),
             QStringList({ecgRecordFileName(placed), ecgRecordFileName(downloaded)}));
    QStringList stored;
    for (const StoredRecord &record : DbSingleton()->queryRecords(CheckType::Ecg, serial))
        stored << record.time.toText();
    QVERIFY(stored.contains("20240402093015"));
}

QTEST_GUILESS_MAIN(TestRd70Import)
#include "tst_rd70import.moc"
