#pragma once

#include "SimFaults.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One image folder: the identity in "device.json", the faults in "faults.json" and every other
// regular file as a file held by the monitor. Files are read from disk when the device asks,
// so a test may change them while the monitor is plugged in.
class DeviceImage
{
public:
    static constexpr int DevInfoSize = 30;
    static constexpr int SerialFieldSize = 16;
    // The host's dev.dat keeps the serial in 13 bytes with its terminator, so a longer serial
    // would reach the record store cut short and no longer match the monitor's own.
    static constexpr int MaxSerialLength = 12;

    bool load(const QString &folder);
    QString errorString() const { return m_error; }

    // Attached while the folder exists and holds no "unplugged" file.
    static bool isAttached(const QString &folder);
    bool isAttached() const { return isAttached(m_folder); }

    QString folder() const { return m_folder; }
    QString kind() const { return m_kind; }
    int model() const { return static_cast<unsigned char>(m_devInfo.at(0)); }
    QString serial() const;
    QString branchCode() const { return m_branchCode; }
    QByteArray devInfo() const { return m_devInfo; }
    bool lockOnOpen() const { return m_lockOnOpen; }
    bool realTimeouts() const { return m_realTimeouts; }
    const SimFaults &faults() const { return m_faults; }
    // The whole device.json, for kinds that keep extra keys of their own.
    QJsonObject settings() const { return m_settings; }

    QStringList fileNames() const;
    // False for a name that is not a plain file of the image (nothing outside the folder is served).
    bool readFile(const QString &name, QByteArray *content) const;

private:
    bool fail(const QString &error);
    static bool isReservedName(const QString &name);

    QString m_folder;
    QString m_error;
    QString m_kind = QStringLiteral("handheld");
    QString m_branchCode;
    QByteArray m_devInfo;
    bool m_lockOnOpen = false;
    bool m_realTimeouts = false;
    SimFaults m_faults;
    QJsonObject m_settings;
};
