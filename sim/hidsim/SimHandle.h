#pragma once

#include <hidapi/hidapi.h>

#include <QByteArray>

#include <deque>
#include <memory>
#include <string>

class SimMonitor;

struct SimPendingReport
{
    QByteArray bytes;
    qint64 readyAtMs; // on the monitor's clock
};

// What hidapi hands out as an opaque hid_device: one open handle on a monitor. As with
// hidraw, every open handle receives its own copy of each input report.
struct hid_device_
{
    std::shared_ptr<SimMonitor> monitor;
    std::deque<SimPendingReport> pending;
    std::wstring error;
    bool gone = false; // the monitor was unplugged while this handle was open; it never recovers
};

using SimHandle = hid_device_;
