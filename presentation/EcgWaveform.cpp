#include "presentation/EcgWaveform.h"

#include "common/utility/CheckedFile.h"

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

// The sample bytes after the header and its extra bytes (negative: the file ends before them).
qint64 sampleBytes(qint64 fileSize, bool wideHeader, const EcgDetailHeader &header)
{
    return fileSize - (qint64(headerSize(wideHeader)) + header.extraBytes);
}

// The samples run to the end of the file. A file cut before the length its header gives still
// shows what it holds (and says it is incomplete); one without a single sample shows nothing.
bool holdsData(qint64 fileSize, bool wideHeader, const EcgDetailHeader &header)
{
    const qint64 available = sampleBytes(fileSize, wideHeader, header);
    return available >= 2 || (available >= 0 && available >= qint64(header.dataLength));
}

} // namespace

EcgWaveform EcgWaveform::read(const QString &path, bool wideHeader)
{
    QByteArray bytes;
    if (CheckedFile::read(path, EcgDetailHeader::MaxFileSize, &bytes) != CheckedFile::Status::Ok)
        return {};
    return fromBytes(bytes, wideHeader);
}

EcgWaveform EcgWaveform::fromBytes(const QByteArray &bytes, bool wideHeader)
{
    EcgWaveform waveform;
    if (!parseHeader(bytes, wideHeader, &waveform.header) || !holdsData(bytes.size(), wideHeader, waveform.header))
        return waveform;
    const qint64 start = qint64(headerSize(wideHeader)) + waveform.header.extraBytes;
    const qint64 available = sampleBytes(bytes.size(), wideHeader, waveform.header);
    waveform.incomplete = available < qint64(waveform.header.dataLength);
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
    QFile file;
    if (CheckedFile::open(file, path, EcgDetailHeader::MaxFileSize) != CheckedFile::Status::Ok)
        return false;
    return headerFromBytes(file.read(headerSize(wideHeader)), file.size(), wideHeader, header);
}

bool EcgWaveform::headerFromBytes(const QByteArray &head, qint64 fileSize, bool wideHeader, EcgDetailHeader *header)
{
    return parseHeader(head, wideHeader, header) && holdsData(fileSize, wideHeader, *header);
}
