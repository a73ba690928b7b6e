#pragma once

#include "DeviceImage.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The device side of one simulated monitor: it is handed every output report the host writes
// and answers with the input reports the host will read. Kinds of monitor derive from it and
// are listed in SimDeviceKinds.
class SimDevice
{
public:
    static constexpr int ReportSize = 64;

    explicit SimDevice(const DeviceImage &image) : m_image(image) {}
    virtual ~SimDevice() = default;
    SimDevice(const SimDevice &) = delete;
    SimDevice &operator=(const SimDevice &) = delete;

    // payload: the 64 bytes of one output report without its report id.
    virtual QList<QByteArray> receiveReport(const QByteArray &payload) = 0;

    // The name that starts every trace line of this monitor.
    virtual QString traceName() const { return m_image.serial(); }

    const DeviceImage &image() const { return m_image; }

protected:
    // Cuts a reply into input reports; keepReports < 0 keeps them all.
    static QList<QByteArray> toReports(const QByteArray &reply, int keepReports = -1);

private:
    const DeviceImage &m_image;
};
