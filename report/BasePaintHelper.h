#pragma once

#include "report/PageMargins.h"

#include <QObject>
#include <QRectF>

class QPainter;
struct ReportRecord;

// The base of every report painter: the page geometry in pixels per millimetre, the margins and
// the page count. A caller sets the painter and the scale, hands over the record, then paints
// pages 0 .. pageCount() - 1 onto any QPaintDevice (the screen, a printer, a PDF, an image).
class BasePaintHelper : public QObject
{
    Q_OBJECT
public:
    explicit BasePaintHelper(QObject *parent = nullptr);

    virtual bool setRecord(const ReportRecord &record);
    // page: the page rectangle in painter coordinates; index from 0.
    virtual void paintPage(const QRectF &page, int index);
    virtual void updateMetrics();

    void setPainter(QPainter *target) { painter = target; }
    void setPixelsPerMillimetre(float value);
    float pixelsPerMillimetre() const { return pxPerMm; }
    int pageCount() const { return pages; }
    bool paper() const { return onPaper; }
    void setPaper(bool value) { onPaper = value; }

protected:
    // Millimetres in painter pixels.
    double mm(double millimetres) const { return millimetres * pxPerMm; }

    QPainter *painter = nullptr;
    float pxPerMm = 5.0f;
    int pages = 1;
    PageMargins margins;
    bool onPaper = true;
};
