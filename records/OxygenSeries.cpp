/*
 * Turns a sleep monitor's oxygen file into SpO2 and pulse-rate entries: read() loads it through
 * CheckedFile under the size cap, hands the bytes to fromBytes(), and adds notices for a failed
 * read or an odd trailing byte.
 */
#include "records/OxygenSeries.h"

#include "common/utility/CheckedFile.h"

#include <QDir>

OxygenSeries OxygenSeries::fromBytes(const QByteArray &bytes)
{
    OxygenSeries series;
    series.found = true;
    // Integer division drops a trailing odd byte, so 7 bytes give 3 entries.
    const int count = bytes.size() / 2;
    series.entries.resize(count);
    for (int i = 0; i < count; ++i) {
        series.entries[i].spo2 = quint8(bytes.at(2 * i));
        series.entries[i].pulseRate = quint8(bytes.at(2 * i + 1));
    }
    return series;
}

OxygenSeries OxygenSeries::read(const QString &path)
{
    QByteArray bytes;
    QString error;
    if (CheckedFile::read(path, MaxFileSize, &bytes, &error) != CheckedFile::Status::Ok) {
        OxygenSeries unread;
        if (!error.isEmpty())
            unread.notices << error;
        return unread;
    }
    OxygenSeries series = fromBytes(bytes);
    if (bytes.size() % 2 != 0)
        series.notices << QStringLiteral("oxygen file %1 ends with half an entry; the last byte is left out")
                              .arg(QDir::toNativeSeparators(path));
    return series;
}
