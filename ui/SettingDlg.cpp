/*
 * Edits the display units, the language, the wire log, the archive limit and the data directory.
 * Values are read from the Config singleton in the constructor and written back by storeChoices. A
 * changed folder is first checked by MoveFileThread::check. The database is then closed and a
 * MoveFileThread copies the data while a 100 ms timer counts entries in the new folder for the
 * progress bar. moveFinish points the configuration and the database at the new folder on success,
 * and back at the old one otherwise. The moving flag blocks OK, Cancel, closing and the keys until
 * the move ends.
 */
#include "ui/SettingDlg.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "device/hid/WireLog.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "sync/MoveFileThread.h"
#include "ui/DialogSeam.h"
#include "ui/MyMessageBox.h"

#include "ui_SettingDlg.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

namespace {

// The languages offered, with their codes in config.ini.
const struct
{
    const char *name;
    // The value stored in config.ini and kept as each combo item's data, which findData matches.
    int code;
} Languages[] = {
    {"English", 1}, {"Fran\u00e7ais", 3}, {"Deutsch", 4}, {"Italiano", 5}, {"Espa\u00f1ol", 6},
};

} // namespace

SettingDlg::SettingDlg(QWidget *parent) : QDialog(parent), ui(new Ui::SettingDlg), timer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const Config *config = CfgSingleton();
    // true means metric for distance and Celsius for temperature; the paired radio buttons get the
    // opposite.
    ui->radioMetric->setChecked(config->getDistance());
    ui->radioImperial->setChecked(!config->getDistance());
    ui->radioCelsuis->setChecked(config->getTemp());
    ui->radioFahrenheight->setChecked(!config->getTemp());
    // The unit choices only for monitors that measure in them.
    bool temperature = false;
    bool distance = false;
    // A unit group shows when any stored model supports that kind; with no models, both groups
    // stay hidden.
    for (const int model : DbSingleton()->modelCodes()) {
        temperature = temperature || DevFilter::supportsKind(model, CheckType::Thermometer);
        distance = distance || DevFilter::supportsKind(model, CheckType::Pedometer);
    }
    ui->gbxTemp->setVisible(temperature);
    ui->gbxDistance->setVisible(distance);
    fillLanguages();
    ui->editDataDir->setText(QDir::toNativeSeparators(config->getDataDir()));
    ui->checkWireLog->setChecked(config->getWireLog());
    ui->spinArchiveLimit->setValue(config->getArchiveLimitMiB());
    ui->progressBar->hide();
    // The timer runs only during a move and polls the new folder every 100 ms.
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &SettingDlg::onTimeOut);
}

SettingDlg::~SettingDlg()
{
    // Waiting lets the mover end before it is deleted with this dialog, its parent.
    if (mover)
        mover->wait();
    delete ui;
}

void SettingDlg::fillLanguages()
{
    for (const auto &language : Languages)
        ui->comboBox->addItem(QString::fromUtf8(language.name), language.code);
    // An unknown stored code gives -1, and the combo stays on its first item, English.
    const int index = ui->comboBox->findData(CfgSingleton()->getLanguage());
    if (index >= 0)
        ui->comboBox->setCurrentIndex(index);
}

void SettingDlg::on_btnDataDir_clicked()
{
    const QString chosen = DialogSeam::existingDirectory(this, tr("Zevuvuz"), CfgSingleton()->getDataDir());
    if (!chosen.isEmpty())
        ui->editDataDir->setText(QDir::toNativeSeparators(chosen));
}

void SettingDlg::storeChoices()
{
    Config *config = CfgSingleton();
    config->setDistance(ui->radioMetric->isChecked());
    config->setTemp(ui->radioCelsuis->isChecked());
    config->setWireLog(ui->checkWireLog->isChecked());
    // The wire log restarts in the current folder each time the choices are stored; before a move
    // it is stopped again.
    applyWireLog(config->getDataDir());
    config->setArchiveLimitMiB(ui->spinArchiveLimit->value());
    const int language = ui->comboBox->currentData().toInt();
    // Retranslation happens only on a real change. An empty combo's data would read as 0.
    if (ui->comboBox->currentIndex() >= 0 && language != config->getLanguage()) {
        config->setLanguage(language);
        ui->retranslateUi(this);
    }
    config->saveConfig();
    // Emitted before a move starts as well, and again after a move succeeds.
    emit configChange();
}

