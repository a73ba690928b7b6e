// kelvo-devsim images read back with the project's record readers, and served by the simulator.
#include "SimHostLink.h"
#include "support/SimEnv.h"

#include "records/CheckType.h"
#include "records/EcgDetailHeader.h"
#include "records/HolterHeader.h"
#include "records/ListFileReader.h"
#include "records/ListRecords.h"
#include "records/LittleEndian.h"
#include "records/OxygenSeries.h"
#include "records/UserRecord.h"
#include "records/XUserRecord.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace simtest;

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content instead of stopping the test.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Readings the views show as "--" when they are 0; the others are out of range with all bits set.
const QStringList zeroMeansNone = {"temp",    "temp_temperature", "sys", "dia", "pr", "bp_sys", "bp_dia",
                                   "glucose", "glucose_glucose"};

// True when any numeric field of the record holds a "no value" reading: 0 for the columns in
// zeroMeansNone, otherwise the field's all-ones pattern; text fields are skipped.
bool isNoValue(const RawLayout &layout, const QByteArray &record)
{
    for (const RawField &field : layout.fields) {
        if (field.isText)
            continue;
        const qlonglong value = layout.value(record, field).toLongLong();
        // A signed field reads back with all bits set as -1; an unsigned field of width 2 gives (1
        // << 16) - 1 = 65535.
        const qlonglong allOnes = field.isSigned ? -1 : (qlonglong(1) << (8 * field.width)) - 1;
        // func_selected is excluded from the all-ones check, so a full value there does not count
        // as a no-value reading.
        if (zeroMeansNone.contains(field.column) ? value == 0 : value == allOnes && field.column != "func_selected")
            return true;
    }
    return false;
}
} // namespace

// Each test runs the generator as a separate process into a fresh temporary folder, then reads the
// result back with the record readers or serves it through the hidapi calls.
class TestDevsim : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void imageReadsBack_data();
    void imageReadsBack();
    void holterFiguresAgreeWithSamples();
    void sameSeedSameImage();
    void refusesAFolderThatIsNotAnImage();
    void exitCodes_data();
    void exitCodes();
    void refusesABadSerial_data();
    void refusesABadSerial();
    void rd70ReplaceOnlyEmptiesAnImage();
    void rd70NamesDoNotDependOnTheTimeZone();
    void imageIsServedBySimulator();

private:
    bool make(const QString &out, const QStringList &options);
    static int runDevsim(const QStringList &arguments, const QString &timeZone = QStringLiteral("UTC"));
    static bool makeRd70(const QStringList &options, const QString &timeZone = QStringLiteral("UTC"));
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDevsim::init()
{
    // A new temporary folder for every test function and data row, so images from one case never
    // meet the next; replacing the pointer removes the previous folder.
    m_dir = std::make_unique<QTemporaryDir>();
}

// Runs the make command through SimEnv with the output folder put first, and logs the tool's
// output on failure so a failing QVERIFY has context.
bool TestDevsim::make(const QString &out, const QStringList &options)
{
    QString output;
    const bool ok = SimEnv::makeImage(QStringList{"--out", out} + options, &output);
    if (!ok)
        qWarning("%s", qPrintable(output));
    return ok;
}

// Returns -1 for a run longer than 60 s or a crash, a value no row expects, and prints the merged
// output for any nonzero exit code.
int TestDevsim::runDevsim(const QStringList &arguments, const QString &timeZone)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // TZ is always set, to UTC by default, so results do not depend on the machine's local time
    // zone.
    environment.insert("TZ", timeZone);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(SimEnv::devsimPath(), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (process.exitCode() != 0)
        qInfo("%s", process.readAll().constData());
    return process.exitCode();
}

bool TestDevsim::makeRd70(const QStringList &options, const QString &timeZone)
{
    return runDevsim(QStringList{"make-rd70"} + options, timeZone) == 0;
}

