/*
 * Drives RD70Dev against a FakeComm transport to check the monitor protocol: single-frame commands
 * (time, identity, versions, storage, ping), framing faults, record headers, wave blocks and the
 * whole record walk with its retries. Simple cases queue canned reply bytes before the call. The
 * download cases attach a ScriptedMonitor, which answers each written request from a list of
 * Recordings and can withhold header replies or corrupt wave sequences. init() gives each test a
 * fresh transport and device, and the device's clock reads the transport's fake milliseconds, so
 * timeouts are measured without real waiting. Results are checked through return values, the
 * requests the monitor saw and lines counted by LogWatch.
 */
#include "DamrikBytes.h"
#include "FakeComm.h"
#include "support/LogWatch.h"

#include "device/rd70/RD70Dev.h"
#include "records/EcgRecordFile.h"

#include <QtTest>

using fixture::bytes;

namespace {

// One record as the scripted monitor serves it: its header fields and the samples its wave blocks
// carry.
struct Recording
{
    QDateTime time;
    // Also the heart rate sent when a header is asked for past the end of records, since answer()
    // then replies with a default Recording.
    int heartRate = 72;
    // Analysis codes sent in the header; the tests read them back in the same order.
    QList<int> codes;
    // Wave samples; their count goes into the header, and waveBlock() serves them 60 per block.
    QVector<int> samples;
};

// Builds a fixed wave of count samples in the range 16184..16583; for example, i = 0 gives 16184
// and i = 6 gives 16384 + 222 - 200 = 16406. Downloads are compared against ramp(n), so a sample
// that is lost, doubled or moved shows up.
QVector<int> ramp(int count)
{
    QVector<int> samples;
    for (int i = 0; i < count; ++i)
        samples.append(16384 + ((i * 37) % 400) - 200); // crosses the 0x80 boundary of the low byte often
    return samples;
}

// Plays an RD70 over the fake transport: record headers and wave blocks by selector, with a few
// ways to misbehave. Replies go out as zero-padded 64-byte reports.
class ScriptedMonitor
{
public:
    // Installs answer() as the transport's responder, so every frame the device writes gets its
    // reply queued at once. The lambda captures this, so the monitor must live as long as the
    // device uses comm.
    explicit ScriptedMonitor(FakeComm &comm)
    {
        comm.responder = [this](const QByteArray &frame, FakeComm &c) { answer(frame, c); };
    }

    QList<Recording> records;
    int silentHeaders = 0;     // the next N header requests get no reply
    int badSequenceBlocks = 0; // the next N wave blocks carry a wrong sequence number in packet 3
    // Selector of every header request, in order: 3 restarts at the first record, 1 moves to the
    // next, and any other value repeats the current record.
    QList<int> headerSelectors;
    // Selector of every wave request, in order: 0 starts a record's blocks, 1 moves to the next
    // block, any other value repeats the block, and 0x7E gets no reply.
    QList<int> waveSelectors;

private:
    // Dispatches on the command byte: 0x95 gets a record header, 0x96 gets a wave block, and
    // anything else gets nothing. A frame of two bytes or fewer has no selector and counts as -1,
    // which keeps the current position.
    void answer(const QByteArray &frame, FakeComm &comm)
    {
        const int command = uint8_t(frame.at(0));
        const int selector = frame.size() > 2 ? uint8_t(frame.at(1)) : -1;
        comm.pending.clear(); // a new request cuts short whatever reply was still going out
        if (command == 0x95) {
            headerSelectors.append(selector);
            // A retried header has to use a selector other than 1, so that it repeats the record
            // instead of skipping it.
            current = selector == 3 ? 0 : selector == 1 ? current + 1 : current;
            // Each header restarts that record's wave blocks at block 0.
            block = 0;
            // A withheld header is still recorded and has already moved current, so a retry must
            // not advance again.
            if (silentHeaders > 0) {
                --silentHeaders;
                return;
            }
            Recording r;
            r.time = QDateTime::currentDateTime();
            // Past the end of records, the reply is the default Recording stamped with the current
            // time.
            if (current < records.size())
                r = records.at(current);
            comm.queueAsReports(fixture::recordHeader(r.time, r.heartRate, r.codes, r.samples.size()));
        } else if (command == 0x96) {
            waveSelectors.append(selector);
            // In every sequence these tests expect, 0x7E follows the last block of a record, and
            // it is not answered.
            if (selector == 0x7E)
                return;
            block = selector == 0 ? 0 : selector == 1 ? block + 1 : block;
            comm.queueAsReports(waveBlock());
        }
    }

