/*
 * Fills the device panel from a stored device. setDevice sets the picture, model name, displayed
 * serial, software version, brand logo and up to two support links, then calls setOnline for the
 * state line. The raw serial is kept, so serialNumber returns the device last shown. setOnline can
 * also be called alone when only the connection changes.
 */
#include "ui/DeviceWidget.h"

#include "common/config/Config.h"
#include "presentation/DeviceBranding.h"
#include "presentation/DeviceVersionText.h"
#include "records/DevFilter.h"
#include "ui/IconCache.h"

#include "ui_DeviceWidget.h"

#include <QIcon>
#include <QStyle>
#include <QUrl>

namespace {

constexpr int PictureSize = 180;
constexpr int LogoHeight = 40;

QString linkText(const QString &address)
{
    const QUrl url(address);
    // The caption is the host plus the path, with the path dropped when it is only "/". Both
    // address and caption are HTML-escaped before they go into the anchor.
    const QString caption = url.host() + (url.path() == QLatin1String("/") ? QString() : url.path());
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), caption.toHtmlEscaped());
}

} // namespace

DeviceWidget::DeviceWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DeviceWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("devInfoWidget"));
}

DeviceWidget::~DeviceWidget()
{
    delete ui;
}

void DeviceWidget::setDevice(const StoredDevice &device, bool online)
{
    serial = device.info.serialNumber();
    // The hardware major number is what modelName receives as the model.
    const int model = device.info.hwMajor;
    ui->labelDeviceImage->setPixmap(
        IconCache::pixmap(DeviceBranding::devicePicture(serial, device.branchCode), PictureSize));
    ui->labelDeviceString->setText(DevFilter::modelName(model, serial, device.branchCode));
    ui->labelSN->setText(tr("Serial Number: %1").arg(DevFilter::displaySerial(serial)));
    ui->labelVersion->setText(tr("Software Version: %1").arg(DeviceVersionText::text(device.info)));
    const QIcon logo = IconCache::icon(DeviceBranding::logo(serial, device.branchCode, CfgSingleton()->getLanguage()));
    // The logo is fitted into 160 by 40 pixels (four heights wide), keeping its aspect; actualSize
    // never returns more than the size asked.
    const QSize logoSize = logo.actualSize(QSize(4 * LogoHeight, LogoHeight));
    ui->lblBrandLogo->setPixmap(logo.pixmap(logoSize));
    const QStringList links = DeviceBranding::webAddresses(serial, device.branchCode);
    QLabel *const sites[] = {ui->lblSite1, ui->lblSite2};
    // Only the first two addresses are used; a missing or empty one leaves its label blank and
    // hidden.
    for (int i = 0; i < 2; ++i) {
        const bool shown = i < links.size() && !links.at(i).isEmpty();
        sites[i]->setText(shown ? linkText(links.at(i)) : QString());
        sites[i]->setVisible(shown);
    }
    setOnline(online);
}

void DeviceWidget::setOnline(bool online)
{
    ui->labelState->setText(online ? tr("State: Connected") : tr("State: Offline"));
    // The property is set before the re-polish below, so the style sees the new value.
    ui->labelState->setProperty("online", online);
    // Its colour follows a property selector: the style is applied again to see it.
    ui->labelState->style()->unpolish(ui->labelState);
    ui->labelState->style()->polish(ui->labelState);
}