void TestDevsim::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList{"make", "--help"} << 0;
    QTest::newRow("unknown option is a usage error")
        << QStringList{"make", "--model", "2", "--serial", "A1", "--out", "x", "--colour"} << 2;
    QTest::newRow("missing serial is a usage error") << QStringList{"make", "--model", "2", "--out", "x"} << 2;
    QTest::newRow("model out of range is a usage error")
        << QStringList{"make", "--model", "256", "--serial", "A1", "--out", "x"} << 2;
    QTest::newRow("unknown command is a usage error") << QStringList{"remove", "--out", "x"} << 2;
    QTest::newRow("rd70 unknown option is a usage error") << QStringList{"make-rd70", "--out", "x", "--colour"} << 2;
    QTest::newRow("serial the store cannot keep is a failure")
        << QStringList{"make", "--model", "2", "--serial", "A123456789012", "--out", "x"} << 1;
}

void TestDevsim::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    // Only the placeholder "x" is replaced, so every output lands inside the temporary folder;
    // rows without it, such as help, run unchanged.
    const int out = arguments.indexOf("x");
    if (out >= 0)
        arguments[out] = m_dir->path() + "/x";
    QCOMPARE(runDevsim(arguments), exitCode);
}

void TestDevsim::imageReadsBack_data()
{
    QTest::addColumn<int>("model");
    // The mask holds the check-type codes each model keeps, tested bitwise against each
    // checkTypeTable entry's code below.
    QTest::addColumn<int>("mask");
    QTest::newRow("model 0 with Holter") << 0 << 0x14DF;
    QTest::newRow("model 2 seven kinds") << 2 << 0x7F;
    QTest::newRow("model 5 Travix line") << 5 << 0x200;
    QTest::newRow("model 19 multi-test") << 19 << 0x6107;
    QTest::newRow("model 49 ECG only") << 49 << 0x1;
    QTest::newRow("model 53 wide daily checks") << 53 << 0x10;
    QTest::newRow("model 54 SpO2 with temperature") << 54 << 0x800;
    // 0x7DFF has every bit of 0x7FFF except 0x200, the one bit the model 5 row keeps.
    QTest::newRow("unknown model keeps all but the Travix list") << 100 << 0x7DFF;
}

