#include "records/OxygenSeries.h"

#include "common/utility/LogHelper.h"

#include <QDir>
#include <QFile>

OxygenSeries OxygenSeries::fromBytes(const QByteArray &bytes)
{
    OxygenSeries series;
    series.found = true;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return OxygenSeries();
    const QByteArray bytes = file.readAll();
    if (bytes.size() % 2 != 0)
        LogSingleton()->writeLog(QStringLiteral("oxygen file %1 ends with half an entry; the last byte is left out")
                                     .arg(QDir::toNativeSeparators(path)));
    return fromBytes(bytes);
}
