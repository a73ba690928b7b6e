#pragma once

#include "records/DeviceDateTime.h"

#include <QString>
#include <QStringList>

// The files a stored record has in the data directory: its detail file (waveform, oxygen trend
// or Holter recording) named by the measurement time in the device's folder, the voice note and
// the companions with ".wav", ".o" and ".jpg", or the stored record file of an RD70 recording.
class RecordFiles
{
public:
    RecordFiles(const QString &dataDirectory, const QString &serialNumber, const DeviceDateTime &time);

    QString deviceFolder() const;
    // data directory/serial/time, plus suffix (".wav" for the voice note).
    QString detailFile(const QString &suffix = QString()) const;
    QString rd70File() const;

    // Removes the record's files that exist: the RD70 record file for an RD70 device, otherwise
    // the detail file and its companions. Only files inside the device's folder are removed; a
    // name that would lead elsewhere (a link, a serial with a path in it) removes nothing. Returns
    // the files removed; *notices gets a line for each file left (for the caller to log).
    QStringList remove(bool rd70, QStringList *notices) const;

private:
    bool insideDeviceFolder(const QString &path) const;

    QString dataDir;
    QString serial;
    DeviceDateTime time;
};
