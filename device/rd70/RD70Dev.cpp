/*
 * Drives the RD70 record walk on top of RDDev's request and receive path. downloadEcgRecords holds
 * the command mutex for the whole walk. It asks for each record header with the First, Next or
 * Again selector and passes over records that are unwanted or have no valid date. For the others
 * it gathers the samples block by block in downloadWave, writes a record file and reports the
 * record through onRecord. Header and block failures are retried up to fixed limits, the number of
 * rounds is bounded, and anything left behind goes into walk.
 */
#include "device/rd70/RD70Dev.h"

#include "common/Constants.h"
#include "common/utility/LogHelper.h"
#include "device/rd70/DamrikCommand.h"
#include "device/rd70/DamrikFrame.h"
#include "device/rd70/StageProgress.h"
#include "device/rd70/WavePacketDecoder.h"
#include "records/EcgRecordFile.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// Two 7-bit groups, low first: bytes 0x10 and 0x02 give 16 + 2 * 128 = 272.
int wide(const RDCommPkgPtr &reply, int low)
{
    return reply->at(low) + reply->at(low + 1) * damrik::GroupShift;
}

void logError(const QString &line)
{
    LogSingleton()->writeLog(line);
}

QString timeText(const QDateTime &time)
{
    return QLocale::c().toString(time, QLatin1String(kz::RecordTimeFormat));
}

} // namespace

bool RD70Dev::readRecordInfo(uint8_t selector, QDateTime &time, int &sampleCount, int &heartRate, QList<int> &codes)
{
    const RDCommPkgPtr reply =
        request(damrik::ReadRecordInfo, QByteArray(1, char(selector)), expectedReplySize(damrik::RecordInfoReply));
    // The header fields below read bytes 0 to 15, so a shorter payload counts as a failed read.
    if (!reply || reply->payload.size() < 16)
        return false;
    // A date that does not exist gives an invalid QDateTime, which the caller checks.
    time = QDateTime(QDate(reply->at(0) + 2000, reply->at(1), reply->at(2)),
                     QTime(reply->at(3), reply->at(4), reply->at(5)), Qt::LocalTime);
    heartRate = wide(reply, 6);
    codes.clear();
    for (int i = 8; i < 14; ++i)
        codes.append(reply->at(i));
    sampleCount = wide(reply, 14);
    return true;
}

bool RD70Dev::readWaveBlock(uint8_t selector, bool &isLast, QVector<qint16> &samples)
{
    isLast = false;
    samples.clear();
    // The decoder appends into samples through the reference. sendCommand keeps receiving wave
    // packages while accept returns true.
    WavePacketDecoder decoder(samples);
    const bool sent =
        sendCommand(damrik::ReadWaveBlock, QByteArray(1, char(selector)), true, expectedReplySize(damrik::WaveReply),
                    [&decoder](const RDCommPkgPtr &package) { return decoder.accept(package); });
    // isLast is taken from the decoder even when sending failed; the caller then ignores it.
    isLast = decoder.isLast();
    return sent && !decoder.hasError();
}

bool RD70Dev::downloadWave(int sampleCount, QVector<qint16> &samples, const Progress &progress)
{
    int remaining = sampleCount;
    uint8_t selector = damrik::selector::FirstBlock;
    int failures = 0;
    QVector<qint16> block;
    while (remaining > 0) {
        if (interrupted.load())
            return false;
        bool isLast = false;
        if (!readWaveBlock(selector, isLast, block)) {
            ++failures;
            // A failed block is asked for again with Again. Five failures in a row end the
            // download, and any success resets the count.
            selector = damrik::selector::Again;
            if (failures >= WaveBlockAttempts)
                return false;
            continue;
        }
        failures = 0;
        const int received = block.size();
        // Surplus samples are cut: with 100 remaining and a block of 150, only 100 are kept and
        // remaining drops to 0.
        if (block.size() > remaining)
            block.resize(remaining);
        samples += block;
        remaining -= block.size();
        if (progress)
            progress(1.0f - float(remaining) / float(sampleCount));

        if (remaining == 0) {
            if (!isLast)
                logError(QStringLiteral("excess pt cnt,%1,%2,%3").arg(sampleCount).arg(samples.size()).arg(received));
            // EndOfTransfer gets no reply, so none is awaited; only a failed write ends the
            // download.
            if (!sendCommand(damrik::ReadWaveBlock, QByteArray(1, char(damrik::selector::EndOfTransfer)), false, 0))
                return false;
        } else if (isLast) {
            // The monitor marked a block as last with samples still missing; this is only logged,
            // and Next keeps asking for more.
            logError(QStringLiteral("%1,%2,%3").arg(sampleCount).arg(remaining).arg(received));
        }
        selector = damrik::selector::Next;
    }
    return true;
}

