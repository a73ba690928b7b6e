#include "ui/Aboutme.h"

#include "common/Constants.h"
#include "common/config/Config.h"

#include "ui_Aboutme.h"

#include <QCoreApplication>
#include <QIcon>

Aboutme::Aboutme(QWidget *parent) : QDialog(parent), ui(new Ui::Aboutme)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->labelLogo->setPixmap(QIcon(QStringLiteral(":/kelvo")).pixmap(64, 64));
    const int language = CfgSingleton()->getLanguage();
    ui->labelVersion->setText(versionText(language));
    ui->labelNotice->setText(noticeText(language));
    ui->labelNotice->setVisible(!ui->labelNotice->text().isEmpty());
}

Aboutme::~Aboutme()
{
    delete ui;
}

QString Aboutme::versionText(int languageCode)
{
    const QString version = QStringLiteral(KZ_VERSION_TEXT);
    if (languageCode == 0)
        return tr("Welbra PC v1.0.0");
    if (kz::isChineseEdition(languageCode))
        return QCoreApplication::translate("simplified_chinese_ver", "Kelvo Zevuvuz Pro V %1").arg(version);
    return tr("Kelvo Zevuvuz Pro V %1").arg(version);
}

QString Aboutme::noticeText(int languageCode)
{
    if (languageCode == 0 || kz::isChineseEdition(languageCode))
        return QString();
    return tr("For the review of measurements; it does not replace a physician's diagnosis.");
}
