#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>

// The ECG record file of an RD70 recording: a small JSON document named "record_ecg_" + time.
// Samples are 250 per second, stored as the monitor sends them (zero line 16384,
// 1000 units per millivolt).

QString ecgRecordFileName(const QDateTime &time);
bool isEcgRecordFileName(const QString &name);
// Invalid when the name does not follow the pattern.
QDateTime ecgRecordTime(const QString &name);

// The monitor counts a record's samples in two 7-bit groups: no record holds more (65 s).
constexpr int EcgRecordMaxSamples = 0x3FFF;
// The largest file such a record makes: its samples in base64 and a few short keys.
constexpr qint64 EcgRecordMaxFileSize = 64 * 1024;

bool writeEcgRecordFile(const QString &path, int heartRate, const QList<int> &codes, const QVector<qint16> &samples);
// Refuses files of another version, files missing any of the four keys, and files that are not
// regular, larger than EcgRecordMaxFileSize or hold more than EcgRecordMaxSamples samples (error,
// when given, says why).
bool readEcgRecordFile(const QString &path, QVector<qint16> &samples, int &heartRate, QList<int> &codes,
                       QString *error = nullptr);

// dir + "/" + name with backslashes turned into "/", one "/" between them, and the name alone
// when dir is empty or only slashes.
QString joinRecordPath(const QString &dir, const QString &name);
