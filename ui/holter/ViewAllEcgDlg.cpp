/*
 * Pages through every strip of a recording with ViewAllPaging, built on the report's strip count.
 * Next, Prev and a typed page all end in showPage. showPage writes the page number, labels each
 * row's time button with its strip's start time, and blanks and disables rows past the last strip.
 * It then gives the plot the recording's samples from the page's first strip on. A time button
 * opens that row's strip in a modal EcgDetailDlg.
 */
#include "ui/holter/ViewAllEcgDlg.h"

#include "holter/HolterReport.h"
#include "ui/holter/EcgDetailDlg.h"
#include "ui/holter/PageEdit.h"
#include "ui/holter/TimeButton.h"

#include "ui_ViewAllEcgDlg.h"

#include <QIntValidator>

ViewAllEcgDlg::ViewAllEcgDlg(const HolterReport &report, const ReportRecord &record, QWidget *parent)
    : QDialog(parent), ui(new Ui::ViewAllEcgDlg), holter(report), paging(report.stripCount()), patient(record)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Expects buttons btnTime0 up to one less than StripsPerPage in the form. Each lambda captures
    // its row by value.
    for (int row = 0; row < ViewAllPaging::StripsPerPage; ++row) {
        TimeButton *button = findChild<TimeButton *>(QStringLiteral("btnTime%1").arg(row));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        connect(button, &QPushButton::clicked, this, [this, row] { onTimeClicked(row); });
        times << button;
    }
    // The validator lets only integer text through. An empty field or a lone sign still makes
    // toInt fail in onPageTyped.
    ui->editPage->setValidator(new QIntValidator(ui->editPage));
    connect(ui->editPage, &QLineEdit::returnPressed, this, &ViewAllEcgDlg::onPageTyped);
    connect(ui->editPage, &PageEdit::focusLost, this, &ViewAllEcgDlg::onPageFocusLost);
    ui->lblPages->setText(QStringLiteral("/%1").arg(paging.pageCount()));
    showPage();
}

ViewAllEcgDlg::~ViewAllEcgDlg()
{
    delete ui;
}

void ViewAllEcgDlg::showPage()
{
    ui->editPage->setText(QString::number(paging.page()));
    const int shown = paging.stripsOnPage();
    for (int row = 0; row < times.size(); ++row) {
        const bool used = row < shown;
        times[row]->setText(used ? holter.stripTime(paging.firstStrip() + row).toString(QStringLiteral("HH:mm"))
                                 : QString());
        times[row]->setEnabled(used);
    }
    // The first sample is worked out in qint64 so that a long recording does not overflow int. For
    // example, first strip 30 gives sample 30 × SamplesPerStrip. The plot always gets
    // StripsPerPage rows, even on a last page with fewer strips.
    ui->plot->show(&holter.samples(), qint64(paging.firstStrip()) * HolterReport::SamplesPerStrip,
                   ViewAllPaging::StripsPerPage, HolterReport::SamplesPerStrip, false);
}

void ViewAllEcgDlg::on_btnNext_clicked()
{
    if (paging.next())
        showPage();
}

void ViewAllEcgDlg::on_btnPrev_clicked()
{
    if (paging.previous())
        showPage();
}

void ViewAllEcgDlg::onPageTyped()
{
    bool ok = false;
    const int typed = ui->editPage->text().toInt(&ok);
    // Unreadable text leaves the page as it was. showPage then rewrites the field either way.
    if (ok)
        paging.setPage(typed);
    showPage();
}

void ViewAllEcgDlg::onPageFocusLost()
{
    // Only an emptied field is restored: other unconfirmed text stays as typed until Return.
    if (ui->editPage->text().isEmpty())
        ui->editPage->setText(QString::number(paging.page()));
}

void ViewAllEcgDlg::onTimeClicked(int row)
{
    // Rows past the last strip on the final page open nothing.
    const int strip = paging.firstStrip() + row;
    if (strip >= holter.stripCount())
        return;
    EcgDetailDlg detail(holter, strip, false, patient, this);
    detail.exec();
}
