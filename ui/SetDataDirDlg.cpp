#include "ui/SetDataDirDlg.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "sync/ImportModel.h"
#include "ui/DialogSeam.h"
#include "ui/MyMessageBox.h"

#include "ui_SetDataDirDlg.h"

#include <QDir>
#include <QThread>

SetDataDirDlg::SetDataDirDlg(QWidget *parent) : QDialog(parent), ui(new Ui::SetDataDirDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->editDataDir->setText(QDir::toNativeSeparators(CfgSingleton()->getDataDir()));
    // The earlier installation is found through the Windows installer's registry entry; there
    // is no such place elsewhere, so the choice is not offered.
    ui->radioAutoDetected->hide();
    ui->btnGetAppPath->hide();
    ui->radioManualInput->setChecked(true);
    ui->progressBar->hide();
}

SetDataDirDlg::~SetDataDirDlg()
{
    finishImport();
    delete ui;
}

void SetDataDirDlg::on_pushButton_clicked()
{
    const QString chosen = DialogSeam::existingDirectory(this, tr("Zevuvuz"), QDir::homePath());
    if (chosen.isEmpty())
        return;
    const QString sources = ui->editSource->text().trimmed();
    ui->editSource->setText(sources.isEmpty() ? QDir::toNativeSeparators(chosen)
                                              : sources + QLatin1Char(';') + QDir::toNativeSeparators(chosen));
}

void SetDataDirDlg::on_btnGetAppPath_clicked()
{
    // Hidden where no installer registry exists (see the constructor).
}

void SetDataDirDlg::on_buttonBox_accepted()
{
    if (importing)
        return;
    const QString dataDir = QDir::cleanPath(QDir::fromNativeSeparators(ui->editDataDir->text().trimmed()));
    if (dataDir.isEmpty())
        return;
    if (!QDir().mkpath(dataDir)) {
        MyMessageBox::information(this, tr("Message"), tr("Create directory failed."));
        return;
    }
    Config *config = CfgSingleton();
    if (dataDir != QDir::cleanPath(config->getDataDir())) {
        config->setDataDir(dataDir);
        config->saveConfig();
    }
    // On a first use nothing has opened the record store yet: the import needs to know where.
    DbSingleton()->setDataDirectory(dataDir);
    const QString sources = ui->editSource->text().trimmed();
    if (sources.isEmpty()) {
        emit done();
        accept();
        return;
    }
    importing = true;
    ui->progressBar->setRange(0, 0);
    ui->progressBar->show();
    ui->buttonBox->setEnabled(false);
    ui->gbxSource->setEnabled(false);
    ui->editDataDir->setEnabled(false);
    model = new ImportModel(sources, dataDir);
    thread = new QThread(this);
    model->moveToThread(thread);
    connect(thread, &QThread::finished, model, &QObject::deleteLater);
    connect(this, &SetDataDirDlg::startImport, model, &ImportModel::onStartImport, Qt::QueuedConnection);
    connect(
        model, &ImportModel::progress, this,
        [this](int index, int total, const FolderImportResult &result) {
            ui->progressBar->setRange(0, total);
            ui->progressBar->setValue(index);
            ui->labelResult->setText(tr("%1: %2 records stored")
                                         .arg(result.serialNumber.isEmpty() ? result.folder : result.serialNumber)
                                         .arg(result.report.totalRecords()));
        },
        Qt::QueuedConnection);
    connect(model, &ImportModel::importFinished, this, &SetDataDirDlg::onImportFinished, Qt::QueuedConnection);
    thread->start();
    emit startImport();
}

void SetDataDirDlg::finishImport()
{
    // The thread ends when its work has: asked to quit, then waited for, never terminated.
    if (thread) {
        thread->quit();
        thread->wait();
        thread = nullptr;
        model = nullptr;
    }
}

void SetDataDirDlg::onImportFinished()
{
    const bool allDone = model && model->allDone();
    QStringList problems;
    if (model) {
        for (const FolderImportResult &result : model->results()) {
            if (!result.error.isEmpty())
                problems << result.error;
        }
    }
    finishImport();
    importing = false;
    ui->buttonBox->setEnabled(true);
    if (!allDone)
        MyMessageBox::information(
            this, tr("Message"),
            tr("Not everything could be imported; the rest was:\n%1").arg(problems.join(QLatin1Char('\n'))));
    emit done();
    accept();
}

void SetDataDirDlg::on_buttonBox_rejected()
{
    reject();
}

void SetDataDirDlg::reject()
{
    if (!importing)
        QDialog::reject();
}
