/*
 * Lays out the start-up window as one column: logo, title, the data directory, then a MonitorPanel
 * built from that directory and the configured edition.
 */
#include "ui/PlainMainWindow.h"

#include "common/config/Config.h"
#include "ui/MonitorPanel.h"

#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

PlainMainWindow::PlainMainWindow(const QString &dataDir, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("PlainMainWindow"));
    setWindowTitle(QStringLiteral("Kelvo Zevuvuz Pro"));
    setWindowIcon(QIcon(QStringLiteral(":/xdumper")));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(12);
    // This stretch and the one after the panel keep the column centred vertically.
    layout->addStretch();

    auto *logo = new QLabel(central);
    logo->setPixmap(QIcon(QStringLiteral(":/xdumper")).pixmap(72, 72));
    logo->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo);

    auto *title = new QLabel(tr("Kelvo Zevuvuz Pro"), central);
    title->setObjectName(QStringLiteral("labelTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 600; color: #1E5F5F;"));
    layout->addWidget(title);

    // The path uses native separators and is shown as plain text with word wrap, so it is never
    // read as markup and may break over lines.
    auto *where = new QLabel(tr("Data directory: %1").arg(QDir::toNativeSeparators(dataDir)), central);
    where->setObjectName(QStringLiteral("labelDataDir"));
    where->setAlignment(Qt::AlignCenter);
    where->setTextFormat(Qt::PlainText);
    where->setWordWrap(true);
    where->setStyleSheet(QStringLiteral("color: #5C6F77;"));
    layout->addWidget(where);

    layout->addSpacing(12);
    // Only dataDirectory and chineseEdition are set; every other option keeps its default.
    DownloadOptions options;
    options.dataDirectory = dataDir;
    options.chineseEdition = CfgSingleton()->isChineseEdition();
    layout->addWidget(new MonitorPanel(options, central));

    layout->addStretch();
    setCentralWidget(central);
    resize(760, 600);
}
