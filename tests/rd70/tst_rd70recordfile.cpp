/*
 * Checks the ECG record file helpers: the record_ecg_ name with its 14-digit year-to-second stamp,
 * the JSON file holding heart rate, analysis codes and base64 samples, and the guards
 * readEcgRecordFile keeps. Those guards cover wrong versions, missing fields, unparsable content,
 * too many samples and paths that are not regular files. Files are produced with
 * writeEcgRecordFile or raw bytes inside a QTemporaryDir, and each read is checked for both its
 * result and its outputs. joinRecordPath's slash handling is covered last.
 */
#include "records/EcgRecordFile.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class TestRd70RecordFile : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        // Only a full 14-digit stamp after the record_ecg_ prefix passes; a short stamp, month 13
        // or another prefix is refused.
        QTest::newRow("full date and time") << QStringLiteral("record_ecg_20240305140709") << true;
        QTest::newRow("year only") << QStringLiteral("record_ecg_2024") << false;
        QTest::newRow("month 13") << QStringLiteral("record_ecg_20241305140709") << false;
        QTest::newRow("other prefix") << QStringLiteral("record_oxi_20240305140709") << false;
        // Written by an earlier version under an Arabic or Persian locale: still recognised.
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("record_ecg_\u0662\u0660\u0662\u0664\u0660\u0663"
                                                               "\u0660\u0665\u0661\u0664\u0660\u0667\u0660\u0669")
                                             << true;
        // The same stamp as the Arabic-Indic row, written in Extended Arabic-Indic digits.
        QTest::newRow("Persian digits") << QStringLiteral("record_ecg_\u06F2\u06F0\u06F2\u06F4\u06F0\u06F3"
                                                          "\u06F0\u06F5\u06F1\u06F4\u06F0\u06F7\u06F0\u06F9")
                                        << true;
    }
    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        // The name check and the time parse must agree: every accepted name parses to a valid
        // time, and every refused one does not.
        QCOMPARE(isEcgRecordFileName(name), valid);
        QCOMPARE(ecgRecordTime(name).isValid(), valid);
    }

    // Run under several system locales (see CMakeLists.txt): stored names never follow them.
    void nameRoundTrip()
    {
        const QDateTime time(QDate(2024, 3, 5), QTime(14, 7, 9));
        QCOMPARE(ecgRecordFileName(time), QStringLiteral("record_ecg_20240305140709"));
        QCOMPARE(ecgRecordTime(ecgRecordFileName(time)), time);
        const QString arabic = QStringLiteral("record_ecg_\u0662\u0660\u0662\u0664\u0660\u0663"
                                              "\u0660\u0665\u0661\u0664\u0660\u0667\u0660\u0669");
        // A name in native digits parses to the same time as the ASCII name, while names written
        // by ecgRecordFileName stay ASCII.
        QCOMPARE(ecgRecordTime(arabic), time);
    }

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record_ecg_20240305140709"));
        // The samples sit around 16384 and include 0, 32767 and the 255/256 low-byte edge, which
        // exercises the byte order.
        const QVector<qint16> samples{16384, 0, 32767, 16383, 17384, 255, 256};
        QVERIFY(writeEcgRecordFile(path, 71, {0, 3, 0, 0, 0, 12}, samples));

        QVector<qint16> readSamples;
        int heartRate = 0;
        QList<int> codes;
        QVERIFY(readEcgRecordFile(path, readSamples, heartRate, codes));
        QCOMPARE(readSamples, samples);
        QCOMPARE(heartRate, 71);
        QCOMPARE(codes, QList<int>({0, 3, 0, 0, 0, 12}));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(root.value(QStringLiteral("file_ver")).toInt(), 1);
        // two bytes per sample, low byte first
        QCOMPARE(QByteArray::fromBase64(root.value(QStringLiteral("pt_lst")).toString().toLatin1()).left(4),
                 QByteArray::fromHex("00400000"));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Only this row is valid: file_ver 1 with hr, analyse_rst and a pt_lst holding the one
        // sample expected below.
        const QByteArray ok = R"({"file_ver": 1, "hr": 60, "analyse_rst": [0], "pt_lst": "AEA="})";
        QTest::newRow("readable") << ok;
        QTest::newRow("file_ver 2") << QByteArray(R"({"file_ver": 2, "hr": 60, "analyse_rst": [0], "pt_lst": "AEA="})");
        QTest::newRow("no pt_lst") << QByteArray(R"({"file_ver": 1, "hr": 60, "analyse_rst": [0]})");
        QTest::newRow("not json") << QByteArray("record");
    }
    void refused()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record_ecg_20240305140709"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVector<qint16> samples;
        int heartRate = 0;
        QList<int> codes;
        // The expected result follows the data tag, so renaming the "readable" row would turn it
        // into a refusal case.
        const bool readable = QByteArray(QTest::currentDataTag()) == "readable";
        QCOMPARE(readEcgRecordFile(path, samples, heartRate, codes), readable);
        if (readable)
            QCOMPARE(samples, QVector<qint16>({16384}));
    }

    // The monitor counts a record's samples in 14 bits: a file holding more (30 million made
    // a report run for minutes) is no RD70 record and is not read.
    void samplesBoundedByTheMonitor_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("readable");
        // EcgRecordMaxSamples is the largest count read back. One more is refused, even though
        // writeEcgRecordFile produced the file without complaint.
        QTest::newRow("as many as the monitor counts") << EcgRecordMaxSamples << true;
        QTest::newRow("one more") << EcgRecordMaxSamples + 1 << false;
        QTest::newRow("larger than the file can be") << 100000 << false;
    }
    void samplesBoundedByTheMonitor()
    {
        QFETCH(int, count);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("record_ecg_20240305140709"));
        QVERIFY(writeEcgRecordFile(path, 60, {0}, QVector<qint16>(count, 16384)));
        QVector<qint16> samples;
        int heartRate = 0;
        QList<int> codes;
        QString error;
        QCOMPARE(readEcgRecordFile(path, samples, heartRate, codes, &error), readable);
        // An error text comes back exactly when reading fails, and a refused file leaves samples
        // empty.
        QCOMPARE(error.isEmpty(), readable);
        QCOMPARE(samples.size(), readable ? count : 0);
    }

    void notRegularFilesRefused()
    {
#ifndef Q_OS_UNIX
        QSKIP("FIFOs and device links need a Unix file system");
#else
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("record_ecg_20240305140709"));
        // Both entries carry a valid record name, so only the file type can make the read fail.
        // The second is a symlink to the endless /dev/zero, so the check must look at the link's
        // target.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath(QStringLiteral("record_ecg_20240305140710"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        for (const QString &path : {fifo, zero}) {
            QVector<qint16> samples;
            int heartRate = 0;
            QList<int> codes;
            QString error;
            QVERIFY(!readEcgRecordFile(path, samples, heartRate, codes, &error));
            QVERIFY2(error.contains(QStringLiteral("not a regular file")), qPrintable(error));
        }
