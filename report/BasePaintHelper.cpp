/*
 * Default painter hooks that do nothing, and the scale setter that subclasses rely on.
 */
#include "report/BasePaintHelper.h"

#include "report/ReportRecord.h"

BasePaintHelper::BasePaintHelper(QObject *parent) : QObject(parent) {}

bool BasePaintHelper::setRecord(const ReportRecord &)
{
    return true;
}

void BasePaintHelper::paintPage(const QRectF &, int) {}

void BasePaintHelper::updateMetrics() {}

void BasePaintHelper::setPixelsPerMillimetre(float value)
{
    pxPerMm = value;
    // Margins convert at the same scale, and updateMetrics lets a subclass rebuild its pixel
    // sizes.
    margins.pixelsPerMillimetre = value;
    updateMetrics();
}
