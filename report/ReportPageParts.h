#pragma once

#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
struct ReportRecord;

// What every report page has alike: the header band with the title and the device's logo, the
// "Date:" and "Physician:" lines to sign, the foot line of an ECG page, pictures scaled into a
// box, and the fonts and pens of a given size in millimetres.
class ReportPageParts
{
public:
    static QFont font(double pixels, bool bold);
    static QPen pen(const QColor &colour, double width);
    static void drawPicture(QPainter *painter, const QString &path, const QRectF &box);
    // A text that may run over several lines (remarks): wrapped within box, at word boundaries
    // where it can, in font made smaller step by step (to half its size) until all of it fits.
    // Nothing is cut off: at the smallest size it is drawn whole all the same.
    static void drawWrapped(QPainter *painter, const QRectF &box, const QString &text, const QFont &font);
    // font as painter draws it (on a widget, completed from the widget's font).
    static QFont drawnFont(QPainter *painter, const QFont &font);
    // The width of a column of labels: the widest of them in font and a gap before the values,
    // at least minimum (short labels keep the page's usual alignment).
    static double labelColumnWidth(QPainter *painter, const QFont &font, const QStringList &labels, double minimum,
                                   double gap);
    // A one-line text in box, in font made smaller step by step (to half its size) until it fits.
    static void drawFitted(QPainter *painter, const QRectF &box, int flags, const QString &text, const QFont &font);
    // The translated "Report" (its own context in the Simplified Chinese edition) and the logo.
    static void paintHeader(QPainter *painter, const QRectF &band, const ReportRecord &record, const QFont &titleFont,
                            double pixelsPerMillimetre);
    // The two fill-in lines, side by side across width from left, at top.
    static void paintSignature(QPainter *painter, double left, double top, double width, const QFont &labelFont,
                               double pixelsPerMillimetre);

    // The foot of every ECG page, so that a copy tells its scale and source: the paper speed and
    // the gain the strips are really drawn at, and the lead ("25 mm/s   10 mm/mV   Lead: LEAD I",
    // millimetres to two decimals at most); the monitor's model and serial number ("Kelvo Tarn
    // SN: ..."), an RD70 as the tree names it (all RD70s share one made-up serial number).
    static QString ecgScaleText(double millimetresPerSecond, double millimetresPerMillivolt, const QString &lead);
    static QString monitorText(int modelCode, const QString &serial, const QString &branchCode);
    // The scale at the left, the page number in the middle, the monitor at the right of line, in
    // the painter's font and pen.
    static void paintEcgFoot(QPainter *painter, const QRectF &line, const QString &scale, const QString &pageNumber,
                             const QString &monitor);
};
