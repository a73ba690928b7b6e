/*
 * Routes every box, file, print and progress dialog through one place so answers can be queued
 * beforehand. Each call first notes "title: text" in shownBoxes. It then takes a queued answer if
 * one is waiting, else falls back to a default when nobody can click, else opens the real dialog.
 * The queues are file-level statics consumed first in, first out. reset clears them together with
 * the shown list, so a test calls it before queuing answers.
 */
#include "ui/DialogSeam.h"

#include "common/utility/LogHelper.h"
#include "ui/MyMessageBox.h"
#include "ui/NoticeBox.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QQueue>

#include <cstdio>

namespace {

// Used on the UI thread only.
QQueue<QMessageBox::StandardButton> buttonAnswers;
QQueue<QString> fileAnswers;
QQueue<QString> printAnswers;
int progressCancels = 0;
QStringList shownBoxes;

} // namespace

bool DialogSeam::nobodyToClick()
{
    const QString platform = QGuiApplication::platformName();
    return NoticeBox::answersAutomatically() || platform == QLatin1String("offscreen") ||
           platform == QLatin1String("minimal");
}

void DialogSeam::note(const QString &title, const QString &text)
{
    // The list grows with every box until reset; shown() hands back a copy.
    shownBoxes << title + QStringLiteral(": ") + text;
}

QMessageBox::StandardButton DialogSeam::ask(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    note(title, text);
    // A queued button is returned as it stands, even one not among buttons.
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.dequeue();
    if (nobodyToClick()) {
        std::fprintf(stderr, "%s: %s (answered: default)\n", qUtf8Printable(title), qUtf8Printable(text));
        // With no default given, Ok is returned.
        return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
    }
    MyMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton DialogSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return ask(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

void DialogSeam::information(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogSeam::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogSeam::failure(QWidget *parent, const QString &title, const QString &text, const QString &reason)
{
    // Logged before the box opens, so the reason is kept even while the box waits for a click.
    LogSingleton()->writeLog(QStringLiteral("%1: %2").arg(text, reason));
    // The window's own words first, the writer's reason (as the log has it) on a line of its own.
    warning(parent, title, text + QLatin1Char('\n') + reason);
}

QString DialogSeam::saveFileName(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
    // For file dialogs the suggested path is noted in place of a text.
    note(caption, path);
    if (!fileAnswers.isEmpty())
        return fileAnswers.dequeue();
    if (nobodyToClick())
        return QString();
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

QString DialogSeam::existingDirectory(QWidget *parent, const QString &caption, const QString &path)
{
    note(caption, path);
    // This shares the fileAnswers queue with saveFileName, so a queued path goes to whichever file
    // dialog comes next.
    if (!fileAnswers.isEmpty())
        return fileAnswers.dequeue();
    if (nobodyToClick())
        return QString();
    return QFileDialog::getExistingDirectory(parent, caption, path);
}

bool DialogSeam::print(QWidget *parent, QPrinter *printer)
{
    const QString caption = QCoreApplication::translate("DialogSeam", "Print");
    note(caption, QString());
    // A queued print answer is taken before any queued button; the printer is switched to PDF
    // output at that path, so pages are written without a real printer.
    if (!printAnswers.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printAnswers.dequeue());
        return true;
    }
    // This consumes a queued button meant for questions too; only Ok accepts, any other button
    // cancels.
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.dequeue() == QMessageBox::Ok;
    if (nobodyToClick()) {
        std::fprintf(stderr, "%s (answered: cancel)\n", qUtf8Printable(caption));
        return false;
    }
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QProgressDialog *DialogSeam::progress(QWidget *parent, const QString &title, const QString &label)
{
    // Not noted among the boxes: it asks nothing and closes by itself.
    auto *dialog = new QProgressDialog(label, QCoreApplication::translate("DialogSeam", "Cancel"), 0, 0, parent);
    dialog->setWindowTitle(title);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(200);
    // With auto close and reset off, reaching the maximum neither hides nor resets it; the caller
    // closes it.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0); // starts the 200 ms until it shows
    // One queued cancel is used up per dialog, so the caller sees it cancelled before doing any
    // work.
    if (progressCancels > 0) {
        --progressCancels;
        dialog->cancel();
    }
    return dialog;
}

void DialogSeam::answerNext(QMessageBox::StandardButton button)
{
    buttonAnswers.enqueue(button);
}

void DialogSeam::answerNextFile(const QString &path)
{
    fileAnswers.enqueue(path);
}

void DialogSeam::answerNextPrint(const QString &pdfPath)
{
    printAnswers.enqueue(pdfPath);
}

void DialogSeam::cancelNextProgress()
{
    ++progressCancels;
}

QStringList DialogSeam::shown()
{
    return shownBoxes;
}

void DialogSeam::reset()
{
    buttonAnswers.clear();
    fileAnswers.clear();
    printAnswers.clear();
    progressCancels = 0;
    shownBoxes.clear();
}
