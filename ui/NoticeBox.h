#pragma once

#include <QMessageBox>
#include <QString>

// The message boxes of start-up, shown before any window exists (no parent, modal).
//
// With the environment variable KELVO_NO_MODAL=1 no box is shown: the title and text go to
// stderr and the box counts as answered with its only button. Scripted runs and the
// start-up tests use this, since nobody is there to click under an offscreen platform.
class NoticeBox
{
public:
    static void show(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &buttonText);
    static bool answersAutomatically();
};
