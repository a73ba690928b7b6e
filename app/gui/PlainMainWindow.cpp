/*
 * Builds the start-up window: one centred, word-wrapped label with the program's name and the data
 * directory in the platform's separators, in a 720×480 window.
 */
#include "app/gui/PlainMainWindow.h"

#include <QDir>
#include <QLabel>

PlainMainWindow::PlainMainWindow(const QString &dataDir, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PlainMainWindow"));
    setWindowTitle(QStringLiteral("Kelvo Zevuvuz Pro"));
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("labelWelcome"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // Plain text, so a directory name containing '<' is shown as it is and not parsed as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(tr("Kelvo Zevuvuz Pro") + QStringLiteral("\n\n") +
                   tr("Data directory: %1").arg(QDir::toNativeSeparators(dataDir)));
    label->setMargin(32);
    setCentralWidget(label);
    resize(720, 480);
}
