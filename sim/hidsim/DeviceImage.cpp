/*
 * Loads a simulated device from an image folder and serves its files, and load() must run first.
 * It fixes the absolute folder path, keeps device.json in m_settings and reads the kind and flags.
 * It builds the identity record m_devInfo either from a "devinfo" hex string or from model, serial
 * and version fields, and it loads faults.json when present. serial(), fileNames() and readFile()
 * then read from that state, and the three reserved names are hidden from the file list and
 * refused by readFile(). A folder counts as attached while it exists and holds no "unplugged"
 * file.
 */
#include "DeviceImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {
const char *const DeviceFileName = "device.json";
const char *const FaultsFileName = "faults.json";
const char *const UnpluggedFileName = "unplugged";

// On failure, *error names the path; *object is set only on success.
bool readJsonObject(const QString &path, QJsonObject *object, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    *object = document.object();
    return true;
}

// Writes little-endian: value 0x0101 with width 2 writes 0x01 0x01, and value 1 with width 4
// writes 0x01 0x00 0x00 0x00.
void putLe(QByteArray &bytes, int offset, quint32 value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
} // namespace

bool DeviceImage::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool DeviceImage::load(const QString &folder)
{
    // Stored as an absolute path so later reads do not depend on the working directory.
    m_folder = QFileInfo(folder).absoluteFilePath();
    QJsonObject device;
    if (!readJsonObject(m_folder + "/" + DeviceFileName, &device, &m_error))
        return false;
    // The whole object is kept even when a later check in this method fails.
    m_settings = device;

    m_kind = device.value("kind").toString(QStringLiteral("handheld"));
    m_branchCode = device.value("branchCode").toString();
    m_lockOnOpen = device.value("lockOnOpen").toBool(false);
    m_realTimeouts = device.value("realTimeouts").toBool(false);

    m_devInfo = QByteArray(DevInfoSize, '\0');
    if (device.contains("devinfo")) {
        const QString hex = device.value("devinfo").toString();
        // Both checks are needed, because fromHex skips characters that are not hex digits. A
        // string of the right length with such characters decodes to fewer bytes.
        const QByteArray raw = QByteArray::fromHex(hex.toLatin1());
        if (hex.size() != 2 * DevInfoSize || raw.size() != DevInfoSize)
            return fail(QStringLiteral("device.json: \"devinfo\" must be %1 hexadecimal digits").arg(2 * DevInfoSize));
        m_devInfo = raw;
    } else {
        // Only the handheld kind answers with this identity record; the others need no model.
        const int model = device.value("model").toInt(m_kind == QLatin1String("handheld") ? -1 : 0);
        if (model < 0 || model > 255)
            return fail(QStringLiteral("device.json: \"model\" must be a type code from 0 to 255"));
        const QByteArray serial = device.value("serial").toString().toLatin1();
        // These are Latin-1 bytes. Up to MaxSerialLength of them are copied to offset 5, and the
        // rest of the field stays zero.
        if (serial.size() > MaxSerialLength)
            return fail(QStringLiteral("device.json: \"serial\" is longer than %1 characters").arg(MaxSerialLength));
        // Byte layout of the identity record as the monitors fill it; bytes the host keeps but
        // does not interpret carry fixed plausible values.
        m_devInfo[0] = static_cast<char>(model);
        m_devInfo[1] = 1;               // hardware minor
        putLe(m_devInfo, 2, 0x0101, 2); // boot loader
        m_devInfo.replace(5, serial.size(), serial);
        // Only the low byte of each version number is stored.
        m_devInfo[21] = static_cast<char>(device.value("swMinor").toInt(0));
        m_devInfo[22] = static_cast<char>(device.value("swMajor").toInt(1));
        putLe(m_devInfo, 24, 1, 4); // language version
        putLe(m_devInfo, 28, 1, 2); // agreement version
    }

    // faults.json is optional; when it is absent, m_faults keeps its current state.
    if (QFileInfo::exists(m_folder + "/" + FaultsFileName)) {
        QJsonObject faults;
        if (!readJsonObject(m_folder + "/" + FaultsFileName, &faults, &m_error))
            return false;
        if (!m_faults.load(faults, &m_error))
            return false;
    }
    return true;
}

bool DeviceImage::isAttached(const QString &folder)
{
    return QFileInfo(folder).isDir() && !QFileInfo::exists(folder + "/" + UnpluggedFileName);
}

QString DeviceImage::serial() const
{
    // The serial ends at the first zero byte, or fills the whole field when there is none.
    const QByteArray field = m_devInfo.mid(5, SerialFieldSize);
    const int end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

bool DeviceImage::isReservedName(const QString &name)
{
    return name == DeviceFileName || name == FaultsFileName || name == UnpluggedFileName;
}

QStringList DeviceImage::fileNames() const
{
    QStringList names;
    // Hidden files count, the names are sorted, and the reserved files are left out.
    for (const QString &name : QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (!isReservedName(name))
            names << name;
    }
    return names;
}

bool DeviceImage::readFile(const QString &name, QByteArray *content) const
{
    // Only a plain name inside the folder is allowed: no path separators, no "." or "..", and no
    // reserved file.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == ".." ||
        isReservedName(name))
        return false;
    QFile file(m_folder + "/" + name);
    // Directories and missing files give false, and *content is set only on success.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    *content = file.readAll();
    return true;
}
