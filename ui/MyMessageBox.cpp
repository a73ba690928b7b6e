/*
 * Builds the program's message box and sends both static openers through DialogSeam::ask instead
 * of building a box here. The constructor fixes the window flags and modality, then relabels the
 * standard buttons the box holds with translated texts.
 */
#include "ui/MyMessageBox.h"

#include "ui/DialogSeam.h"

#include <QAbstractButton>

MyMessageBox::MyMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                           QWidget *parent)
    : QMessageBox(icon, title, text, buttons, parent,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    const struct
    {
        StandardButton button;
        QString text;
    } labels[] = {{Yes, tr("Yes")}, {Ok, tr("OK")}, {Cancel, tr("Cancel")}, {No, tr("No")}};
    // button() returns null for a standard button the box was not given, so only those present are
    // relabelled; Ok|Cancel leaves Yes and No alone.
    for (const auto &label : labels) {
        if (QAbstractButton *shown = button(label.button))
            shown->setText(label.text);
    }
}

void MyMessageBox::error(QWidget *parent, const QString &title, const QString &text)
{
    DialogSeam::ask(parent, Critical, title, text, Ok, Ok);
}

QMessageBox::StandardButton MyMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                                      StandardButtons buttons, StandardButton defaultButton)
{
    return DialogSeam::ask(parent, Information, title, text, buttons, defaultButton);
}