    // Packs the current block as up to ten packets of six samples. If the record ends inside this
    // block, lastPacket is the packet holding its final sample; that packet gets the last flag and
    // the loop stops there. Example: 150 samples, block 2 gives first = 120 and lastSample = 149 <
    // 180, so lastPacket = 29 / 6 = 4, and packets 0..4 carry samples 120..149. A 60-sample record
    // gives lastPacket 9 on block 0.
    QByteArray waveBlock()
    {
        // Past the end of records, value() yields no samples: lastSample is -1, (-1 - 0) / 6
        // truncates to 0, and one empty packet with the last flag goes out.
        const QVector<int> samples = records.value(current).samples;
        const int first = block * 60;
        const int lastSample = samples.size() - 1;
        const int lastPacket = lastSample < first + 60 ? (lastSample - first) / 6 : -1;
        QByteArray out;
        for (int p = 0; p < 10; ++p) {
            // Only packet 3 of a corrupted block carries sequence 4 in place of 3. The counter
            // drops once per block served, whether or not the block reached packet 3.
            const bool wrong = badSequenceBlocks > 0 && p == 3;
            out += fixture::wavePacket(wrong ? 4 : p, p == lastPacket, samples.mid(first + p * 6, 6));
            if (p == lastPacket)
                break;
        }
        if (badSequenceBlocks > 0)
            --badSequenceBlocks;
        return out;
    }

    // Index into records of the record last named by a header request.
    int current = 0;
    // Block index within the current record, moved by wave selectors.
    int block = 0;
};

// Widens decoded samples so they compare directly with the int vectors built by ramp().
QVector<int> toInts(const QVector<qint16> &samples)
{
    QVector<int> out;
    for (qint16 s : samples)
        out.append(s);
    return out;
}

} // namespace

class TestRd70Protocol : public QObject
{
    Q_OBJECT

    FakeComm *comm = nullptr;
    QSharedPointer<RD70Dev> dev;

private slots:
    // Runs before each test function and builds a fresh FakeComm and RD70Dev, so queued bytes,
    // recorded writes and the fake clock never carry over between tests. The clock lambda reads
    // comm->clockMs, which lets the timeout test check elapsed fake time.
    void init()
    {
        auto transport = QSharedPointer<FakeComm>::create();
        comm = transport.data();
        dev = QSharedPointer<RD70Dev>::create(transport);
        dev->setClock([this] { return comm->clockMs; });
    }

