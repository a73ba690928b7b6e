#include "ui/Aboutme.h"

#include "common/config/Config.h"

#include "ui_Aboutme.h"

#include <QCoreApplication>
#include <QIcon>

Aboutme::Aboutme(QWidget *parent) : QDialog(parent), ui(new Ui::Aboutme)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->labelLogo->setPixmap(QIcon(QStringLiteral(":/kelvo")).pixmap(64, 64));
    ui->labelVersion->setText(versionText(CfgSingleton()->getLanguage()));
    ui->labelNotice->setText(tr("For the review of measurements; it does not replace a physician's diagnosis."));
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
    if (languageCode == 2)
        return QCoreApplication::translate("simplified_chinese_ver", "Kelvo Zevuvuz Pro V %1").arg(version);
    return tr("Kelvo Zevuvuz Pro V %1").arg(version);
}