void TestDevsim::imageReadsBack()
{
    QFETCH(int, model);
    QFETCH(int, mask);
    // Three users and six records per list, so every kept list must hold exactly six blocks and
    // each per-user list must exist for ids 1 to 3.
    const int users = 3;
    const int records = 6;
    const QString out = m_dir->path() + "/image";
    QVERIFY(make(out, {"--model", QString::number(model), "--serial", "SN" + QString::number(model), "--users",
                       QString::number(users), "--records", QString::number(records), "--holter-minutes", "3"}));
    const QDir dir(out);

    // Model 5 writes no user records, so both user lists must read back empty.
    const bool travix = model == 5;
    const QVector<UserRecord> userList = UserRecord::readFile(dir.filePath("usr.dat"));
    const QVector<XUserRecord> xuserList = XUserRecord::readFile(dir.filePath("xusr.dat"));
    QCOMPARE(userList.size(), travix ? 0 : users);
    QCOMPARE(xuserList.size(), travix ? 0 : users);
    if (!travix) {
        // A name as long as its field is stored without a terminator and still reads back whole.
        QCOMPARE(readAll(dir.filePath("usr.dat")).mid(27 + 1, 16), QByteArray("Bo Okafor-Mensah"));
        QCOMPARE(userList.at(1).name, QByteArray("Bo Okafor-Mensah"));
        QCOMPARE(xuserList.at(1).name, QByteArray("Bo Okafor-Mensah"));
    }

    for (const CheckTypeInfo &info : checkTypeTable()) {
        // A list is expected exactly when its code's bit is set in the mask; Holter has no list
        // and is checked only by the presence of waveFile.
        const bool kept = (mask & info.code) != 0;
        if (info.code == CheckType::Holter) {
            QCOMPARE(dir.exists("waveFile"), kept);
            continue;
        }
        QStringList lists;
        // Per-user lists carry the user id in front of the list name, "1" + listFile to "3" +
        // listFile for three users.
        if (!info.perUserFile) {
            lists << info.listFile;
        } else {
            for (int id = 1; id <= users; ++id)
                lists << QString::number(id) + info.listFile;
        }
        for (const QString &list : lists) {
            if (!kept) {
                // The Travix list "1dlc.dat" has the name of user 1's daily checks.
                if (list != "1dlc.dat")
                    QVERIFY2(!dir.exists(list), qPrintable(list));
                continue;
            }
            const ListFileReader::Result result = ListFileReader::readCheckTypeList(info.code, dir.filePath(list));
            // The reader must open the file, accept its header and find no partial block at the
            // end.
            QVERIFY2(result.opened, qPrintable(list));
            QVERIFY(result.headerOk);
            QVERIFY(!result.shortTail);
            QCOMPARE(result.blocks.size(), records);
            bool outOfRange = false;
            for (const QByteArray &block : result.blocks) {
                // Once set, outOfRange stays true: one block with a no-value reading is enough for
                // the whole list.
                outOfRange = outOfRange || isNoValue(info.layout, block);
                DeviceDateTime time = DeviceDateTime::fromBytes(block);
                // A year below 2000 is taken as an offset from 2000, so 24 becomes 2024, before
                // the date is checked for validity.
                if (time.year < 2000)
                    time.year = quint16(time.year + 2000);
                QVERIFY2(time.toDateTime().isValid(), qPrintable(list));
                // The record's time text is also the name of its detail file, and of its voice
                // file with ".wav" appended.
                const QString name = time.toText();
                const RawField *voice = info.layout.field("voice");
                // Only records with a nonzero voice field have a recording; layouts without a
                // voice field skip the check.
                if (voice && info.layout.value(block, *voice).toInt() != 0) {
                    const QByteArray wav = readAll(dir.filePath(name + ".wav"));
                    QVERIFY(wav.startsWith("RIFF"));
                    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
                    // The RIFF size field at offset 4 counts the whole file less its first 8
                    // bytes.
                    QCOMPARE(int(le::read<quint32>(wav, 4)), wav.size() - 8);
                }
                const QByteArray detail = readAll(dir.filePath(name));
                if (info.code == CheckType::SleepMonitor) {
                    // The detail size drops an odd second: a totalTime of 301 gives 301 / 2 * 2 =
                    // 300 bytes, that is 150 pairs.
                    const int totalTime = info.layout.value(block, *info.layout.field("totalTime")).toInt();
                    // Read as the sleep report reads it: a byte of SpO2 and a byte of pulse every 2 s.
                    QCOMPARE(detail.size(), totalTime / 2 * 2);
                    const OxygenSeries series = OxygenSeries::fromBytes(detail);
                    QVERIFY(
                        std::all_of(series.entries.cbegin(), series.entries.cend(), [](const OxygenSeries::Entry &e) {
                            return e.spo2 >= 70 && e.spo2 <= 100 && e.pulseRate >= 35 && e.pulseRate <= 160;
                        }));
                    // The summary agrees with the series, and its result byte follows the
                    // program's table: 0 no abnormality, 1 drops (from 5 episodes below 90%).
                    int drops = 0;
                    bool low = false;
                    for (const OxygenSeries::Entry &e : series.entries) {
                        // A drop counts only on a sample below 90 that follows one at 90 or above,
                        // so a run of low samples is one episode; 95, 88, 87, 92, 85 gives 2.
                        drops += e.spo2 < 90 && !low ? 1 : 0;
                        low = e.spo2 < 90;
                    }
                    QCOMPARE(info.layout.value(block, *info.layout.field("lowOxiCount")).toInt(), drops);
                    QCOMPARE(info.layout.value(block, *info.layout.field("smile")).toInt(), drops >= 5 ? 1 : 0);
                    // Sleep records have no ECG detail, so the ECG checks below are skipped for
                    // them.
                    continue;
                }
                const bool ecgDetail = info.code == CheckType::Ecg || info.code == CheckType::DailyCheck ||
                                       info.code == CheckType::SpotCheck || info.code == CheckType::TravixDailyCheck ||
                                       info.code == CheckType::MultiTest;
                if (!ecgDetail) {
                    // Check types outside this set write no detail file, so reading the name must
                    // give an empty array.
                    QVERIFY(detail.isEmpty());
                    continue;
                }
                const bool wide =
                    info.code == CheckType::TravixDailyCheck || (info.code == CheckType::DailyCheck && model == 53);
                EcgDetailHeader header;
                QVERIFY(wide ? EcgDetailHeader::fromWideBytes(detail, &header)
                             : EcgDetailHeader::fromBytes(detail, &header));
                const int headerSize = wide ? EcgDetailHeader::WideSize : EcgDetailHeader::Size;
                // The header's data length must account for every byte after the header except its
                // extra bytes.
                QCOMPARE(qint64(header.dataLength), qint64(detail.size() - headerSize - header.extraBytes));
                QCOMPARE(header.sampleCount(detail.size(), headerSize), qint64(header.dataLength / 2));
                // Requires at least 10000 bytes of wave data in each detail file.
                QVERIFY(header.dataLength / 500 >= 20);
                QVERIFY(header.heartRate >= 30 && header.heartRate <= 250);
                // Layouts name the heart rate HR or ecg_hr; with neither, recordHr is -1 and the
                // comparison is skipped, as it is for a record rate outside 30 to 250.
                const RawField *hr = info.layout.field("HR") ? info.layout.field("HR") : info.layout.field("ecg_hr");
                const int recordHr = hr ? info.layout.value(block, *hr).toInt() : -1;
                if (recordHr >= 30 && recordHr <= 250)
                    QCOMPARE(int(header.heartRate), recordHr);
            }
            // The ECG, sleep and pedometer lists hold no reading the views would show as "--".
            if (info.code != CheckType::Ecg && info.code != CheckType::SleepMonitor &&
                info.code != CheckType::Pedometer)
                QVERIFY2(outOfRange, qPrintable(list + " has no out-of-range value"));
        }
    }
}

