#pragma once

#include "device/rd70/RDDev.h"

#include <QDateTime>
#include <QList>
#include <QVector>

#include <atomic>
#include <functional>

// The RD70: walks the ECG records held by the monitor, fetches each header and its samples
// block by block, and saves every record as an ECG record file.
class RD70Dev : public RDDev
{
public:
    using Progress = std::function<void(float)>;
    using IsWanted = std::function<bool(const QDateTime &)>;
    using OnRecord = std::function<void(bool ok, const QDateTime &time, int seconds, const QString &error)>;

    static constexpr int SampleRate = 250;
    static constexpr int WaveBlockAttempts = 5;
    static constexpr int RecordHeaderAttempts = 4;
    static constexpr int ExtraRounds = 10;

    explicit RD70Dev(QSharedPointer<IComm> transport) : RDDev(std::move(transport)) {}

    // These three run inside downloadEcgRecords, which holds the command mutex for them.
    bool readRecordInfo(uint8_t selector, QDateTime &time, int &sampleCount, int &heartRate, QList<int> &codes);
    bool readWaveBlock(uint8_t selector, bool &isLast, QVector<qint16> &samples);
    bool downloadWave(int sampleCount, QVector<qint16> &samples, const Progress &progress);

    // true when the walk ran to its end, false only when it was interrupted. Records that
    // failed are reported through onRecord, and the log names every record left behind.
    bool downloadEcgRecords(const QString &dir, int count, const IsWanted &isWanted, const OnRecord &onRecord,
                            const Progress &progress);

    // Asks a running record walk, from any thread, to stop before its next wave block, so that a
    // close waiting for the command mutex is not held up by every record still to come.
    void interrupt() { interrupted.store(true); }
    bool wasInterrupted() const { return interrupted.load(); }
    // After downloadEcgRecords: Ok when every record came, otherwise how many were left behind
    // and why ("the cable was pulled ...").
    Outcome walkOutcome() const { return walk; }

private:
    std::atomic<bool> interrupted{false};
    Outcome walk;
};
