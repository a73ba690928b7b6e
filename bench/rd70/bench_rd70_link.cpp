// bench_rd70_link [--records N]
// Downloads N 30-second ECG records from a simulated RD70 (the simulator library runs in this
// process, so its share of the work is counted too) and reports processor time per second of
// ECG, transport reads per wave block and HID reports per block; then times the packet parser
// and the wave decoder alone on the bytes of one record.
#include "device/hid/HIDComm.h"
#include "device/rd70/DamrikFrame.h"
#include "device/rd70/HIDCommDamrik.h"
#include "device/rd70/RD70Dev.h"
#include "device/rd70/RDCommPkgParser.h"
#include "device/rd70/WavePacketDecoder.h"
#include "records/EcgRecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <ctime>

namespace {

// CPU time of the whole process in milliseconds, from CLOCK_PROCESS_CPUTIME_ID. Because the
// simulator library runs in this process, its work is counted as well.
double processCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Counts the engine's reads on the transport.
class CountingComm : public IComm
{
public:
    explicit CountingComm(QSharedPointer<HIDCommDamrik> inner) : inner(std::move(inner)) {}
    bool open() override { return inner->open(); }
    bool isOpen() const override { return inner->isOpen(); }
    bool close() override { return inner->close(); }
    QByteArray read(int size, int timeoutMs) override
    {
        ++reads;
        return inner->read(size, timeoutMs);
    }
    int write(const QByteArray &data) override
    {
        ++writes;
        return inner->write(data);
    }
    bool isSameDevice(const IComm &other) const override { return inner->isSameDevice(other); }