void TestDevsim::holterFiguresAgreeWithSamples()
{
    const QString out = m_dir->path() + "/holter";
    QVERIFY(make(out, {"--model", "0", "--serial", "HOLT01", "--holter-minutes", "12", "--users", "2"}));
    const QByteArray file = readAll(out + "/waveFile");
    HolterHeader header;
    QVERIFY(HolterHeader::fromBytes(file, &header));
    // The duration is in seconds: 12 minutes give 720.
    QCOMPARE(header.duration, quint32(12 * 60));
    QCOMPARE(int(header.userId), 1);
    QCOMPARE(qint64(header.waveOffset) + header.waveSize, qint64(file.size()));
    // The wave data follows the header and one 20-byte block per minute, 12 here, and runs to the
    // end of the file.
    QCOMPARE(int(header.waveOffset), HolterHeader::Size + 12 * 20);
    QCOMPARE(int(le::read<quint16>(file, 21)), 0xC0);
    // Packed: 4 samples per 5 bytes, 125 samples per second.
    QCOMPARE(qint64(header.waveSize) * 16 / 10 / 2, qint64(12 * 60 * 125));

    int maxHr = 0;
    int minHr = 1000;
    int pvcs = 0;
    quint32 flags = 0;
    // Each per-minute block holds a 32-bit flag word at 0, a heart rate at 4 and a PVC count at
    // 10; the header figures at 24, 26 and 60 must equal the maximum, minimum and sum over the 12
    // blocks.
    for (int i = 0; i < 12; ++i) {
        const int at = HolterHeader::Size + 20 * i;
        const int hr = le::read<quint16>(file, at + 4);
        maxHr = qMax(maxHr, hr);
        minHr = qMin(minHr, hr);
        pvcs += le::read<quint16>(file, at + 10);
        flags |= le::read<quint32>(file, at);
    }
    QCOMPARE(int(le::read<quint16>(file, 24)), maxHr);
    QCOMPARE(int(le::read<quint16>(file, 26)), minHr);
    QCOMPARE(int(le::read<quint16>(file, 60)), pvcs);
    // The generated recording must reach these ranges and flags, so the summary checks above
    // compare values that actually vary.
    QVERIFY(maxHr >= 120);
    QVERIFY(minHr <= 50);
    QVERIFY(pvcs >= 2);
    QVERIFY(flags & 0x800);
    QVERIFY(flags & 0x4000);

    // Decoded samples look like an ECG: R peaks above 0.6 mV about once a second.
    const QByteArray wave = file.mid(int(header.waveOffset));
    int peaks = 0;
    bool high = false;
    // Each 5-byte group holds 4 samples: bytes 0 to 3 give the low 8 bits, and byte 4 gives two
    // high bits for each, sample k from bits 2k and 2k+1.
    for (int group = 0; group + 5 <= wave.size(); group += 5) {
        for (int k = 0; k < 4; ++k) {
            int value = quint8(wave[group + k]) | (((quint8(wave[group + 4]) >> (2 * k)) & 3) << 8);
            // Ten-bit two's complement: 0x3FF becomes -1 and 0x200 becomes -512.
            if (value & 0x200)
                value -= 0x400;
            const double mv = int(value * 8.42) / 779.9732209273494;
            // Hysteresis: a peak counts on rising above 0.6 mV, and the next can count only after
            // the signal falls below 0.3 mV, so noise near one threshold is not counted twice.
            if (!high && mv > 0.6) {
                ++peaks;
                high = true;
            } else if (high && mv < 0.3) {
                high = false;
            }
        }
    }
    const int qrsCount = le::read<quint16>(file, 56);
    // Allows 5% either way: with 700 QRS, 665 to 735 peaks pass.
    QVERIFY2(qAbs(peaks - qrsCount) <= qrsCount / 20, qPrintable(QString("%1 peaks, %2 QRS").arg(peaks).arg(qrsCount)));
}

