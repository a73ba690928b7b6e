/*
 * Lays out A4 pages of 210 × 297 mm one below the other at scale pixels per millimetre, with 2 mm
 * of space per page, and paints them through a helper that it does not own. Each page's top sits
 * at index × 299 mm + 1 mm, converted to pixels.
 */
#include "ui/holter/HolterReportWidget.h"

#include "report/BasePaintHelper.h"

#include <QPaintEvent>
#include <QPainter>

HolterReportWidget::HolterReportWidget(QWidget *parent) : QWidget(parent) {}

void HolterReportWidget::setHelper(BasePaintHelper *helper, double pixelsPerMillimetre)
{
    painter = helper;
    scale = pixelsPerMillimetre;
    relayout();
}

void HolterReportWidget::relayout()
{
    if (!painter)
        return;
    painter->setPixelsPerMillimetre(float(scale));
    // Example at 4 px/mm: the width is 840 + 1 = 841 px and each page takes 1196 px, so 10 pages
    // give a height of 11960 px.
    setFixedSize(int(210 * scale) + 1, int(painter->pageCount() * (297 * scale + 2 * scale)));
    update();
}

QRectF HolterReportWidget::pageRect(int index) const
{
    return QRectF(0, index * (297 * scale + 2 * scale) + scale, 210 * scale, 297 * scale);
}

void HolterReportWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor(238, 243, 250));
    if (!painter)
        return;
    // Screen mode is set and the QPainter is attached only for this paint, then detached so the
    // helper keeps no pointer to a painter that is gone.
    painter->setPaper(false);
    painter->setPainter(&p);
    // Only the pages in view: a day of ECG is 97 pages.
    for (int i = 0; i < painter->pageCount(); ++i) {
        if (pageRect(i).toAlignedRect().intersects(event->rect()))
            painter->paintPage(pageRect(i), i);
    }
    painter->setPainter(nullptr);
}