    // main reads the two counters before and after the download and uses only the difference, so
    // the reads and writes of opening the device and querying storage are left out.
    QSharedPointer<HIDCommDamrik> inner;
    qint64 reads = 0;
    qint64 writes = 0;
};

// Builds a synthetic trace around 16384. Every 200 samples it adds a 10-sample half-sine bump of
// up to 1200, plus a slow sine of amplitude 80 and a 0..12 ripple; seed moves the bump by 17
// samples. For i=5, seed=0: t=5 gives 1200, the slow sine gives about 2 and 35%13 gives 9, so the
// sample is 17595.
QVector<qint16> ecg(int count, int seed)
{
    QVector<qint16> samples(count);
    for (int i = 0; i < count; ++i) {
        const int t = (i + seed * 17) % 200;
        const double r = t < 10 ? std::sin(t * M_PI / 10) * 1200 : 0.0;
        samples[i] = qint16(16384 + r + std::sin(i * 2 * M_PI / 1250) * 80 + (i * 7 + seed) % 13);
    }
    return samples;
}

// The reply bytes of all wave blocks of one record as the monitor sends them, in 64-byte reports.
QByteArray waveStream(const QVector<qint16> &samples, int *blocks)
{
    // Each block carries 60 samples in up to 10 packets of 6. *blocks is incremented by the
    // for-loop step, including after the last packet's break, so 7500 samples give 125 blocks.
    QByteArray stream;
    *blocks = 0;
    for (int first = 0; first < samples.size(); first += 60, ++*blocks) {
        QByteArray block;
        for (int p = 0; p < 10; ++p) {
            const int start = first + p * 6;
            // For 7500 samples, only block 7440's packet p=9 (start 7494) is last, since 7494+6
            // reaches 7500. The 0x40 flag marks that packet and the inner loop stops there.
            const bool last = start + 6 >= samples.size();
            int bits = 0;
            QByteArray body;
            for (int k = 0; k < 6; ++k) {
                // Positions past the end are sent as 0 when the sample count is not a multiple of
                // 6.
                const int s = start + k < samples.size() ? samples.at(start + k) : 0;
                // Each sample goes out as two 7-bit bytes. Bit 7 of the low byte is gathered into
                // bits at position 2k and split over two header bytes of 7 and 5 bits.
                bits |= (s & 0x80) ? 1 << (2 * k) : 0;
                body.append(char(s & 0x7F));
                body.append(char((s >> 8) & 0x7F));
            }
            QByteArray payload;
            payload.append(char(p | (last ? 0x40 : 0)));
            payload.append(char(bits & 0x7F));
            payload.append(char((bits >> 7) & 0x1F));
            block += buildFrame(0xE6, payload + body);
            if (last)
                break;
        }
        // Pads the block to whole 64-byte reports. A 130-byte block gets (64-2)%64 = 62 zeros,
        // giving 192; the outer %64 keeps an exact multiple from gaining 64 zeros.
        block.append(QByteArray((64 - block.size() % 64) % 64, '\0'));
        stream += block;
    }
    return stream;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int records = 20;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--records"));
    // at > 0 skips the program name; a value below 1 or a non-number is raised to 1.
    if (at > 0 && at + 1 < args.size())
        records = qMax(1, args.at(at + 1).toInt());

#ifdef KZ_SIM_LIBRARY
    qputenv("KELVO_HID_LIBRARY", KZ_SIM_LIBRARY);
#endif
    QTemporaryDir dir;
    const QString image = dir.path() + "/rd70";
    QDir().mkpath(image);
    QFile device(image + "/device.json");
    device.open(QIODevice::WriteOnly);
    device.write(R"({"kind": "rd70", "identity": "RD70BNCH", "versions": ["1.0.2", "1.2.3"]})");
    device.close();
    const QDateTime base(QDate(2025, 5, 1), QTime(8, 0, 0));
    // Records are 600 s apart, and each holds 7500 samples, which the code counts as 30 s at 250
    // per second.
    for (int i = 0; i < records; ++i)
        writeEcgRecordFile(image + "/" + ecgRecordFileName(base.addSecs(600 * i)), 70, {0, 0, 0, 0, 0, 0},
                           ecg(7500, i));
    qputenv("KELVO_SIM_DEVICES", image.toLocal8Bit());

    const HidDeviceEntryList found = HIDComm::enumerate(0x4444, 0x5555);
    if (found.isEmpty()) {
        out << "no simulated RD70 (is the simulator library built?)\n";
        return 1;
    }
    auto hid =
        QSharedPointer<HIDCommDamrik>::create(found.first().vendorId, found.first().productId, found.first().path);
    auto comm = QSharedPointer<CountingComm>::create(hid);
    RD70Dev dev(comm);
    if (!dev.open()) {
        out << "cannot open the simulated RD70\n";
        return 1;
    }
    int count = 0, other = 0;
    // count, filled here, is the number of records requested from the download below.
    dev.readStorage(count, other);
    const qint64 readsBefore = comm->reads;
    const qint64 reportsBefore = hid->reportReads();
    const qint64 writesBefore = comm->writes;
    const QString into = dir.path() + "/out";
    QDir().mkpath(into);
    int saved = 0;
    QElapsedTimer wall;
    wall.start();
    const double cpuStart = processCpuMs();
    // The callback adds ok as 0 or 1, so saved counts only the records that were written.
    dev.downloadEcgRecords(into, count, {}, [&saved](bool ok, const QDateTime &, int, const QString &) { saved += ok; },
                           {});
    const double cpuMs = processCpuMs() - cpuStart;
    const qint64 wallMs = wall.elapsed();
    dev.lockedClose();

    // With 20 records: 20 * 7500 / 250 = 600 s.
    const double ecgSeconds = saved * 7500 / 250.0;
    const qint64 blocks = comm->writes - writesBefore - 2 * saved; // minus headers and end-of-transfer
    out << "download through the simulator: " << saved << " records, " << ecgSeconds << " s of ECG\n";
    out << "  wall " << wallMs << " ms, processor " << qRound(cpuMs) << " ms (host and simulated monitor)\n";
    out << "  processor per second of ECG: " << QString::number(cpuMs / ecgSeconds, 'f', 3) << " ms\n";
    out << "  wave blocks: " << blocks
        << ", engine reads per block: " << QString::number(double(comm->reads - readsBefore - saved) / blocks, 'f', 2)
        << ", HID reports per block: "
        << QString::number(double(hid->reportReads() - reportsBefore - saved) / blocks, 'f', 2) << "\n";

    // Parser and decoder alone on one record's reply bytes, fed in 64-byte reports.
    int blocksPerRecord = 0;
    // Seed 1 gives 7500 samples, 125 blocks and 125*10 frames fed below.
    const QByteArray stream = waveStream(ecg(7500, 1), &blocksPerRecord);
    const int rounds = 200;
    QVector<qint16> samples;
    samples.reserve(7500);
    qint64 decoded = 0;
    const double parseStart = processCpuMs();
    for (int r = 0; r < rounds; ++r) {
        // A new parser and an empty sample vector each round, so each full round adds that round's
        // samples to decoded.
        RDCommPkgParser parser;
        samples.clear();
        WavePacketDecoder *decoder = nullptr;
        for (int offset = 0; offset < stream.size(); offset += 64) {
            // Feeds one 64-byte report at a time. The inner loop drains every package completed by
            // it: after restart, parsing empty input returns a further package that is already
            // buffered.
            RDCommPkgPtr package = parser.parse(stream.mid(offset, 64));
            while (package && package->isComplete) {
                // The decoder is made at the first complete package and appends into samples. When
                // accept returns false it is deleted, and the next package starts a new one; one
                // still open is deleted after the stream.
                if (!decoder)
                    decoder = new WavePacketDecoder(samples);
                if (!decoder->accept(package)) {
                    delete decoder;
                    decoder = nullptr;
                }
                parser.restart();
                package = parser.parse({});
            }
        }
        delete decoder;
        decoded += samples.size();
    }
    const double parseMs = processCpuMs() - parseStart;
    const double decodedSeconds = decoded / 250.0;
    // us per second of ECG is parseMs / decodedSeconds * 1000, and the last figure is its inverse
    // scaled to seconds, e.g. 6000 s decoded in 300 ms gives 50 us and 20000 s per processor
    // second.
    out << "parser and decoder alone: " << decoded << " samples (" << decodedSeconds << " s of ECG) in "
        << QString::number(parseMs, 'f', 1)
        << " ms processor: " << QString::number(parseMs / decodedSeconds * 1000.0, 'f', 2) << " us per second of ECG, "
        << qRound(decodedSeconds / (parseMs / 1000.0)) << " s of ECG per processor second\n";
    // A full-speed HID interrupt pipe moves one 64-byte report per millisecond at best.
    const double linkSecondsPerSecond = 1000.0 / 3.0 * 60 / 250.0;
    // 1000 reports/s / 3 per block * 60 samples / 250 = 80 s of ECG per second of link time.
    out << "HID link ceiling: 3 reports per 60-sample block at 1 report/ms = " << qRound(linkSecondsPerSecond)
        << " s of ECG per second\n";
    return 0;
}
