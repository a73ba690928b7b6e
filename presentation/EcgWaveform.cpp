#include "presentation/EcgWaveform.h"

#include <QFile>
#include <QtEndian>

EcgWaveform EcgWaveform::read(const QString &path, bool wideHeader)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromBytes(file.readAll(), wideHeader);
}

EcgWaveform EcgWaveform::fromBytes(const QByteArray &bytes, bool wideHeader)
{
    EcgWaveform waveform;
    const int headerSize = wideHeader ? EcgDetailHeader::WideSize : EcgDetailHeader::Size;
    if (bytes.size() < headerSize)
        return waveform;
    const bool parsed = wideHeader ? EcgDetailHeader::fromWideBytes(bytes, &waveform.header)
                                   : EcgDetailHeader::fromBytes(bytes, &waveform.header);
    if (!parsed)
        return waveform;
    const qint64 start = qint64(headerSize) + waveform.header.extraBytes;
    const qint64 available = bytes.size() - start;
    // The samples run to the end of the file; a file cut before the length its header gives is
    // not a recording to show.
    if (available < 0 || available < qint64(waveform.header.dataLength))
        return waveform;
    const qint64 count = available / 2;
    waveform.samples.resize(int(count));
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData() + start);
    for (qint64 i = 0; i < count; ++i)
        waveform.samples[int(i)] = qFromLittleEndian<qint16>(data + 2 * i);
    waveform.valid = true;
    return waveform;
}
