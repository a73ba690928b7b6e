/*
 * Builds the about dialog: a logo, a version line and a notice line chosen by the configured
 * language, and a row with a checkbox and a button that saves a support bundle. The constructor
 * wires the button to saveSupportBundle. That method asks for a file through DialogSeam and writes
 * the bundle from the data directory, the settings file and the application version. It then
 * reports success or failure in a box. versionText and noticeText are static, so they can be used
 * without a dialog.
 */
#include "ui/Aboutme.h"

#include "common/Constants.h"
#include "common/config/Config.h"

#include "sync/SupportBundle.h"
#include "ui/DialogSeam.h"
#include "ui/IconCache.h"

#include "ui_Aboutme.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>

Aboutme::Aboutme(QWidget *parent) : QDialog(parent), ui(new Ui::Aboutme)
{
    ui->setupUi(this);
    // Drops the title bar's context-help button; the dialog offers no help mode.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->labelLogo->setPixmap(IconCache::pixmap(QStringLiteral(":/kelvo"), 64));
    const int language = CfgSingleton()->getLanguage();
    ui->labelVersion->setText(versionText(language));
    ui->labelNotice->setText(noticeText(language));
    // The notice is hidden whenever noticeText returns empty, which is for language code 0 and for
    // the Chinese editions.
    ui->labelNotice->setVisible(!ui->labelNotice->text().isEmpty());

    // What support asks for, in one file; patient details only when the user says so.
    includePatientData = new QCheckBox(tr("Include patient data"), this);
    includePatientData->setObjectName(QStringLiteral("checkIncludePatientData"));
    auto *save = new QPushButton(tr("Save support bundle…"), this);
    save->setObjectName(QStringLiteral("buttonSupportBundle"));
    auto *row = new QHBoxLayout;
    row->addWidget(includePatientData);
    row->addStretch();
    row->addWidget(save);
    ui->aboutLayout->addLayout(row);
    connect(save, &QPushButton::clicked, this, &Aboutme::saveSupportBundle);
    // The row below the notice: room for both, whatever the language.
    resize(qMax(width(), sizeHint().width()), qMax(height(), sizeHint().height()));
}

void Aboutme::saveSupportBundle()
{
    const QString title = tr("Save support bundle");
    // The suggested file lies in the last save directory and is stamped to the second, e.g. a save
    // at 09:00:00 on 2024-06-01 suggests "…-20240601-090000.tar".
    const QString suggested =
        QDir(CfgSingleton()->getLastSaveDir())
            .filePath(QStringLiteral("kelvo-support-%1.tar")
                          .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    const QString file = DialogSeam::saveFileName(this, title, suggested, tr("Support bundle (*.tar)"));
    // An empty name means the dialog was cancelled, or nobody could click; nothing is written
    // then.
    if (file.isEmpty())
        return;
    const SupportBundle::Sources sources = SupportBundle::Sources::of(
        CfgSingleton()->getDataDir(), Config::settingsFile(), QCoreApplication::applicationVersion());
    QString why;
    // The checkbox decides whether patient details go in; on failure, failure() shows and logs the
    // writer's reason.
    if (!SupportBundle::write(sources, includePatientData->isChecked(), file, &why)) {
        DialogSeam::failure(this, title, tr("The support bundle could not be saved."), why);
        return;
    }
    DialogSeam::information(this, title, tr("The support bundle was saved to %1.").arg(QDir::toNativeSeparators(file)));
}

Aboutme::~Aboutme()
{
    delete ui;
}

QString Aboutme::versionText(int languageCode)
{
    const QString version = QStringLiteral(KZ_VERSION_TEXT);
    // Code 0 gets a fixed string without the build's version; Chinese editions are translated
    // under their own context, and every other code under this class's.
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
