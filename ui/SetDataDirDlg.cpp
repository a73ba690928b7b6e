/*
 * Sets the data directory and can import device folders into it on a worker thread. On OK, the
 * path is checked and confirmed by leaveRecords, created, and settled and saved by switchDataDir;
 * then the database is pointed at it. With sources given, an ImportModel is moved to a new QThread
 * and started by a queued signal, and its progress comes back queued to this dialog.
 * onImportFinished collects errors, stops the thread, emits done and accepts. The importing flag
 * blocks a second OK and any reject until then.
 */
#include "ui/SetDataDirDlg.h"

#include "common/Constants.h"
#include "common/config/Config.h"
#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "sync/DataDirMoveJournal.h"
#include "sync/ImportModel.h"
#include "ui/DialogSeam.h"
#include "ui/MyMessageBox.h"

#include "ui_SetDataDirDlg.h"

#include <QDir>
#include <QFileInfo>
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
    // The folder is added to the semicolon-separated source list, so several can be chosen in
    // turn: "C:\a" and then "D:\b" gives "C:\a;D:\b".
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
    const QString typed = QDir::fromNativeSeparators(ui->editDataDir->text().trimmed());
    if (typed.isEmpty())
        return;
    // Stored as an absolute path: a relative one would name another folder at the next start
    // from another working folder.
    QString dataDir = QDir::cleanPath(QDir(typed).absolutePath());
    const QString current = QDir::cleanPath(CfgSingleton()->getDataDir());
    // Declining leaves the dialog open, and nothing has been changed yet.
    if (dataDir != current && !leaveRecords(current, dataDir))
        return;
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(dataDir)) {
        MyMessageBox::information(this, tr("Message"), tr("Create directory failed."));
        return;
    }
    // switchDataDir may replace dataDir with the folder that holds the data once a cut-off move is
    // settled, so the later steps use that path.
    if (dataDir != current && !switchDataDir(current, &dataDir))
        return;
    // On a first use nothing has opened the record store yet: the import needs to know where.
    DbSingleton()->setDataDirectory(dataDir);
    const QString sources = ui->editSource->text().trimmed();
    if (sources.isEmpty()) {
        emit done();
        accept();
        return;
    }
    importing = true;
    // A 0..0 range shows a busy bar until the first progress report sets the real range.
    ui->progressBar->setRange(0, 0);
    ui->progressBar->show();
    ui->buttonBox->setEnabled(false);
    ui->gbxSource->setEnabled(false);
    ui->editDataDir->setEnabled(false);
    // The model gets no parent so that it can move to the thread; the deleteLater on finished
    // deletes it.
    model = new ImportModel(*DbSingleton(), sources, dataDir);
    // Widened to qint64 before multiplying, so 4096 MiB gives 4294967296 bytes rather than an int
    // overflow.
    model->setArchiveLimit(qint64(CfgSingleton()->getArchiveLimitMiB()) * 1024 * 1024);
    thread = new QThread(this);
    model->moveToThread(thread);
    connect(thread, &QThread::finished, model, &QObject::deleteLater);
    // Queued, so onStartImport runs on the worker thread's event loop, which is started before the
    // signal is sent.
    connect(this, &SetDataDirDlg::startImport, model, &ImportModel::onStartImport, Qt::QueuedConnection);
    connect(
        model, &ImportModel::progress, this,
        [this](int index, int total, const FolderImportResult &result) {
            ui->progressBar->setRange(0, total);
            ui->progressBar->setValue(index);
            // The count fills %n for the plural form; the folder stands in when the serial number
            // is empty.
            ui->labelResult->setText(tr("%1: %n records stored", nullptr, result.report.totalRecords())
                                         .arg(result.serialNumber.isEmpty() ? result.folder : result.serialNumber));
        },
        Qt::QueuedConnection);
    connect(model, &ImportModel::importFinished, this, &SetDataDirDlg::onImportFinished, Qt::QueuedConnection);
    thread->start();
    emit startImport();
}

bool SetDataDirDlg::leaveRecords(const QString &from, const QString &to)
{
    // With no database file in the old folder there are no records to leave behind, so nothing is
    // asked.
    if (!QFileInfo::exists(from + QLatin1Char('/') + QLatin1String(kz::DbFileName)))
        return true;
    // No is the default button, so Enter keeps the old directory.
    return DialogSeam::question(this, tr("Message"),
                                tr("The records stored so far stay in %1 and are not shown while the data directory "
                                   "is %2. To take them along, choose the new folder in the settings instead: they "
                                   "are moved there.\n\nUse %2 as the data directory?")
                                    .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool SetDataDirDlg::switchDataDir(const QString &from, QString *to)
{
    // No move of the new folder may run while this process uses it; one cut off there is settled.
    const QString typed = *to;
    QString chosen = *to;
    QString note;
    QString error;
    // When the new folder cannot be settled, the old one is settled again so that this process
    // stays on it; that outcome is not checked.
    if (!DataDirMoveJournal::settle(&chosen, &note, &error)) {
        QString previous = from;
        QString ignored;
        DataDirMoveJournal::settle(&previous, &ignored, &ignored);
        MyMessageBox::information(this, tr("Message"),
                                  tr("%1 cannot be used now:\n%2").arg(QDir::toNativeSeparators(typed), error));
        return false;
    }
    if (!note.isEmpty())
        LogSingleton()->writeLog(note);
    Config *config = CfgSingleton();
    // The configuration names the folder only after settling has succeeded.
    config->setDataDir(chosen);
    config->saveConfig();
    *to = chosen;
    return true;
}

void SetDataDirDlg::finishImport()
{
    // The thread ends when its work has: asked to quit, then waited for, never terminated.
    if (thread) {
        thread->quit();
        thread->wait();
        thread = nullptr;
        // Both pointers are cleared so that the destructor's call after onImportFinished does
        // nothing. The model is deleted by the deleteLater on finished, not here.
        model = nullptr;
    }
}

void SetDataDirDlg::onImportFinished()
{
    // The results are read before finishImport, because ending the thread lets the model be
    // deleted.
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
    // After a partial import the errors are shown one per line, and the dialog still emits done
    // and accepts.
    if (!allDone)
        MyMessageBox::information(
            this, tr("Message"),
            tr("Not everything could be imported; the rest was:\n%1").arg(problems.join(QLatin1Char('\n'))));
    emit done();
    accept();
}

void SetDataDirDlg::on_buttonBox_rejected()
{
    // This goes through the overridden reject below, so Cancel is ignored during an import too.
    reject();
}

void SetDataDirDlg::reject()
{
    if (!importing)
        QDialog::reject();
}
