#pragma once

#include <QCoreApplication>
#include <QString>

// Model identification by device type code: names, display prefix and the kinds of record each
// model supports. Also the translation context of the model names. How a model looks in the
// window (logo, picture, links) is the window's business: ui/DeviceBranding.
class DevFilter
{
    Q_DECLARE_TR_FUNCTIONS(DevFilter)
public:
    static constexpr const char *RD70SerialPrefix = "RD70_";
    // The branch code of the Travix line, which changes names, logo, picture and links.
    static constexpr const char *TravixBranchCode = "15080002";
    // The Vanta line: Daily Checks with the wide detail header, a pulse result and user letters.
    static constexpr int VantaModelCode = 53;

    static QString modelName(int type, const QString &serial, const QString &branchCode);
    static QString modelPrefix(int type, const QString &serial, const QString &branchCode);
    // How a monitor is named in lists and the tree: the model prefix and the serial number; an
    // RD70 by its model name alone.
    static QString displayName(int type, const QString &serial, const QString &branchCode);
    static bool isRD70(const QString &serial);
    static QString displaySerial(const QString &serial);
    static bool isTravix(const QString &branchCode);
    static bool supportsKind(int type, unsigned kindBit);
};
