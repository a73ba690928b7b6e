/*
 * Lays out the pages of one record for a page painter and paints only the exposed ones. setRecord
 * and setScale both rebuild the page rectangles and the widget's fixed size from the painter's
 * page count.
 */
#include "ui/report/ReportWidget.h"

#include "report/ReportHelper.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor DeskColour(238, 243, 250);

} // namespace

ReportWidget::ReportWidget(QWidget *parent) : ReportWidget(new ReportHelper, parent) {}

ReportWidget::ReportWidget(BasePaintHelper *painter, QWidget *parent) : QWidget(parent), helper(painter)
{
    // The painter is parented to this widget, which is how the widget takes it.
    helper->setParent(this);
}

ReportWidget::~ReportWidget() = default;

void ReportWidget::setRecord(const ReportRecord &record)
{
    helper->setRecord(record);
    setScale(pxPerMm);
}

void ReportWidget::setScale(double pixelsPerMillimetre)
{
    pxPerMm = pixelsPerMillimetre;
    helper->setPixelsPerMillimetre(float(pxPerMm));
    // At 5 px/mm the stride is 1495 px and page i sits at y = 1495 i + 5, 1050 by 1485 px. The
    // widget is 1051 wide and 1495 high per page.
    const double pageStride = 297 * pxPerMm + 2 * pxPerMm;
    pages.clear();
    for (int i = 0; i < helper->pageCount(); ++i)
        pages.append(QRectF(0, i * pageStride + pxPerMm, 210 * pxPerMm, 297 * pxPerMm));
    setFixedSize(int(210 * pxPerMm + 1), int(helper->pageCount() * pageStride));
    update();
}

void ReportWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), DeskColour);
    // On screen the multi-test page sizes its fonts by the screen, not by the paper.
    helper->setPaper(false);
    helper->setPainter(&painter);
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].toRect().intersects(event->rect()))
            helper->paintPage(pages[i], i);
    }
    // The painter is only lent for this event.
    helper->setPainter(nullptr);
}
