#pragma once

#include "DeviceImage.h"
#include "SimHandle.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutex>

#include <memory>

class SimDevice;
struct SimDeviceKind;

// One plugged-in monitor: its image, its device side and the handles open on it. The monitor
// applies the faults every kind shares (silence, pulled cable, slow replies) and the hidapi
// rules for report sizes; the device decides what to answer.
class SimMonitor
{
public:
    static std::shared_ptr<SimMonitor> create(const DeviceImage &image, QString *error);
    ~SimMonitor();

    const DeviceImage &image() const { return m_image; }
    const SimDeviceKind &kind() const { return *m_kind; }

    void addHandle(SimHandle *handle);
    void removeHandle(SimHandle *handle);
    // True while a handle is open that has not seen the monitor go away.
    bool hasLiveHandle();

    int write(SimHandle *handle, const unsigned char *data, size_t length);
    int read(SimHandle *handle, unsigned char *data, size_t length, int milliseconds);

private:
    SimMonitor(const DeviceImage &image, const SimDeviceKind *kind);
    bool checkPresent(SimHandle *handle);

    DeviceImage m_image; // before m_device, which keeps a reference to it
    const SimDeviceKind *m_kind;
    std::unique_ptr<SimDevice> m_device;
    QMutex m_mutex;
    QList<SimHandle *> m_handles;
    int m_reportsHanded = 0;
    bool m_pulled = false;
    QElapsedTimer m_clock;
};
