/*
 * Checks the binary record formats of a monitor's data files against bytes built field by field.
 * It covers each check type's layout and round trip, list files with cut tails or headers, the
 * record time key text, FIFOs and oversized lists refused unread, erasing record files, oxygen
 * series limits, user and device files, ECG and Holter headers, and ISO time text with the local
 * offset. Each data-driven slot pairs with a `_data` slot whose rows QTest feeds it one at a time.
 * initTestCase points the data directory and the log into one temporary directory, and writeFile
 * drops input files there. FifoUnblocker keeps the FIFO cases from hanging.
 */
#include "records/ByteBuilder.h"
#include "support/LocalZone.h"
#include "support/LogWatch.h"

#include "common/config/Config.h"
#include "common/utility/LogHelper.h"
#include "records/CheckType.h"
#include "records/DeviceInfo.h"
#include "records/EcgDetailHeader.h"
#include "records/HolterHeader.h"
#include "records/ListFileReader.h"
#include "records/ListRecords.h"
#include "records/OxygenSeries.h"
#include "records/RecordFiles.h"
#include "records/User.h"
#include "records/UserRecord.h"
#include "records/XUserRecord.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Rows = QVariantMap;
// Lets a QTest column carry a map from field name to expected value, which layout() compares field
// by field.
Q_DECLARE_METATYPE(Rows)

namespace {

// Parses into a default-constructed record and serialises it again. A failed parse gives an empty
// array, which then fails the caller's size comparison instead of comparing stale data.
template <typename Rec> QByteArray typedRoundTrip(const QByteArray &bytes)
{
    Rec rec;
    return records::parse(bytes, &rec) ? records::toBytes(rec) : QByteArray();
}

// Picks the record type for a check type code. NibpUser and Nibp share NibpRecord, and GlucoseUser
// and Glucose share GlucoseRecord, so both codes of each pair are checked against one type. An
// unknown code yields a null function pointer from value() and so an empty array.
QByteArray roundTripByCode(int code, const QByteArray &bytes)
{
    // Being static, the table is built once, on the first call, and reused for every later row.
    static const QMap<int, QByteArray (*)(const QByteArray &)> table{
        {CheckType::Ecg, &typedRoundTrip<EcgRecord>},
        {CheckType::Oximeter, &typedRoundTrip<OxiRecord>},
        {CheckType::Thermometer, &typedRoundTrip<TempRecord>},
        {CheckType::Pedometer, &typedRoundTrip<PedoRecord>},
        {CheckType::DailyCheck, &typedRoundTrip<DailyCheckRecord>},
        {CheckType::SpotCheck, &typedRoundTrip<SpotCheckRecord>},
        {CheckType::SleepMonitor, &typedRoundTrip<SlmRecord>},
        {CheckType::NibpUser, &typedRoundTrip<NibpRecord>},
        {CheckType::Nibp, &typedRoundTrip<NibpRecord>},
        {CheckType::TravixDailyCheck, &typedRoundTrip<TravixDailyCheckRecord>},
        {CheckType::Holter, &typedRoundTrip<HolterRecord>},
        {CheckType::Spo2Temp, &typedRoundTrip<Spo2TempRecord>},
        {CheckType::GlucoseUser, &typedRoundTrip<GlucoseRecord>},
        {CheckType::Glucose, &typedRoundTrip<GlucoseRecord>},
        {CheckType::MultiTest, &typedRoundTrip<MultiTestRecord>},
    };
    const auto fn = table.value(code);
    return fn ? fn(bytes) : QByteArray();
}

// Every layout row starts with this fixed time, so layout() can require each record's time to read
// back as 20190305080706 before looking at its other fields.
ByteBuilder stamp()
{
    return ByteBuilder().time(2019, 3, 5, 8, 7, 6);
}

// After a second, opens the writing end of a FIFO and closes it again: a reader stuck opening
// the FIFO then sees an empty file, so a reader that should have refused it fails the test
// instead of hanging it.
class FifoUnblocker
{
public:
    // The worker starts at once and checks done every 10 ms for up to 500 ticks, about five
    // seconds. From tick 100, about one second in, it tries to open the FIFO for writing without
    // blocking. That open fails while no reader has the FIFO open, so the worker keeps trying
    // until a reader is waiting, then closes it at once and exits.
    explicit FifoUnblocker(const QByteArray &path)
        : worker([this, path] {
              for (int tick = 0; tick < 500 && !done; ++tick) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
                  // Below tick 100 the worker only sleeps, which gives a reader that refuses FIFOs
                  // time to return before anything unblocks it.
                  const int fd = tick >= 100 ? ::open(path.constData(), O_WRONLY | O_NONBLOCK) : -1;
                  if (fd >= 0) {
                      ::close(fd);
                      return;
                  }
              }
          })
    {
    }
    // Stops the worker and waits for it, so the thread never outlives the object or the FIFO path
    // it captured. The wait lasts at most one 10 ms sleep, because the non-blocking open does not
    // block.
    ~FifoUnblocker()
    {
        done = true;
        worker.join();
    }

private:
    // Declared before worker so that it is already initialised when the worker's lambda first
    // reads it; swapping the two members would let the thread read it before construction.
    std::atomic<bool> done{false};
    std::thread worker;
};

} // namespace