    void setTimePayload_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("ok");
        QTest::newRow("monitor accepts") << 0 << true;
        QTest::newRow("monitor refuses") << 1 << false;
    }
    void setTimePayload()
    {
        QFETCH(int, status);
        QFETCH(bool, ok);
        // The single status byte of the 0xF3 reply decides the result: 0 means accepted and 1
        // means refused.
        comm->queue(fixture::frame(0xF3, bytes({status})));
        QCOMPARE(dev->setTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 300))), ok);
        // The request is checked in both rows, so the full 0x83 frame must be written even when
        // the monitor refuses.
        QCOMPARE(comm->writes.value(0), fixture::frame(0x83, bytes({24, 3, 5, 14, 7, 9, 44, 2})));
    }

    void identityAndVersions()
    {
        comm->queue(fixture::frame(0xF1, QByteArray("RD70A001")));
        comm->queue(fixture::frame(0xF2, bytes({2, 0, 1, 3, 2, 1})));
        QString identity, first, second;
        QVERIFY(dev->readIdentity(identity));
        QVERIFY(dev->readVersions(first, second));
        QCOMPARE(identity, QStringLiteral("RD70A001"));
        // Each three-byte version is read in reverse: 2, 0, 1 becomes 1.0.2, and 3, 2, 1 becomes
        // 1.2.3.
        QCOMPARE(first, QStringLiteral("1.0.2"));
        QCOMPARE(second, QStringLiteral("1.2.3"));
        // Exactly two requests of two bytes each are written, in call order.
        QCOMPARE(comm->writes, QByteArrayList({bytes({0x81, 0x01}), bytes({0x82, 0x02})}));
    }

    void storage_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        QTest::newRow("ecg storage") << bytes({3, 5, 1, 2, 0}) << true << 133;
        QTest::newRow("first byte not 3 refused") << bytes({2, 5, 1, 2, 0}) << false << -1;
    }
    void storage()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, ok);
        QFETCH(int, count);
        comm->queue(fixture::frame(0xE0, payload));
        int stored = -1, other = -1;
        // On refusal, readStorage leaves stored at its starting value of -1.
        QCOMPARE(dev->readStorage(stored, other), ok);
        QCOMPARE(stored, count);
        // The storage request carries selector 3 and a trailing byte (0x90 + 3) & 0x7F = 0x93 &
        // 0x7F = 0x13, and it is sent even when the reply is refused.
        QCOMPARE(comm->writes.value(0), bytes({0x90, 3, (0x90 + 3) & 0x7F}));
    }

    void silentMonitorTimesOut()
    {
        // With nothing queued, ping fails only after the injected clock reaches 5000 ms, which
        // pins the timeout to exactly that length.
        QVERIFY(!dev->ping());
        QCOMPARE(comm->clockMs, qint64(5000));
    }

    void strayReplySkipped()
    {
        LogWatch log;
        // An 0xF3 frame arrives ahead of the 0xF0 that ping waits for. It must be dropped with one
        // log line, not taken as the answer.
        comm->queue(fixture::frame(0xF3, bytes({0})) + fixture::frame(0xF0, {}));
        QVERIFY(dev->ping());
        QCOMPARE(log.occurrences(QStringLiteral("found err header,")), 1);
    }

    // A package cut short on the wire (a header byte where its checksum belongs) is logged by the
    // device layer, and the reply behind it still read.
    void cutPackageLogged()
    {
        LogWatch log;
        comm->queue(bytes({0xF3, 0x00, 0xF0}) + fixture::frame(0xF0, {}));
        QVERIFY(dev->ping());
        QCOMPARE(log.occurrences(QStringLiteral("found check sum exception")), 1);
    }

    void droppedPackageDoesNotHideTheNext()
    {
        // Two short packages are already buffered. Discarding the first must not lose the second,
        // and it must be read without advancing the clock.
        comm->queue(bytes({0xF0, 0x71, 0xF0, 0x70}));
        QVERIFY(dev->ping());
        QCOMPARE(comm->clockMs, qint64(0)); // no waiting for bytes that were already there
    }

    void closedTransportFails()
    {
        comm->close();
        // A closed transport fails before any write is attempted.
        QVERIFY(!dev->ping());
        QVERIFY(comm->writes.isEmpty());
    }

    void recordHeader()
    {
        const QDateTime time(QDate(2025, 6, 1), QTime(8, 30, 15));
        comm->queue(fixture::recordHeader(time, 130, {1, 0, 4, 0, 0, 2}, 7500));
        QDateTime read;
        int samples = 0, heartRate = 0;
        QList<int> codes;
        // Selector 3 is the one the record walk opens with in ScriptedMonitor.
        QVERIFY(dev->readRecordInfo(3, read, samples, heartRate, codes));
        QCOMPARE(read, time);
        // The sample count is checked as whole seconds at RD70Dev::SampleRate: 7500 samples must
        // come out as 30.
        QCOMPARE(samples / RD70Dev::SampleRate, 30);
        QCOMPARE(heartRate, 130);
        QCOMPARE(codes, QList<int>({1, 0, 4, 0, 0, 2}));
    }

    void waveBlockDecoding_data()
    {
        QTest::addColumn<int>("lastPacket");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("isLast");
        QTest::newRow("ten packets") << -1 << 60 << false;
        QTest::newRow("last flag on packet 4") << 4 << 30 << true;
    }
    void waveBlockDecoding()
    {
        QFETCH(int, lastPacket);
        QFETCH(int, expected);
        QFETCH(bool, isLast);
        QVector<int> samples = ramp(60);
        // Edge values beside the ramp: 0 and 32767 at the ends of the 16-bit range, and 0x80 and
        // 16384 + 0xFF at low-byte edges, so a wrong byte split or sign extension changes them.
        samples[0] = 0;
        samples[1] = 32767;
        samples[2] = 0x80;
        samples[11] = 16384 + 0xFF;
        comm->queueAsReports(fixture::waveBlock(samples, 0, lastPacket));
        bool last = false;
        QVector<qint16> decoded;
        QVERIFY(dev->readWaveBlock(0, last, decoded));
        QCOMPARE(last, isLast);
        // With the last flag on packet 4, only packets 0..4 (30 samples) are returned; without the
        // flag, all ten packets give 60.
        QCOMPARE(toInts(decoded), samples.mid(0, expected));
    }

    void surplusDropped()
    {
        LogWatch log;
        ScriptedMonitor monitor(*comm);
        // One 150-sample record, but only 105 samples are asked for. Blocks 0 and 1 bring 120
        // samples, the 15 beyond 105 are dropped with one log line, and no third block is
        // requested.
        monitor.records.append({QDateTime::currentDateTime(), 60, {}, ramp(150)});
        QVector<qint16> samples;
        QVERIFY(dev->downloadWave(105, samples, {}));
        QCOMPARE(toInts(samples), ramp(105));
        QCOMPARE(monitor.waveSelectors, QList<int>({0, 1, 0x7E}));
        QCOMPARE(log.occurrences(QStringLiteral("excess pt cnt,")), 1);
    }

    void sequenceErrorRetriedWithSameBlock()
    {
        ScriptedMonitor monitor(*comm);
        monitor.records.append({QDateTime::currentDateTime(), 60, {}, ramp(150)});
        // Block 0 comes with a bad sequence in packet 3. The device must ask for the same block
        // again with selector 2, then move on with 1 and 1 for blocks 1 and 2 (block 2 flagged
        // last at packet 4), then send 0x7E.
        monitor.badSequenceBlocks = 1;
        QVector<qint16> samples;
        QList<float> progress;
        QVERIFY(dev->downloadWave(150, samples, [&progress](float f) { progress.append(f); }));
        QCOMPARE(toInts(samples), ramp(150));
        QCOMPARE(monitor.waveSelectors, QList<int>({0, 2, 1, 1, 0x7E}));
        // Progress must still end at exactly 1.0, even though one block was fetched twice.
        QCOMPARE(progress.last(), 1.0f);
    }

    void fifthWaveFailureGivesUp()
    {
        ScriptedMonitor monitor(*comm);
        monitor.records.append({QDateTime::currentDateTime(), 60, {}, ramp(150)});
        // Every answer to block 0 is corrupted. After the first request and four repeats the
        // device gives up, and 0x7E is never sent.
        monitor.badSequenceBlocks = 5;
        QVector<qint16> samples;
        QVERIFY(!dev->downloadWave(150, samples, {}));
        QCOMPARE(monitor.waveSelectors, QList<int>({0, 2, 2, 2, 2}));
    }

    void knownRecordsSkippedAndHeaderRetried()
    {
        QTemporaryDir dir;
        ScriptedMonitor monitor(*comm);
        const QDateTime base(QDate(2025, 1, 2), QTime(10, 0, 0));
        // Three records an hour apart, with 257, 507 and 757 samples (250 * (i + 1) + 7) and heart
        // rates 70..72.
        for (int i = 0; i < 3; ++i)
            monitor.records.append({base.addSecs(i * 3600), 70 + i, {0, i, 0, 0, 0, 0}, ramp(250 * (i + 1) + 7)});

        QList<QDateTime> saved;
        QStringList errors;
        float lastProgress = -1;
        // Skips the first record. When asked about the second, it withholds the next header, so
        // the header after that record's download goes unanswered.
        const auto isWanted = [&](const QDateTime &t) {
            if (t == base.addSecs(3600))
                monitor.silentHeaders = 1; // the next header request goes unanswered
            return t != base;
        };
        QVERIFY(dev->downloadEcgRecords(
            dir.path(), 3, isWanted,
            [&](bool ok, const QDateTime &t, int, const QString &error) {
                if (ok)
                    saved.append(t);
                else
                    errors.append(error);
            },
            [&](float f) { lastProgress = f; }));
        QCOMPARE(saved, QList<QDateTime>({base.addSecs(3600), base.addSecs(7200)}));
        QVERIFY(errors.isEmpty());
        // 3 opens at record 0 and 1 reaches record 1. The next 1 moves the monitor to record 2 but
        // gets no reply, and 2 then repeats record 2 instead of stepping past it.
        QCOMPARE(monitor.headerSelectors, QList<int>({3, 1, 1, 2}));
        QCOMPARE(lastProgress, 1.0f);
        // A record refused by isWanted is never written to the folder.
        QVERIFY(!QFileInfo::exists(dir.filePath(ecgRecordFileName(base))));

        QVector<qint16> samples;
        int heartRate = 0;
        QList<int> codes;
        QVERIFY(readEcgRecordFile(dir.filePath(ecgRecordFileName(base.addSecs(7200))), samples, heartRate, codes));
        QCOMPARE(toInts(samples), ramp(757));
        // Heart rate 72 and codes {0, 2, ...} belong to record 2 (i = 2), which shows that the
        // retried header fetched the third record and not a neighbour.
        QCOMPARE(heartRate, 72);
        QCOMPARE(codes, QList<int>({0, 2, 0, 0, 0, 0}));
    }

    void headerGivenUpAfterFourAttempts()
    {
        LogWatch log;
        QTemporaryDir dir;
        ScriptedMonitor monitor(*comm);
        monitor.silentHeaders = 1000;
        QStringList errors;
        QVERIFY(dev->downloadEcgRecords(
            dir.path(), 1, {}, [&](bool, const QDateTime &, int, const QString &error) { errors.append(error); }, {}));
        // With no header ever answered and one record asked for, the test expects two "max retry
        // time" reports, six "retry," log lines, nine header requests and no wave request.
        QCOMPARE(errors, QStringList({QStringLiteral("max retry time"), QStringLiteral("max retry time")}));
        QCOMPARE(log.occurrences(QStringLiteral("retry,")), 6);
        QCOMPARE(monitor.headerSelectors.size(), 9);
        QVERIFY(monitor.waveSelectors.isEmpty());
    }

    // A walk that leaves records behind still ends as done, so the records saved are imported;
    // the log must say what is missing.
    void recordsLeftBehindAreLogged_data()
    {
        QTest::addColumn<int>("silentHeaders");
        QTest::addColumn<int>("badSequenceBlocks");
        QTest::addColumn<bool>("folderMissing");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("saved");
        // Each row has two 130-sample records, and the walk must return true in every row, so
        // these log lines are the only sign of what was left behind. Here five bad blocks exhaust
        // the wave retries on the 10:00:00 record, and the walk stops with both records missing.
        QTest::newRow("wave given up stops the walk")
            << 0 << 5 << false << QStringList{"wave download failed,20250102100000", "ecg records not downloaded,2,2"}
            << 0;
        QTest::newRow("headers never answered")
            << 1000 << 0 << false << QStringList{"max retry time,2", "ecg records not downloaded,2,2"} << 0;
        // A save folder that does not exist makes the file write fail; the log must carry the
        // error prefix and the 11:00:00 record's name.
        QTest::newRow("file cannot be saved")
            << 0 << 0 << true << QStringList{"fail to save file,", "record_ecg_20250102110000"} << 0;
        QTest::newRow("nothing missing") << 0 << 0 << false << QStringList() << 2;
    }
    void recordsLeftBehindAreLogged()
    {
        QFETCH(int, silentHeaders);
        QFETCH(int, badSequenceBlocks);
        QFETCH(bool, folderMissing);
        QFETCH(QStringList, lines);
        QFETCH(int, saved);
        LogWatch log;
        QTemporaryDir dir;
        ScriptedMonitor monitor(*comm);
        const QDateTime base(QDate(2025, 1, 2), QTime(10, 0, 0));
        for (int i = 0; i < 2; ++i)
            monitor.records.append({base.addSecs(i * 3600), 70, {}, ramp(130)});
        monitor.silentHeaders = silentHeaders;
        monitor.badSequenceBlocks = badSequenceBlocks;
        int savedCount = 0;
        QVERIFY(dev->downloadEcgRecords(
            folderMissing ? dir.filePath("missing") : dir.path(), 2, {},
            [&](bool ok, const QDateTime &, int, const QString &) { savedCount += ok ? 1 : 0; }, {}));
        QCOMPARE(savedCount, saved);
        // since() holds everything logged during this row, and each expected line need only appear
        // inside it.
        const QString written = log.since();
        for (const QString &line : lines)
            QVERIFY2(written.contains(line), qPrintable(line));
        // The row with nothing missing must produce no "not downloaded" line at all.
        if (lines.isEmpty())
            QVERIFY(!written.contains(QStringLiteral("not downloaded")));
    }

    void headerWithImpossibleDateSkipped()
    {
        LogWatch log;
        QTemporaryDir dir;
        ScriptedMonitor monitor(*comm);
        const QDateTime later(QDate(2025, 1, 2), QTime(11, 0, 0));
        monitor.records.append({QDateTime(), 70, {}, ramp(60)}); // month and day 0 on the wire
        monitor.records.append({later, 70, {}, ramp(60)});
        QStringList outcomes;
        QVERIFY(dev->downloadEcgRecords(dir.path(), 2, {},
                                        [&](bool ok, const QDateTime &t, int, const QString &error) {
                                            outcomes.append(ok ? t.toString(Qt::ISODate) : error);
                                        },
                                        {}));
        QCOMPARE(outcomes, QStringList({later.toString(Qt::ISODate)}));
        // The bad header is followed by the next header (1), but no wave request goes out for it.
        // The waves 0 and 0x7E belong to the later record, whose 60 samples fit one block with the
        // last flag on packet 9.
        QCOMPARE(monitor.headerSelectors, QList<int>({3, 1}));
        QCOMPARE(monitor.waveSelectors, QList<int>({0, 0x7E}));
        // Only the valid record's file is written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ecgRecordFileName(later)}));
        QCOMPARE(log.occurrences(QStringLiteral("record time not valid,2")), 1);
    }

    void interruptStopsBeforeTheNextBlock()
    {
        QTemporaryDir dir;
        ScriptedMonitor monitor(*comm);
        const QDateTime base(QDate(2025, 1, 2), QTime(10, 0, 0));
        for (int i = 0; i < 2; ++i)
            monitor.records.append({base.addSecs(i * 3600), 70, {}, ramp(600)});
        int saved = 0;
        const bool done = dev->downloadEcgRecords(
            dir.path(), 2, {}, [&](bool ok, const QDateTime &, int, const QString &) { saved += ok ? 1 : 0; },
            [this](float) { dev->interrupt(); }); // as a close from another thread would
        QVERIFY(!done);
        QVERIFY(dev->wasInterrupted());
        QCOMPARE(saved, 0);
        // Only block 0 was requested: the interrupt raised from the progress callback takes effect
        // before the next wave request, and no closing 0x7E is sent.
        QCOMPARE(monitor.waveSelectors, QList<int>({0}));
    }
};

QTEST_GUILESS_MAIN(TestRd70Protocol)
#include "tst_rd70protocol.moc"