bool RD70Dev::downloadEcgRecords(const QString &dir, int count, const IsWanted &isWanted, const OnRecord &onRecord,
                                 const Progress &progress)
{
    // The mutex is held through every record, so other commands wait until the walk ends.
    QMutexLocker locker(&commandMutex);
    StageProgress stages(count);
    const auto report = [&] {
        if (progress)
            progress(stages.overall());
    };

    // index counts down from count, and index == count also means the first record is being asked
    // for.
    int index = count; // records still to take
    walk = Outcome::success();
    // This stays TimeOut unless the transport reports Io after a failed wave download.
    Outcome::Status linkFailure = Outcome::Status::TimeOut;
    bool retrying = false;
    int failures = 0;
    QDateTime time;
    bool completed = true;
    // Rounds are bounded by count + ExtraRounds: with 3 records at most 13 rounds run, counting
    // failed and abandoned ones. A count of 0 skips the loop, and the walk returns true with walk
    // left at success.
    for (int rounds = 0; count > 0 && rounds < count + ExtraRounds;) {
        if (interrupted.load()) {
            logError(QStringLiteral("ecg download interrupted"));
            completed = false;
            break;
        }
        ++rounds;
        stages.setCurrentStage(index - 1);
        // A failed first header is asked for again with First rather than Again, because index is
        // still count.
        const uint8_t selector = index == count ? damrik::selector::First
                                 : retrying     ? damrik::selector::Again
                                                : damrik::selector::Next;
        bool giveUp = false;
        if (retrying) {
            retrying = false;
            // After RecordHeaderAttempts failures this round sends no request and reports the
            // record as failed, while index stays where it is. The next round asks with Next, or
            // with First while index is still count.
            if (failures >= RecordHeaderAttempts) {
                logError(QStringLiteral("max retry time,%1").arg(index));
                if (onRecord)
                    onRecord(false, time, 0, QStringLiteral("max retry time"));
                failures = 0;
                giveUp = true;
            } else {
                logError(QStringLiteral("retry,%1,%2").arg(index).arg(selector));
            }
        }

        if (!giveUp) {
            int sampleCount = 0;
            int heartRate = 0;
            QList<int> codes;
            // A header with no samples counts as a failed read and is retried.
            if (!readRecordInfo(selector, time, sampleCount, heartRate, codes) || sampleCount == 0) {
                ++failures;
                retrying = true;
            } else if (!time.isValid() || (isWanted && !isWanted(time))) {
                // A header whose date does not exist could neither name a record file nor be told
                // apart from the records already stored: it is passed over like a known record.
                if (!time.isValid())
                    logError(QStringLiteral("record time not valid,%1").arg(index));
                // A skipped record counts as taken, and its stage is shown as finished.
                --index;
                failures = 0;
                stages.setCurrentValue(1.0f);
                report();
            } else {
                // Whole seconds by integer division: 2600 samples at 250 per second give 10.
                const int seconds = sampleCount / SampleRate;
                QVector<qint16> samples;
                samples.reserve(sampleCount);
                const bool fetched = downloadWave(sampleCount, samples, [&](float value) {
                    stages.setCurrentValue(value);
                    report();
                });
                if (!fetched) {
                    // The link is gone or a close is waiting; what was saved so far stays for the import.
                    completed = !interrupted.load();
                    if (transport->lastStatus() == Outcome::Status::Io)
                        linkFailure = Outcome::Status::Io;
                    logError(completed ? QStringLiteral("wave download failed,%1").arg(timeText(time))
                                       : QStringLiteral("ecg download interrupted"));
                    break;
                }
                --index;
                failures = 0;
                // The file name comes from the header time alone.
                const QString path = joinRecordPath(dir, ecgRecordFileName(time));
                const bool saved = writeEcgRecordFile(path, heartRate, codes, samples);
                if (!saved)
                    logError(QStringLiteral("fail to save file,%1").arg(path));
                if (onRecord)
                    onRecord(saved, time, saved ? seconds : 0, saved ? QString() : QStringLiteral("fail to save file"));
            }
        }
        // Every record is taken, so no further header is asked for.
        if (index < 1)
            break;
    }
    // The walk still counts as done, so the records saved are imported; the missing ones are
    // fetched by the next download, and the support log says how many were left behind.
    if (index > 0) {
        logError(QStringLiteral("ecg records not downloaded,%1,%2").arg(index).arg(count));
        // walk carries how many records were left behind and whether the cable was pulled, while
        // the return value still says whether the walk ran to its end.
        walk = Outcome(linkFailure,
                       linkFailure == Outcome::Status::Io
                           ? QCoreApplication::translate(
                                 "RD70Dev", "the cable was pulled; %1 of the %2 records on the RD70 were not read")
                                 .arg(index)
                                 .arg(count)
                           : QCoreApplication::translate(
                                 "RD70Dev", "the RD70 stopped answering; %1 of the %2 records on it were not read")
                                 .arg(index)
                                 .arg(count));
    }
    // false only when an interrupt stopped the walk, at a header or inside a wave download.
    return completed;
}
