#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The overnight series of a sleep-monitor record: its oxygen file holds one 2-byte entry every
// 2 seconds from the record's start, SpO2 in percent then pulse rate per minute; 255 in either
// byte is no valid value.
struct OxygenSeries
{
    static constexpr int SecondsPerEntry = 2;
    static constexpr int NoValue = 255;
    // Two nights' worth: no monitor records a longer series into one file.
    static constexpr qint64 MaxFileSize = 2 * 48 * 3600 / SecondsPerEntry;

    struct Entry
    {
        quint8 spo2 = NoValue;
        quint8 pulseRate = NoValue;
    };

    bool found = false; // the file was there and could be read
    QVector<Entry> entries;
    QStringList notices; // for the caller's log: why the file was not read, a cut-off entry

    // A trailing odd byte (a cut-off entry) is dropped, with a notice; a file that is no regular
    // file or larger than MaxFileSize is not read (a notice says why).
    static OxygenSeries read(const QString &path);
    static OxygenSeries fromBytes(const QByteArray &bytes);
};
