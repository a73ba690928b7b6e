/*
 * Picks the resource paths of a monitor's logo and picture and reads its support web addresses
 * from a JSON resource. The device choices go by the DevFilter checks on the serial number and the
 * branch code; for the logo, the language code is checked first.
 */
#include "presentation/DeviceBranding.h"

#include "common/Constants.h"
#include "records/DevFilter.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

static void ensureDeviceResources()
{
    // The resource lives in a static library; referencing it keeps it linked in.
    Q_INIT_RESOURCE(device);
}

// The support links are deployment data, kept in one resource file.
static QJsonObject supportLinks()
{
    // The JSON is read once, on the first call, through a function-local static whose
    // initialisation C++ runs once even across threads. A missing or unreadable resource leaves an
    // empty object, so every address is then an empty string.
    static const QJsonObject links = [] {
        ensureDeviceResources();
        QFile file(QStringLiteral(":/device/support-links.json"));
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return links;
}

QString DeviceBranding::logo(const QString &serial, const QString &branchCode, int languageCode)
{
    // The language checks come before the device ones: code 0 and a Chinese edition each take one
    // logo, whatever the device.
    if (languageCode == 0)
        return QStringLiteral(":/lettle_quillon_logo");
    if (kz::isChineseEdition(languageCode))
        return QStringLiteral("://res/logo_sorvan.png");
    if (DevFilter::isRD70(serial) || DevFilter::isTravix(branchCode))
        return QStringLiteral("://res/logo/kelvo_logo_simple.png");
    return QStringLiteral("://res/logo/nostrel_logo2.png");
}

QString DeviceBranding::devicePicture(const QString &serial, const QString &branchCode)
{
    if (DevFilter::isRD70(serial))
        return QStringLiteral("://res/rd70.png");
    if (DevFilter::isTravix(branchCode))
        return QStringLiteral("://res/travix_ex.png");
    return QStringLiteral("://kelvo");
}

QStringList DeviceBranding::webAddresses(const QString &serial, const QString &branchCode)
{
    const QJsonObject links = supportLinks();
    // The devices those checks pick list one support address; all others list two, the brandShop
    // value first.
    if (DevFilter::isRD70(serial) || DevFilter::isTravix(branchCode))
        return {links.value(QStringLiteral("productSupport")).toString()};
    return {links.value(QStringLiteral("brandShop")).toString(), links.value(QStringLiteral("makerHome")).toString()};
}
