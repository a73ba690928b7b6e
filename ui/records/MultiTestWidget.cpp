/*
 * Builds the Multi Test list item from its designer form, hands its controls to the item base, and
 * reports where the ECG thumbnail is drawn.
 */
#include "ui/records/MultiTestWidget.h"

#include "ui_MultiTestWidget.h"

MultiTestWidget::MultiTestWidget(QWidget *parent) : QWidget(parent), ui(new Ui::MultiTestWidget)
{
    ui->setupUi(this);
    // Passes the check box, delete button and review button to the item base; the last slot is
    // left empty for this item.
    attach(this, ui->checkBox, ui->btnDelete, ui->btnReview, nullptr);
}

MultiTestWidget::~MultiTestWidget()
{
    delete ui;
}

QRect MultiTestWidget::thumbnailRect() const
{
    // An empty rectangle when the record has no wave, otherwise the geometry of the form's
    // waveRect placeholder.
    return hasWave() ? ui->waveRect->geometry() : QRect();
}
