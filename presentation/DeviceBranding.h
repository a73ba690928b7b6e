#pragma once

#include <QString>
#include <QStringList>

// How a monitor is shown in the window: its logo, its picture and its web links, picked by
// serial number, branch code and (for the logo) the configured language code.
class DeviceBranding
{
public:
    static QString logo(const QString &serial, const QString &branchCode, int languageCode);
    static QString devicePicture(const QString &serial, const QString &branchCode);
    static QStringList webAddresses(const QString &serial, const QString &branchCode);
};
