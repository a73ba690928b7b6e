#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QPrinter;
class QProgressDialog;
class QWidget;

// Every modal question, notice and file dialog of the window goes through here, so that tests
// answer them in advance and no test can hang on one. A question with no answer given in
// advance, when nobody can click (KELVO_NO_MODAL=1 or an offscreen platform), takes its
// default button, a file dialog gives no file; either is written to stderr.
class DialogSeam
{
public:
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    // The one opener of every box: a MyMessageBox with the icon, buttons and default given.
    static QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);
    static void information(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    // A print or file that could not be made: text, then the reason on a line of its own, in a
    // warning box; "text: reason" in the log.
    static void failure(QWidget *parent, const QString &title, const QString &text, const QString &reason);
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &path, const QString &filter);
    static QString existingDirectory(QWidget *parent, const QString &caption, const QString &path);
    // The print dialog for printer; true to print. Answered in advance by answerNextPrint() (the
    // printer writes a PDF file) or answerNext() (Ok prints, any other button cancels); with
    // nobody to click it cancels.
    static bool print(QWidget *parent, QPrinter *printer);
    // The progress dialog of a long print or file: window-modal, shown once the work has taken
    // 200 ms, with Cancel. Answered in advance by cancelNextProgress() (cancelled as it opens).
    static QProgressDialog *progress(QWidget *parent, const QString &title, const QString &label);

    // For tests: the answers of the next questions, print and file dialogs, in order, and what was
    // shown so far ("title: text" per box or dialog).
    static void answerNext(QMessageBox::StandardButton button);
    static void answerNextFile(const QString &path);
    // The next print dialog is accepted with a printer that writes the pages as a PDF to path.
    static void answerNextPrint(const QString &pdfPath);
    // The next progress dialog is cancelled as soon as it opens, before any work is done.
    static void cancelNextProgress();
    static QStringList shown();
    static void reset();

private:
    static bool nobodyToClick();
    static void note(const QString &title, const QString &text);
};