// Each private slot is a QTest case; a slot named with _data supplies the rows for the slot of the
// same base name.
class TestRecords : public QObject
{
    Q_OBJECT
private:
    // Holds every file the slots write, and is deleted along with the test object.
    QTemporaryDir dir;

    // Creates or truncates the file in the temporary directory and returns its full path. The
    // QFile closes when it goes out of scope, so the content is flushed before any reader opens
    // the path.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    }

private slots:
    // QTest runs this before any other slot. The data directory and the log file both move into
    // the temporary directory's data folder before any reader or remover runs.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        overrideDataDir(dir.filePath(QStringLiteral("data")));
        LogSingleton()->setFile(LogHelper::fileIn(dir.filePath(QStringLiteral("data"))));
    }

    // Each row gives a check type code, one record's bytes, and every field the layout should
    // expose, with its expected value. Row names state the record size, which must equal 7 time
    // bytes plus the listed fields, e.g. ECG: 7 + 3 one-byte fields = 10.
    void layout_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("expected");

        // A face of -1 checks that this one-byte field is read as signed.
        QTest::newRow("ecg 10 bytes, signed face") << int(CheckType::Ecg) << stamp().i8(1).i8(-1).i8(1).bytes()
                                                   << Rows{{"way", 1}, {"face", -1}, {"voice", 1}};
        // A PR of 200 is above any signed byte, so it only reads back as 200 if the field is
        // unsigned.
        QTest::newRow("oximeter 12 bytes, unsigned PR")
            << int(CheckType::Oximeter) << stamp().u8(2).i8(97).u8(200).u8(35).i8(1).bytes()
            << Rows{{"way", 2}, {"spo2", 97}, {"PR", 200}, {"PI", 35}, {"face", 1}};
        // -372 needs both bytes of the signed 16-bit field to come back right.
        QTest::newRow("thermometer 11 bytes, i16 temp")
            << int(CheckType::Thermometer) << stamp().i8(1).i16(-372).i8(2).bytes()
            << Rows{{"target", 1}, {"temp", -372}, {"tempFace", 2}};
        QTest::newRow("pedometer 29 bytes")
            << int(CheckType::Pedometer) << stamp().i32(12345).i32(8000).i32(45).i32(300).i16(12).i32(3600).bytes()
            << Rows{{"Steps", 12345},  {"Distance", 8000}, {"AvgSpeed", 45},
                    {"TotalCal", 300}, {"Fat", 12},        {"time", 3600}};
        // 7 + 2 + 8 one-byte fields = 17 bytes; BP is 200 here, so it must read unsigned.
        QTest::newRow("daily check 17 bytes")
            << int(CheckType::DailyCheck) << stamp().i16(72).i8(1).i8(98).i8(20).i8(2).u8(1).u8(200).i8(3).i8(1).bytes()
            << Rows{{"HR", 72},    {"ECGFace", 1}, {"SpO2", 98},   {"PI", 20},  {"SpO2Face", 2},
                    {"BPFlag", 1}, {"BP", 200},    {"BPIFace", 3}, {"voice", 1}};
        // Same size as the daily check, but here the unsigned byte is PR and BP is a signed -5
        // followed by unusual, so the two layouts differ at the same offsets.
        QTest::newRow("travix daily check 17 bytes, PR and unusual")
            << int(CheckType::TravixDailyCheck)
            << stamp().i16(65).i8(0).i8(96).i8(15).i8(1).u8(180).i8(-5).i8(4).i8(0).bytes()
            << Rows{{"HR", 65},  {"ECGFace", 0}, {"SpO2", 96},   {"PI", 15},  {"SpO2Face", 1},
                    {"PR", 180}, {"BP", -5},     {"unusual", 4}, {"voice", 0}};
        // 7 + three 16-bit values + ST (2) + five bytes + temp (2) + two bytes + QT and QTc (2
        // each) = 28 bytes; ST is the only signed field.
        QTest::newRow("spot check 28 bytes")
            << int(CheckType::SpotCheck)
            << stamp()
                   .u16(7)
                   .u16(75)
                   .u16(90)
                   .i16(-12)
                   .u8(3)
                   .u8(1)
                   .u8(97)
                   .u8(25)
                   .u8(2)
                   .u16(366)
                   .u8(1)
                   .u8(1)
                   .u16(400)
                   .u16(420)
                   .bytes()
            << Rows{{"checkFunc", 7}, {"HR", 75},   {"QRS", 90}, {"ST", -12},    {"ECGResult", 3},
                    {"ECGFace", 1},   {"Oxi", 97},  {"PI", 25},  {"OxiFace", 2}, {"temp", 366},
                    {"tempFace", 1},  {"voice", 1}, {"QT", 400}, {"QTc", 420}};
        // 3000000000 is above the signed 32-bit range, so the field must be read unsigned; the
        // expected value is held as a long long for that reason.
        QTest::newRow("sleep monitor 18 bytes, u32 total time")
            << int(CheckType::SleepMonitor) << stamp().u32(3000000000LL).u16(600).u16(12).u8(85).u8(95).u8(1).bytes()
            << Rows{{"totalTime", 3000000000LL}, {"lowOxiTime", 600}, {"lowOxiCount", 12},
                    {"lowestOxi", 85},           {"averageOxi", 95},  {"smile", 1}};
        // 7 + 2 + 1 + 1 = 11 bytes, the same shape nibpYear() builds by hand.
        QTest::newRow("nibp 11 bytes") << int(CheckType::Nibp) << stamp().i16(120).i8(80).i8(70).bytes()
                                       << Rows{{"sys", 120}, {"dia", 80}, {"pr", 70}};
        // 7 + 6 bytes of fields = 13; the four raw bytes make 17 and belong to no field, so the
        // round trip in layout() must return them as zeros.
        QTest::newRow("spo2 with temperature 17 bytes, tail not read")
            << int(CheckType::Spo2Temp) << stamp().u8(1).i8(99).u8(66).u8(30).u16(365).raw("\x01\x02\x03\x04").bytes()
            << Rows{{"way", 1}, {"spo2", 99}, {"PR", 66}, {"PI", 30}, {"temp", 365}};
        // 7 + 2 + 1, then 2 unread bytes and a 20-byte note field, total 32; the note reads back
        // without its padding.
        QTest::newRow("glucose 32 bytes, note")
            << int(CheckType::Glucose) << stamp().u16(560).u8(2).zeros(2).text("after meal", 20).bytes()
            << Rows{{"glucose", 560}, {"type", 2}, {"note", QStringLiteral("after meal")}};
        // Summing the builder gives 72: 32 bytes of time, mode, selection, gap and note, then 14
        // ECG bytes, a 2-byte gap, 6 oximeter bytes, a 2-byte gap, 4 temperature bytes, 8 blood
        // pressure bytes, 3 glucose bytes and 1 trailing unread byte. The map lists all 28 fields,
        // matching the field count layout() demands.
        QTest::newRow("multi-test 72 bytes") << int(CheckType::MultiTest)
                                             << stamp()
                                                    .u8(1)
                                                    .u16(0x1F)
                                                    .zeros(2)
                                                    .text("n", 20)
                                                    .u8(1)
                                                    .u16(72)
                                                    .u16(88)
                                                    .i16(-5)
                                                    .u8(2)
                                                    .u8(1)
                                                    .u16(380)
                                                    .u16(410)
                                                    .u8(1)
                                                    .zeros(2)
                                                    .u8(1)
                                                    .u8(98)
                                                    .u16(71)
                                                    .u8(40)
                                                    .u8(1)
                                                    .zeros(2)
                                                    .u8(1)
                                                    .u16(365)
                                                    .u8(1)
                                                    .u8(2)
                                                    .u16(121)
                                                    .u8(95)
                                                    .u8(79)
                                                    .u8(0)
                                                    .u16(68)
                                                    .u8(1)
                                                    .u16(55)
                                                    .zeros(1)
                                                    .bytes()
                                             << Rows{{"mode", 1},
                                                     {"func_selected", 0x1F},
                                                     {"note", QStringLiteral("n")},
                                                     {"ecg_way", 1},
                                                     {"ecg_hr", 72},
                                                     {"ecg_qrs", 88},
                                                     {"ecg_st", -5},
                                                     {"ecg_result", 2},
                                                     {"ecg_face", 1},
                                                     {"ecg_qt", 380},
                                                     {"ecg_qtc", 410},
                                                     {"ecg_waveVaild", 1},
                                                     {"oxi_way", 1},
                                                     {"oxi_spo2", 98},
                                                     {"oxi_pr", 71},
                                                     {"oxi_pi", 40},
                                                     {"oxi_face", 1},
                                                     {"temp_way", 1},
                                                     {"temp_temperature", 365},
                                                     {"temp_face", 1},
                                                     {"bp_deviceType", 2},
                                                     {"bp_sys", 121},
                                                     {"bp_mean", 95},
                                                     {"bp_dia", 79},
                                                     {"bp_arrhythmia", 0},
                                                     {"bp_pr", 68},
                                                     {"glucose_deviceType", 1},
                                                     {"glucose_glucose", 55}};
    }

    // Checks the record size, the time, the field count (so the layout has no field the row leaves
    // out), and each field's value compared as text, which lets int and long long values compare
    // equal. Then it compares the typed round trip against bytes rebuilt purely from the layout.
    void layout()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, expected);
        const CheckTypeInfo *info = checkTypeInfo(code);
        QVERIFY(info);
        QCOMPARE(bytes.size(), info->layout.size);
        QCOMPARE(DeviceDateTime::fromBytes(bytes).toText(), QStringLiteral("20190305080706"));
        QCOMPARE(info->layout.fields.size(), expected.size());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const RawField *field = info->layout.field(it.key());
            QVERIFY2(field, qPrintable(it.key()));
            QCOMPARE(info->layout.value(bytes, *field).toString(), it.value().toString());
        }
        // Unread bytes come back as zeros; everything read comes back unchanged.
        QByteArray written = roundTripByCode(code, bytes);
        QCOMPARE(written.size(), bytes.size());
        // The rebuilt record starts all zeros at the layout's size; only the time and each layout
        // field are copied in, so any byte no field covers stays zero, e.g. the four tail bytes of
        // the Spo2Temp row.
        QByteArray rebuilt(info->layout.size, '\0');
        DeviceDateTime::fromBytes(bytes).writeTo(rebuilt);
        for (const RawField &field : info->layout.fields)
            info->layout.setValue(rebuilt, field, info->layout.value(bytes, field));
        QCOMPARE(written, rebuilt);
    }

    // Two 10-byte ECG records plus three stray bytes: the reader, with no header, returns both
    // whole records in file order and drops the 3-byte tail with a single notice.
    void listFileReadWholeAndShortTail()
    {
        EcgRecord a;
        a.time = DeviceDateTime::fromText(QStringLiteral("20200101120000"));
        a.voice = 1;
        EcgRecord b = a;
        // Only the second differs, so the check on list[1] shows the records come back in file
        // order rather than merged or reordered.
        b.time.second = 1;
        const QByteArray two = records::writeRecords(QVector<EcgRecord>{a, b});
        QCOMPARE(two.size(), 20);

        ListFileReader::Result details;
        QVector<EcgRecord> list = ListFileReader::readList<EcgRecord>(writeFile("ecg.dat", two + "abc"), 0, &details);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[1].time.toText(), QStringLiteral("20200101120001"));
        QVERIFY(details.shortTail);
        QCOMPARE(details.notices.size(), 1);
        QVERIFY(details.notices.first().startsWith("short record dropped: "));
        // The reader writes no log: its caller logs the notices.
        LogSingleton()->flush();
        QFile log(LogSingleton()->path());
        // The log file may not exist at all; either an unopenable log or one without the notice
        // text passes.
        QVERIFY(!log.open(QIODevice::ReadOnly) || !log.readAll().contains("short record dropped"));

        // A missing file and an empty file both give an empty list rather than an error the caller
        // must handle.
        QVERIFY(ListFileReader::readList<EcgRecord>(dir.filePath("absent.dat")).isEmpty());
        QVERIFY(ListFileReader::readList<EcgRecord>(writeFile("empty.dat", QByteArray())).isEmpty());
    }

    void timeText_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // year (little-endian), month, day, hour, minute, second
        QTest::addColumn<QString>("text");

        QTest::newRow("an ordinary time") << QByteArray("\xe3\x07\x03\x05\x08\x07\x06", 7) << "20190305080706";
        QTest::newRow("all zeros keeps every digit") << QByteArray(7, '\0') << "00000000000000";
        // A year of 7 is padded to four digits, so every key keeps the same 14-character shape for
        // in-range values.
        QTest::newRow("a short year is padded") << QByteArray("\x07\x00\x01\x01\x00\x00\x00", 7) << "00070101000000";
        // A clock gone wrong still gives a stable key: wider fields keep all their digits.
        QTest::newRow("out-of-range fields widen the text")
            << QByteArray("\xff\xff\xff\x64\x0a\x3b\xc8", 7) << "655352551001059200";
    }

    // The key text of every record, formatted by hand: the same digits the printf form gave.
    void timeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const DeviceDateTime time = DeviceDateTime::fromBytes(bytes);
        QCOMPARE(time.toText(), text);
        // %04d and %02d set only minimum widths, so a field wider than its width keeps all its
        // digits; toText must agree with that form in every row, including the out-of-range one.
        QCOMPARE(time.toText(), QString::asprintf("%04d%02d%02d%02d%02d%02d", time.year, time.month, time.day,
                                                  time.hour, time.minute, time.second));
    }

    // A size of -1 makes the file a FIFO; other sizes make a file of that many zero bytes. The
    // limits are 65535 records of each type: 65535 × 10 for ECG and a 10-byte header + 65535 × 72
    // for multi-test, each accepted at the limit and refused one byte over it.
    void refusedListFiles_data()
    {
        QTest::addColumn<QString>("reader"); // "list": by check type; "users": usr.dat
        QTest::addColumn<int>("checkType");
        QTest::addColumn<qint64>("size"); // -1: a FIFO
        QTest::addColumn<bool>("refused");

        const qint64 ecgMax = 65535 * 10;
        const qint64 multiMax = 10 + 65535 * 72;
        QTest::newRow("FIFO") << "list" << int(CheckType::Ecg) << qint64(-1) << true;
        QTest::newRow("usr.dat as a FIFO") << "users" << 0 << qint64(-1) << true;
        // A cut user list would silently drop its last user's lists: it is said to be damaged.
        QTest::newRow("usr.dat cut to 7 bytes") << "users" << 0 << qint64(7) << true;
        // The xusers reader reads xusr.dat; 30 bytes is not a whole number of its records, so the
        // list is reported damaged like the cut usr.dat.
        QTest::newRow("xusr.dat cut to 30 bytes") << "xusers" << 0 << qint64(30) << true;
        QTest::newRow("largest ECG list") << "list" << int(CheckType::Ecg) << ecgMax << false;
        QTest::newRow("ECG list one byte larger") << "list" << int(CheckType::Ecg) << ecgMax + 1 << true;
        QTest::newRow("largest multi-test list") << "list" << int(CheckType::MultiTest) << multiMax << false;
        QTest::newRow("multi-test list one byte larger") << "list" << int(CheckType::MultiTest) << multiMax + 1 << true;
    }

    // A FIFO would block the reader for good, a list larger than any monitor's would fill the
    // memory: both are refused unread, with a reason for the caller to log.
    void refusedListFiles()
    {
        QFETCH(QString, reader);
        QFETCH(int, checkType);
        QFETCH(qint64, size);
        QFETCH(bool, refused);

        // Naming the file after the row keeps rows apart, which matters because a FIFO left by one
        // row could not be rewritten by writeFile in another.
        const QString path = dir.filePath(QStringLiteral("refused_%1").arg(QTest::currentDataTag()));
        std::unique_ptr<FifoUnblocker> unblocker;
        if (size < 0) {
            // The FIFO must exist before the unblocker starts opening it. The unique_ptr joins the
            // unblocker's thread when the slot returns, including when a QCOMPARE fails and
            // returns early.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            unblocker = std::make_unique<FifoUnblocker>(QFile::encodeName(path));
        } else {
            // writeFile takes a bare name and joins it to the temporary directory itself, so only
            // the file name of path is passed.
            writeFile(QFileInfo(path).fileName(), QByteArray(int(size), '\0'));
        }
        QString error;
        int records = 0;
        // Each reader reports failure in its own way: the user readers through an error string
        // out-parameter, the list reader through the error in its result.
        if (reader == "users") {
            records = UserRecord::readFile(path, &error).size();
        } else if (reader == "xusers") {
            records = XUserRecord::readFile(path, &error).size();
        } else {
            const ListFileReader::Result result = ListFileReader::readCheckTypeList(checkType, path);
            error = result.error;
            records = result.blocks.size();
        }
        // Refusal is judged only by a non-empty error, never by the record count, which is checked
        // separately below.
        QCOMPARE(!error.isEmpty(), refused);
        if (refused) {
            // The error must name the file so the caller's log says which file was refused, and a
            // refused file yields no records.
            QVERIFY2(error.contains(path), qPrintable(error));
            QCOMPARE(records, 0);
        } else {
            // At exactly the limit every zero-filled record is read, 65535 of them.
            QCOMPARE(records, 65535);
        }
    }

    // A sleep record's oxygen file in the data directory: a FIFO in its place is not waited on,
    // a device not read, a file larger than two nights' series refused.
    // An erased record's files inside its device folder go; one that is a link leading out of it
    // stays, with a notice that the caller logs (RecordFiles writes no log itself).
    void recordFilesRemoveOnlyTheirOwn()
    {
        // Collects the log lines written during this slot; none are expected, since notices go
        // back to the caller instead.
        LogWatch log;
        const QString data = dir.filePath("remove");
        const DeviceDateTime when = DeviceDateTime::fromText(QStringLiteral("20240320101500"));
        // The record's files are placed by data directory, device serial and record time; the
        // device folder is created first so the detail file and the link can be made inside it.
        const RecordFiles files(data, QStringLiteral("KD000001"), when);
        QVERIFY(QDir().mkpath(files.deviceFolder()));
        // The link target lives at the temporary directory's root, outside the device folder, so
        // removing it would reach past the record's own files.
        const QString outside = writeFile("outside.wav", "kept");
        QVERIFY(QFile(files.detailFile()).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(outside, files.detailFile(QStringLiteral(".wav"))));
        QStringList notices;
        // remove returns the paths it actually deleted: only the plain detail file, not the .wav
        // link.
        QCOMPARE(files.remove(false, &notices), QStringList{files.detailFile()});
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().startsWith(QStringLiteral("not removing ")), qPrintable(notices.first()));
        // Both the outside target and the link itself survive, so remove neither followed the link
        // nor unlinked it.
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(QFileInfo(files.detailFile(QStringLiteral(".wav"))).isSymLink());
        QVERIFY(log.lines().isEmpty());
    }

    // A FIFO, a link to /dev/zero and a file two bytes over MaxFileSize are each refused with
    // found false and one notice. Two bytes over, rather than one, keeps whole entries, so the
    // refusal is caused by size alone and not by a half entry.
    void oxygenSeriesRefusesWhatIsNoSeries()
    {
        const QString fifo = dir.filePath("oxygen_fifo");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath("oxygen_zero");
        QVERIFY(QFile::link("/dev/zero", zero));
        const QString largest = writeFile("oxygen_largest", QByteArray(int(OxygenSeries::MaxFileSize), '\x60'));
        const QString larger = writeFile("oxygen_larger", QByteArray(int(OxygenSeries::MaxFileSize) + 2, '\x60'));
        for (const QString &path : {fifo, zero, larger}) {
            const OxygenSeries refused = OxygenSeries::read(path);
            QVERIFY2(!refused.found, qPrintable(path));
            QCOMPARE(refused.notices.size(), 1); // for the caller to log
        }
        const OxygenSeries whole = OxygenSeries::read(largest);
        // A file of exactly MaxFileSize bytes is read whole with no notice; MaxFileSize / 2
        // entries shows each entry takes two bytes.
        QCOMPARE(whole.entries.size(), int(OxygenSeries::MaxFileSize / 2));
        QVERIFY(whole.notices.isEmpty());
        // 5 bytes give 2 whole entries; the fifth byte is dropped with a notice instead of
        // refusing the whole series.
        const OxygenSeries cut = OxygenSeries::read(writeFile("oxygen_cut", QByteArray(5, '\x60')));
        QCOMPARE(cut.entries.size(), 2);
        QCOMPARE(cut.notices.size(), 1);
        QVERIFY(cut.notices.first().contains("half an entry"));
    }

    // The rows show a 10-byte header: 9 bytes fail the header check with no records, 10 pass it,
    // and records follow right after it.
    void multiTestHeader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("headerOk");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("shortTail");
        MultiTestRecord rec;
        rec.time.year = 2021;
        const QByteArray one = records::toBytes(rec);
        QTest::newRow("header cut short") << QByteArray(9, 'h') << false << 0 << false;
        QTest::newRow("header only") << QByteArray(10, 'h') << true << 0 << false;
        QTest::newRow("one record after header") << QByteArray(10, 'h') + one << true << 1 << false;
        // A whole record followed by its first 40 bytes: only the whole one is returned, and
        // shortTail reports the cut one.
        QTest::newRow("short second record stops") << QByteArray(10, 'h') + one + one.left(40) << true << 1 << true;
    }

    void multiTestHeader()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, headerOk);
        QFETCH(int, records);
        QFETCH(bool, shortTail);
        ListFileReader::Result details;
        // Every row writes the same file name, so each row overwrites the previous row's content
        // before reading.
        const auto list = ListFileReader::readList<MultiTestRecord>(writeFile("1rec.dat", content),
                                                                    MultiTestRecord::HeaderSize, &details);
        QCOMPARE(details.headerOk, headerOk);
        QCOMPARE(list.size(), records);
        QCOMPARE(details.shortTail, shortTail);
    }

    // A year below 100 in a blood pressure record is stored as 2000 plus that year; a four-digit
    // year is stored unchanged.
    void nibpYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("stored");
        QTest::newRow("two-digit year 19 becomes 2019") << 19 << 2019;
        QTest::newRow("2019 left as is") << 2019 << 2019;
    }

    void nibpYear()
    {
        QFETCH(int, year);
        QFETCH(int, stored);
        // Same 11-byte layout as the nibp layout row: time, a 16-bit value and two bytes.
        const QByteArray bytes = ByteBuilder().time(year, 1, 2, 3, 4, 5).i16(120).i8(80).i8(60).bytes();
        const auto list = ListFileReader::readList<NibpRecord>(writeFile("nibp.dat", bytes));
        QCOMPARE(list.size(), 1);
        QCOMPARE(int(list[0].time.year), stored);
    }

    // usr.dat keeps the raw sex byte, while xusr.dat maps 1 to 0 and 2 to 1, and both 0 and 3 to
    // 2.
    void userList_data()
    {
        QTest::addColumn<int>("sexByte");
        QTest::addColumn<int>("userSex");
        QTest::addColumn<int>("xuserSex");
        QTest::newRow("sex 0: usr keeps 0, xusr other") << 0 << 0 << 2;
        QTest::newRow("sex 1: usr keeps 1, xusr male 0") << 1 << 1 << 0;
        QTest::newRow("sex 2: usr keeps 2, xusr female 1") << 2 << 2 << 1;
        QTest::newRow("sex 3: usr keeps 3, xusr other 2") << 3 << 3 << 2;
    }

    void userList()
    {
        QFETCH(int, sexByte);
        QFETCH(int, userSex);
        QFETCH(int, xuserSex);
        // Names filling the whole field carry no NUL and end at the field's end.
        const QByteArray usr = ByteBuilder()
                                   .u8(3)
                                   .text("ABCDEFGHIJKLMNOP", 16)
                                   .u8(0xEE)
                                   .u8(sexByte)
                                   .u16(1980)
                                   .u8(6)
                                   .u8(7)
                                   .u16(70)
                                   .u16(175)
                                   .bytes();
        // 1 + 16 + 1 + 1 + 2 + 1 + 1 + 2 + 2 = 27 bytes; the size check guards the byte offsets
        // the later comparisons rely on.
        QCOMPARE(usr.size(), UserRecord::Size);
        const auto users = UserRecord::readFile(writeFile("usr.dat", usr));
        QCOMPARE(users.size(), 1);
        QCOMPARE(users[0].name, QByteArray("ABCDEFGHIJKLMNOP"));
        // Writing the list back must give the same bytes, so the 0xEE byte that no check below
        // reads must also be kept through the round trip.
        QCOMPARE(UserRecord::writeList(users), usr);
        const User user = User::fromUserRecord(users[0], QStringLiteral("SN1"));
        // The user id joins the device serial to the stored name, here the full 16 characters with
        // no NUL.
        QCOMPARE(user.userId, QStringLiteral("SN1ABCDEFGHIJKLMNOP"));
        QCOMPARE(user.sex, userSex);
        QCOMPARE(user.weight, quint16(70));
        QCOMPARE(user.height, quint16(175));
        QCOMPARE(user.birthday, QDate(1980, 6, 7));
        QCOMPARE(user.isXUser, 0);

        // The medical id fills all 32 bytes of its field, so, like the full usr name, it must end
        // at the field's end without a NUL.
        const QByteArray id32("0123456789abcdef0123456789ABCDEF");
        // In this form height comes before weight and the birthday comes last, the reverse order
        // of usr.dat, which is why the expected height and weight swap places.
        const QByteArray xusr = ByteBuilder()
                                    .u8(4)
                                    .text(id32, 32)
                                    .text("\xe6\x9d\x8e", 32)
                                    .u8(sexByte)
                                    .u8(0)
                                    .u16(160)
                                    .u16(55)
                                    .u16(1990)
                                    .u8(12)
                                    .u8(31)
                                    .bytes();
        // 1 + 32 + 32 + 1 + 1 + 2 + 2 + 2 + 1 + 1 = 75 bytes per xusr record.
        QCOMPARE(xusr.size(), XUserRecord::Size);
        const auto xusers = XUserRecord::readFile(writeFile("xusr.dat", xusr));
        QCOMPARE(xusers.size(), 1);
        QCOMPARE(XUserRecord::writeList(xusers), xusr);
        const User xuser = User::fromXUserRecord(xusers[0], QStringLiteral("SN1"));
        QCOMPARE(xuser.medicalId, QString::fromLatin1(id32));
        QCOMPARE(xuser.userId, QStringLiteral("SN1") + QString::fromLatin1(id32));
        // The name bytes are decoded as UTF-8, not Latin-1 like the id.
        QCOMPARE(xuser.name, QString::fromUtf8("\xe6\x9d\x8e"));
        QCOMPARE(xuser.sex, xuserSex);
        QCOMPARE(xuser.height, quint16(160));
        QCOMPARE(xuser.weight, quint16(55));
        QCOMPARE(xuser.isXUser, 1);
    }

    // Whatever follows the fixed device info: a NUL-terminated branch code, a lone NUL, or nothing
    // at all. Every form is accepted, and the last two both give an empty branch code.
    void deviceFile_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<bool>("ok");
        QTest::newRow("branch code and NUL") << QByteArray("13050001\0", 9) << QStringLiteral("13050001") << true;
        QTest::newRow("empty branch code") << QByteArray(1, '\0') << QString() << true;
        QTest::newRow("devi.dat without branch code") << QByteArray() << QString() << true;
    }

    void deviceFile()
    {
        QFETCH(QByteArray, tail);
        QFETCH(QString, branch);
        QFETCH(bool, ok);
        const QByteArray info = ByteBuilder()
                                    .u8(19)
                                    .u8(2)
                                    .u16(0x0102)
                                    .u8(1)
                                    .text("1234X5678", 13)
                                    .i16(-3)
                                    .u32(0x01020304)
                                    .u32(7)
                                    .u16(9)
                                    .bytes();
        // 1 + 1 + 2 + 1 + 13 + 2 + 4 + 4 + 2 = 30 bytes.
        QCOMPARE(info.size(), DeviceInfo::Size);
        DeviceInfo dev;
        // Starting from a non-empty value shows readDeviceFile always overwrites the branch code,
        // clearing it when the file has none.
        QString code = QStringLiteral("stale");
        QCOMPARE(DeviceInfo::readDeviceFile(writeFile("dev.dat", info + tail), &dev, &code), ok);
        QCOMPARE(code, branch);
        QCOMPARE(dev.serialNumber(), QStringLiteral("1234X5678"));
        QCOMPARE(int(dev.hwMajor), 19);
        QCOMPARE(int(dev.bootloaderVer), 0x0102);
        QCOMPARE(int(dev.hardwareVer), -3);
        QCOMPARE(dev.appVer, quint32(0x01020304));
        QCOMPARE(int(dev.agreementVer), 9);
        // toBytes gives back only the 30 fixed bytes, never the branch code tail.
        QCOMPARE(dev.toBytes(), info);
        // One byte short of the fixed part is refused whatever tail would follow.
        QVERIFY(!DeviceInfo::readDeviceFile(writeFile("short.dat", info.left(29)), &dev, &code));
    }

    void ecgDetailHeaderBothForms()
    {
        // The narrow header adds up to 29 bytes, and mode is the second of the three single bytes
        // after the 16-bit values.
        const QByteArray narrow = ByteBuilder()
                                      .u16(4)
                                      .u32(5000)
                                      .u16(72)
                                      .i16(-15)
                                      .u16(96)
                                      .u16(0)
                                      .u16(420)
                                      .u8(0x11)
                                      .u8(2)
                                      .u8(1)
                                      .u16(380)
                                      .u32(0)
                                      .zeros(4)
                                      .bytes();
        QCOMPARE(narrow.size(), EcgDetailHeader::Size);
        EcgDetailHeader h;
        QVERIFY(EcgDetailHeader::fromBytes(narrow, &h));
        QCOMPARE(int(h.heartRate), 72);
        QCOMPARE(int(h.st), -15);
        QCOMPARE(int(h.mode), 2);
        QCOMPARE(int(h.qt), 380);
        QCOMPARE(h.toBytes(), narrow);
        // A file of 29 header bytes, 4 more bytes and 5000 further bytes gives 2500 samples.
        QCOMPARE(h.sampleCount(29 + 4 + 5000), qint64(2500));

        // The wide form puts three zero bytes between the first single byte and mode, and ends
        // with 20 zero bytes: 44 bytes in all, and 43 are refused.
        const QByteArray wide = ByteBuilder()
                                    .u16(0)
                                    .u32(15000)
                                    .u16(61)
                                    .i16(7)
                                    .u16(88)
                                    .u16(0)
                                    .u16(401)
                                    .u8(0x02)
                                    .zeros(3)
                                    .u8(3)
                                    .u8(1)
                                    .u16(377)
                                    .zeros(20)
                                    .bytes();
        QCOMPARE(wide.size(), EcgDetailHeader::WideSize);
        EcgDetailHeader w;
        QVERIFY(EcgDetailHeader::fromWideBytes(wide, &w));
        QCOMPARE(int(w.mode), 3);
        QCOMPARE(int(w.filter), 1);
        QCOMPARE(int(w.qt), 377);
        QCOMPARE(w.field21, quint32(1));
        // Serialising the wide header gives back all 44 bytes, gaps included.
        QCOMPARE(w.toWideBytes(), wide);
        QVERIFY(!EcgDetailHeader::fromWideBytes(wide.left(43), &w));
    }

    void holterHeader()
    {
        // 4 + 4 + 2 + 5 + 4 + 1 + 42 filler bytes = 62; the time sits in the middle as a 16-bit
        // year and five single bytes.
        const QByteArray bytes = ByteBuilder()
                                     .u32(1000)
                                     .u32(3000)
                                     .i16(2022)
                                     .i8(11)
                                     .i8(30)
                                     .i8(23)
                                     .i8(59)
                                     .i8(58)
                                     .u32(86400)
                                     .u8(2)
                                     .raw(QByteArray(42, '\x5A'))
                                     .bytes();
        QCOMPARE(bytes.size(), HolterHeader::Size);
        HolterHeader h;
        // readFile reads the header from the start of a longer file and ignores the bytes after
        // it.
        QVERIFY(HolterHeader::readFile(writeFile("waveFile", bytes + QByteArray(100, '\x01')), &h));
        QCOMPARE(h.timeText(), QStringLiteral("20221130235958"));
        QCOMPARE(h.duration, quint32(86400));
        QCOMPARE(int(h.userId), 2);
        // The 42 filler bytes come back unchanged, so they are kept even though no accessor
        // exposes them.
        QCOMPARE(h.toBytes(), bytes);
        // 61 bytes, one short, are refused.
        QVERIFY(!HolterHeader::fromBytes(bytes.left(61), &h));
    }

    // A record time can arrive as a 14-digit integer or as text; both parse to the same fields,
    // while 13 digits of text set ok to false.
    void checktimeTextOrInteger()
    {
        bool ok = false;
        QCOMPARE(DeviceDateTime::fromValue(QVariant(qlonglong(20190305080706LL)), &ok).toText(),
                 QStringLiteral("20190305080706"));
        QVERIFY(ok);
        // toDateTime gives a plain local QDateTime with the same fields, with no zone shift.
        QCOMPARE(DeviceDateTime::fromValue(QStringLiteral("20190305080706")).toDateTime(),
                 QDateTime(QDate(2019, 3, 5), QTime(8, 7, 6)));
        DeviceDateTime::fromText(QStringLiteral("2019030508070"), &ok);
        QVERIFY(!ok);
    }

    // Zones are given as POSIX TZ strings. On 2024-03-31 Berlin skips 02:00 to 03:00, so 02:59:59
    // does not exist and takes the offset before the gap, +01:00; 03:00:00 already has +02:00. 29
    // February 2023 is no date and gives empty text.
    void isoText_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("iso");
        QTest::newRow("UTC") << QByteArray("UTC0") << "20190305080706"
                             << "2019-03-05T08:07:06+00:00";
        // January falls before the rule's March start, so standard time applies: -03:30.
        QTest::newRow("west of UTC, half hours") << QByteArray("NST3:30NDT,M3.2.0,M11.1.0") << "20190105080706"
                                                 << "2019-01-05T08:07:06-03:30";
        QTest::newRow("Berlin, skipped hour: the offset before it") << LocalZone::berlin() << "20240331025959"
                                                                    << "2024-03-31T02:59:59+01:00";
        QTest::newRow("Berlin, summer") << LocalZone::berlin() << "20240331030000"
                                        << "2024-03-31T03:00:00+02:00";
        QTest::newRow("not a date") << LocalZone::berlin() << "20230229100000"
                                    << "";
    }

    // The reading as it is, with the local offset; in a skipped stretch the one before it.
    void isoText()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, time);
        QFETCH(QString, iso);
        // local stays alive through the comparison, so isoText runs while the row's zone is the
        // local one.
        const LocalZone local(zone);
        QCOMPARE(DeviceDateTime::fromText(time).isoText(), iso);
    }

    // Travix daily check and multi-test lists have file names but none in the import form, while
    // Spo2Temp has one there; a code with no entry gives an empty name.
    void checkTypeFileNames()
    {
        QCOMPARE(checkTypeFileName(CheckType::TravixDailyCheck), QStringLiteral("dlc.dat"));
        QCOMPARE(checkTypeFileName(CheckType::MultiTest), QStringLiteral("rec.dat"));
        QCOMPARE(checkTypeFileName(CheckType::TravixDailyCheck, CheckTypeFileForm::ImportForm), QString());
        QCOMPARE(checkTypeFileName(CheckType::MultiTest, CheckTypeFileForm::ImportForm), QString());
        QCOMPARE(checkTypeFileName(CheckType::Spo2Temp, CheckTypeFileForm::ImportForm), QStringLiteral("oxi_T.dat"));
        QCOMPARE(checkTypeFileName(3), QString());
    }
};

// Builds a main that runs every slot of TestRecords without a GUI application object.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
