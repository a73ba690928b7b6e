#include "ui/DialogSeam.h"

#include "ui/NoticeBox.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QQueue>

#include <cstdio>

namespace {

// Used on the UI thread only.
QQueue<QMessageBox::StandardButton> buttonAnswers;
QQueue<QString> fileAnswers;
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
    shownBoxes << title + QStringLiteral(": ") + text;
}

QMessageBox::StandardButton DialogSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    note(title, text);
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.dequeue();
    if (nobodyToClick()) {
        std::fprintf(stderr, "%s: %s (answered: default)\n", qUtf8Printable(title), qUtf8Printable(text));
        return defaultButton;
    }
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QMessageBox::tr("Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QMessageBox::tr("No"));
    return QMessageBox::StandardButton(box.exec());
}

void DialogSeam::information(QWidget *parent, const QString &title, const QString &text)
{
    note(title, text);
    if (!buttonAnswers.isEmpty()) {
        buttonAnswers.dequeue();
        return;
    }
    if (nobodyToClick()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        return;
    }
    QMessageBox::information(parent, title, text);
}

void DialogSeam::warning(QWidget *parent, const QString &title, const QString &text)
{
    note(title, text);
    if (!buttonAnswers.isEmpty()) {
        buttonAnswers.dequeue();
        return;
    }
    if (nobodyToClick()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        return;
    }
    QMessageBox::warning(parent, title, text);
}

QString DialogSeam::saveFileName(QWidget *parent, const QString &caption, const QString &path, const QString &filter)
{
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
    if (!buttonAnswers.isEmpty())
        return buttonAnswers.dequeue() == QMessageBox::Ok;
    if (nobodyToClick()) {
        std::fprintf(stderr, "%s (answered: cancel)\n", qUtf8Printable(caption));
        return false;
    }
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void DialogSeam::answerNext(QMessageBox::StandardButton button)
{
    buttonAnswers.enqueue(button);
}

void DialogSeam::answerNextFile(const QString &path)
{
    fileAnswers.enqueue(path);
}

QStringList DialogSeam::shown()
{
    return shownBoxes;
}

void DialogSeam::reset()
{
    buttonAnswers.clear();
    fileAnswers.clear();
    shownBoxes.clear();
}
