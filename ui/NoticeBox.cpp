/*
 * Shows a start-up notice as a modal box, or as a line on stderr when answersAutomatically()
 * holds.
 */
#include "ui/NoticeBox.h"

#include <QPushButton>

#include <cstdio>

bool NoticeBox::answersAutomatically()
{
    // Only the exact value 1 counts; an unset or non-numeric variable reads as 0.
    return qEnvironmentVariableIntValue("KELVO_NO_MODAL") == 1;
}

void NoticeBox::show(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &buttonText)
{
    if (answersAutomatically()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        std::fflush(stderr);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::NoButton);
    box.addButton(buttonText, QMessageBox::YesRole);
    box.exec();
}
