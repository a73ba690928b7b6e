#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Model identification by device type code: names, display prefix, logo, picture, web
// addresses and the kinds of record each model supports. Also the translation context of
// the model names.
class DevFilter
{
    Q_DECLARE_TR_FUNCTIONS(DevFilter)
public:
    static constexpr const char *RD70SerialPrefix = "RD70_";
    // The branch code of the Travix line, which changes names, logo, picture and links.
    static constexpr const char *TravixBranchCode = "15080002";

    static QString modelName(int type, const QString &serial, const QString &branchCode);
    static QString modelPrefix(int type, const QString &serial, const QString &branchCode);
    static bool isRD70(const QString &serial);
    static QString displaySerial(const QString &serial);
    static QString logo(const QString &serial, const QString &branchCode);
    static QString devicePicture(const QString &serial, const QString &branchCode);
    static QStringList webAddresses(const QString &serial, const QString &branchCode);
    static bool supportsKind(int type, unsigned kindBit);
};