#endif
    }

    void missingFileRefused()
    {
        QVector<qint16> samples;
        int heartRate = 0;
        QList<int> codes;
        // A path that does not exist is refused like any unreadable file.
        QVERIFY(
            !readEcgRecordFile(QStringLiteral("/nonexistent/record_ecg_20240305140709"), samples, heartRate, codes));
    }

    void joinPath_data()
    {
        // Backslashes become slashes and trailing slashes are dropped before the name is appended.
        // An empty directory, or one made only of slashes, yields the bare name rather than a root
        // path.
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << QStringLiteral("/data/RD70_000000/temp")
                               << QStringLiteral("/data/RD70_000000/temp/n");
        QTest::newRow("trailing slash") << QStringLiteral("/data/temp/") << QStringLiteral("/data/temp/n");
        QTest::newRow("backslashes") << QStringLiteral("C:\\data\\temp") << QStringLiteral("C:/data/temp/n");
        QTest::newRow("empty dir") << QString() << QStringLiteral("n");
        QTest::newRow("only slashes") << QStringLiteral("//") << QStringLiteral("n");
    }
    void joinPath()
    {
        QFETCH(QString, dir);
        QFETCH(QString, joined);
        QCOMPARE(joinRecordPath(dir, QStringLiteral("n")), joined);
    }
};

QTEST_GUILESS_MAIN(TestRd70RecordFile)
#include "tst_rd70recordfile.moc"