void TestDevsim::sameSeedSameImage()
{
    // The same seed must give byte-identical files in both folders, and seed 43 must change at
    // least oxi.dat.
    const QStringList options{"--model", "2", "--serial", "SEED01", "--seed", "42"};
    QVERIFY(make(m_dir->path() + "/one", options));
    QVERIFY(make(m_dir->path() + "/two", options));
    QVERIFY(make(m_dir->path() + "/other", QStringList{"--model", "2", "--serial", "SEED01", "--seed", "43"}));
    const QStringList names = QDir(m_dir->path() + "/one").entryList(QDir::Files, QDir::Name);
    QCOMPARE(QDir(m_dir->path() + "/two").entryList(QDir::Files, QDir::Name), names);
    for (const QString &name : names)
        QVERIFY2(readAll(m_dir->path() + "/one/" + name) == readAll(m_dir->path() + "/two/" + name), qPrintable(name));
    QVERIFY(readAll(m_dir->path() + "/one/oxi.dat") != readAll(m_dir->path() + "/other/oxi.dat"));
}

void TestDevsim::refusesAFolderThatIsNotAnImage()
{
    const QString out = m_dir->path() + "/notes";
    QVERIFY(SimEnv::writeFile(out, "mine.txt", "keep me"));
    // A folder holding a foreign file is refused even with --replace, and the file is left
    // untouched.
    QVERIFY(!make(out, {"--model", "2", "--serial", "X1"}));
    QVERIFY(!make(out, {"--model", "2", "--serial", "X1", "--replace"}));
    QCOMPARE(readAll(out + "/mine.txt"), QByteArray("keep me"));

    const QString image = m_dir->path() + "/image";
    QVERIFY(make(image, {"--model", "2", "--serial", "X1"}));
    // An existing image is not overwritten without --replace; with it, files of the old model's
    // lists such as oxi.dat do not survive.
    QVERIFY(!make(image, {"--model", "49", "--serial", "X1"}));
    QVERIFY(make(image, {"--model", "49", "--serial", "X1", "--replace"}));
    QVERIFY(!QDir(image).exists("oxi.dat"));
}

void TestDevsim::refusesABadSerial_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("ok");
    QTest::newRow("twelve characters fit the stored field") << "KZ2024000001" << true;
    QTest::newRow("thirteen characters would be stored cut") << "KZ20240000012" << false;
    QTest::newRow("a slash would leave the device folder") << "KZ/0001" << false;
    QTest::newRow("a blank") << "KZ 0001" << false;
}

