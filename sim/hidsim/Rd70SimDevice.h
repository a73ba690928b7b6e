#pragma once

#include "SimDevice.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QVector>

// An RD70 monitor speaking the Damrik packet protocol: 7-bit payloads, one checksum byte,
// replies for ping, identity, versions, clock, storage, record headers and wave blocks of ten
// packets of six samples. Its records are the ECG record files of the image folder, served
// oldest first. Like the handheld side it shares no code with the host.
class Rd70SimDevice : public SimDevice
{
public:
    static constexpr int PacketsPerBlock = 10;
    static constexpr int SamplesPerPacket = 6;
    static constexpr int SamplesPerBlock = PacketsPerBlock * SamplesPerPacket;
    // Sample counts travel in two 7-bit groups.
    static constexpr int MaxSamples = 16383;

    explicit Rd70SimDevice(const DeviceImage &image);

    QList<QByteArray> receiveReport(const QByteArray &payload) override;
    // The monitor answers to its identity text in the trace.
    QString traceName() const override { return m_identity; }

private:
    struct Record
    {
        QDateTime time;
        int heartRate = 0;
        QList<int> codes;
        QVector<int> samples;
    };

    // One fault of faults.json "rd70": which reply package (or wave block) it hits.
    struct PackageFault
    {
        int reply = -1;
        int nth = 0;
    };

    QByteArray answer(unsigned char command, const QByteArray &payload);
    QList<QByteArray> recordHeader(unsigned char selector);
    QList<QByteArray> waveBlock(unsigned char selector);
    QByteArray versionsPayload() const;
    void loadRecords();
    bool readRecord(const QString &name, Record *record) const;
    void loadFaults();
    // Spoils the checksum of the package a fault names, if it is among these; true when one was hit.
    bool applyChecksumFaults(QList<QByteArray> &packages);
    static QByteArray frame(unsigned char command, const QByteArray &payload);
    static QByteArray wavePacket(int sequence, bool last, const QVector<int> &six);
    static int requestPayloadLength(unsigned char command);

    QString m_identity;
    QStringList m_versions;
    QList<Record> m_records;
    int m_current = 0;
    int m_block = 0;
    QByteArray m_pending; // request bytes not yet used

    PackageFault m_corruptChecksum;
    PackageFault m_headerForChecksum;
    int m_wrongSequenceNth = 0;
    int m_failRecord = -1;
    int m_failBlock = -1;
    int m_failTimes = 0;
    QHash<int, int> m_packagesSent; // reply command -> packages sent so far
    int m_blocksServed = 0;
};
