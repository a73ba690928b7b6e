#pragma once

#include "db/StoredRecord.h"

#include <QWidget>

namespace Ui {
class DeviceWidget;
}

// The device panel the record list shows for a device node: picture, model, serial number,
// software version, connection state, brand logo and support links.
class DeviceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceWidget(QWidget *parent = nullptr);
    ~DeviceWidget() override;

    void setDevice(const StoredDevice &device, bool online);
    void setOnline(bool online);
    QString serialNumber() const { return serial; }

private:
    Ui::DeviceWidget *ui;
    QString serial;
};
