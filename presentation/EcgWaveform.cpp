#include "presentation/EcgWaveform.h"

#include <QFile>
#include <QtEndian>

namespace {

int headerSize(bool wideHeader)
{
    return wideHeader ? EcgDetailHeader::WideSize : EcgDetailHeader::Size;
}

bool parseHeader(const QByteArray &bytes, bool wideHeader, EcgDetailHeader *header)
{
    if (bytes.size() < headerSize(wideHeader))
        return false;
    return wideHeader ? EcgDetailHeader::fromWideBytes(bytes, header) : EcgDetailHeader::fromBytes(bytes, header);
}

// The samples run to the end of the file; a file cut before the length its header gives is not
// a recording to show.
bool holdsData(qint64 fileSize, bool wideHeader, const EcgDetailHeader &header)
{
    const qint64 available = fileSize - (qint64(headerSize(wideHeader)) + header.extraBytes);
    return available >= 0 && available >= qint64(header.dataLength);
}

} // namespace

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
    if (!parseHeader(bytes, wideHeader, &waveform.header) || !holdsData(bytes.size(), wideHeader, waveform.header))
        return waveform;
    const qint64 start = qint64(headerSize(wideHeader)) + waveform.header.extraBytes;
    const qint64 available = bytes.size() - start;
    const qint64 count = available / 2;
    waveform.samples.resize(int(count));
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData() + start);
    for (qint64 i = 0; i < count; ++i)
        waveform.samples[int(i)] = qFromLittleEndian<qint16>(data + 2 * i);
    waveform.valid = true;
    return waveform;
}

bool EcgWaveform::readHeader(const QString &path, bool wideHeader, EcgDetailHeader *header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return headerFromBytes(file.read(headerSize(wideHeader)), file.size(), wideHeader, header);
}

bool EcgWaveform::headerFromBytes(const QByteArray &head, qint64 fileSize, bool wideHeader, EcgDetailHeader *header)
{
    return parseHeader(head, wideHeader, header) && holdsData(fileSize, wideHeader, *header);
}