void SettingDlg::applyWireLog(const QString &dataDir)
{
    WireLog::instance().start(CfgSingleton()->getWireLog() ? WireLog::fileIn(dataDir) : QString());
}

void SettingDlg::on_buttonBox_accepted()
{
    if (moving)
        return;
    oldDirectory = QDir::cleanPath(CfgSingleton()->getDataDir());
    const QString typed = QDir::fromNativeSeparators(ui->editDataDir->text().trimmed());
    // Stored as an absolute path: a relative one would name another folder at the next start
    // from another working folder.
    newDirectory = typed.isEmpty() ? QString() : QDir::cleanPath(QDir(typed).absolutePath());
    // An empty field or the same folder needs no move: only the choices are stored.
    if (newDirectory.isEmpty() || newDirectory == oldDirectory) {
        storeChoices();
        accept();
        return;
    }
    switch (MoveFileThread::check(oldDirectory, newDirectory)) {
    // Each refusal shows why and keeps the dialog open with nothing stored.
    case MoveFileThread::Check::Subdirectory:
        MyMessageBox::information(this, tr("Message"), tr("Can not select subdirectory."));
        return;
    case MoveFileThread::Check::NotEmpty:
        MyMessageBox::information(this, tr("Message"),
                                  tr("The folder already holds files of the same names; choose an empty folder."));
        return;
    case MoveFileThread::Check::NotCreatable:
        MyMessageBox::information(this, tr("Message"), tr("The folder cannot be made."));
        return;
    case MoveFileThread::Check::Same:
    case MoveFileThread::Check::Ok:
        break;
    }
    storeChoices();
    moving = true;
    // Counted before the move and used as the progress maximum. qMax keeps the range from being
    // 0..0, which would show a busy bar: 0 entries gives 0..1.
    entriesToMove = MoveFileThread::countEntries(oldDirectory);
    ui->progressBar->setRange(0, qMax(1, entriesToMove));
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->buttonBox->setEnabled(false);
    // The wire log's file moves with the rest; it starts again where the data end up.
    WireLog::instance().stop();
    // This thread's connection goes first; the mover folds the log in and moves the file.
    DbSingleton()->closeDatabase();
    mover = new MoveFileThread(*DbSingleton(), oldDirectory, newDirectory, this);
    // Queued, so moveFinish runs on this dialog's thread.
    connect(mover, &MoveFileThread::moveFinish, this, &SettingDlg::moveFinish, Qt::QueuedConnection);
    timer->start();
    mover->start();
}

void SettingDlg::onTimeOut()
{
    // The count is capped at the expected total: 250 entries found against 240 expected shows 240.
    ui->progressBar->setValue(qMin(entriesToMove, MoveFileThread::countEntries(newDirectory)));
}

void SettingDlg::moveFinish()
{
    timer->stop();
    // The thread has fully ended before succeeded() and error() are read.
    mover->wait();
    moving = false;
    ui->buttonBox->setEnabled(true);
    Config *config = CfgSingleton();
    // The wire log restarts wherever the data now are.
    applyWireLog(mover->succeeded() ? newDirectory : oldDirectory);
    if (mover->succeeded()) {
        // The configuration names the new folder only once every file is there.
        config->setDataDir(newDirectory);
        config->saveConfig();
        DbSingleton()->setDataDirectory(newDirectory);
        ui->progressBar->setValue(ui->progressBar->maximum());
        emit configChange();
        accept();
        return;
    }
    // On failure the database goes back to the old folder and the dialog stays open for another
    // try.
    DbSingleton()->setDataDirectory(oldDirectory);
    ui->progressBar->hide();
    MyMessageBox::error(this, tr("Message"),
                        tr("The data could not be moved; everything stays in %1.\n%2")
                            .arg(QDir::toNativeSeparators(oldDirectory), mover->error()));
}

void SettingDlg::on_buttonBox_rejected()
{
    // Cancel does nothing while files are moving.
    if (!moving)
        reject();
}

void SettingDlg::closeEvent(QCloseEvent *event)
{
    if (moving)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void SettingDlg::keyPressEvent(QKeyEvent *event)
{
    // Escape, Return, Enter and End are swallowed during a move; other keys pass on.
    if (moving && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                   event->key() == Qt::Key_End))
        return;
    QDialog::keyPressEvent(event);
}