void TestDevsim::refusesABadSerial()
{
    QFETCH(QString, serial);
    QFETCH(bool, ok);
    const QString out = m_dir->path() + "/serial";
    // A bad serial is refused before anything is written, so device.json exists only in the
    // accepted row.
    QCOMPARE(make(out, {"--model", "49", "--serial", serial, "--records", "1"}), ok);
    QCOMPARE(QFileInfo::exists(out + "/device.json"), ok);
}

void TestDevsim::rd70ReplaceOnlyEmptiesAnImage()
{
    const QString out = m_dir->path() + "/notes";
    QVERIFY(SimEnv::writeFile(out, "mine.txt", "keep me"));
    QVERIFY(SimEnv::writeFile(out + "/sub", "nested.txt", "keep me too"));
    // --replace empties only a folder that is an image; a foreign folder keeps its files, nested
    // ones too.
    QVERIFY(!makeRd70({"--out", out, "--records", "1", "--replace"}));
    QCOMPARE(readAll(out + "/mine.txt"), QByteArray("keep me"));
    QCOMPARE(readAll(out + "/sub/nested.txt"), QByteArray("keep me too"));

    const QString image = m_dir->path() + "/rd70";
    QVERIFY(makeRd70({"--out", image, "--records", "3"}));
    // As for make, a second run into an image needs --replace, and the replaced image then holds
    // only the single new recording.
    QVERIFY(!makeRd70({"--out", image, "--records", "1"}));
    QVERIFY(makeRd70({"--out", image, "--records", "1", "--replace"}));
    QCOMPARE(QDir(image).entryList({"record_ecg_*"}, QDir::Files).size(), 1);
}

void TestDevsim::rd70NamesDoNotDependOnTheTimeZone()
{
    // Twelve recordings span the week in which New York moves its clocks forward.
    const QString utc = m_dir->path() + "/utc";
    const QString newYork = m_dir->path() + "/new-york";
    QVERIFY(makeRd70({"--out", utc, "--records", "12", "--seed", "7"}));
    QVERIFY(makeRd70({"--out", newYork, "--records", "12", "--seed", "7"}, "America/New_York"));
    const QStringList names = QDir(utc).entryList(QDir::Files, QDir::Name);
    // Twelve recordings plus one more file; both folders must agree in names and in bytes.
    QCOMPARE(names.size(), 13);
    QCOMPARE(QDir(newYork).entryList(QDir::Files, QDir::Name), names);
    for (const QString &name : names)
        QVERIFY2(readAll(utc + "/" + name) == readAll(newYork + "/" + name), qPrintable(name));
}

void TestDevsim::imageIsServedBySimulator()
{
    const QString out = m_dir->path() + "/served";
    // The simulator is pointed at the freshly made image, so the host side reads the same files
    // the test reads from disk.
    QVERIFY(make(out, {"--model", "0", "--serial", "SERVE1", "--holter-minutes", "2"}));
    SimEnv::useSimulator({out});
    HostLink link;
    QVERIFY(link.open());
    // The 640-byte identify block of 0x43 goes out as 10 reports of 64 bytes; the reply carries
    // the model at byte 4 and the serial from byte 9.
    QCOMPARE(link.send(QByteArray(640, 0x43)), 10);
    const QByteArray identity = link.receive();
    QCOMPARE(int(identity.at(4)), 0);
    QCOMPARE(identity.mid(9, 6), QByteArray("SERVE1"));
    const QByteArray count = link.exchange(frame(0x1B));
    // The count at offset 4 is the folder's file count minus one.
    QCOMPARE(int(u32At(count, 4)), QDir(out).entryList(QDir::Files).size() - 1);

    const QByteArray wave = readAll(out + "/waveFile");
    // Starting the transfer of waveFile returns its size at offset 4; each 0x1F request then
    // returns a 6400-byte reply whose data starts at byte 5.
    QByteArray start = link.exchange(frame(0x1E, "waveFile", 10));
    QCOMPARE(int(u32At(start, 4)), wave.size());
    QByteArray received;
    while (received.size() < wave.size())
        received += link.exchange(frame(0x1F, "waveFile", 10), 6400).mid(5, qMin(6395, wave.size() - received.size()));
    QCOMPARE(received, wave);
}

QTEST_GUILESS_MAIN(TestDevsim)
#include "tst_devsim.moc"
