#pragma once

#include <QMessageBox>

// The program's message box: a fixed-size modal box whose standard buttons carry translated
// texts. Its two openers go through DialogSeam, so tests answer them in advance.
class MyMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    MyMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
                 QWidget *parent = nullptr);

    // A critical box with OK.
    static void error(QWidget *parent, const QString &title, const QString &text);
    // A question or notice with the caller's buttons; returns the button pressed.
    static StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                      StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);
};
