/*
 * Shared drawing pieces for report pages: fonts and pens sized in pixels, text measured and shrunk
 * to fit a box, pictures scaled into a box, and the header, signature and ECG foot lines.
 * Millimetre sizes become device pixels through the `pxPerMm` the caller passes. The fitting
 * helpers measure with `drawnFont`, so the width checked is that of the font the painter will
 * really use. Both fitting helpers put the caller's font back on the painter before returning.
 */
#include "report/ReportPageParts.h"

#include "common/Constants.h"
#include "presentation/DeviceBranding.h"
#include "records/DevFilter.h"
#include "report/ReportRecord.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextOption>

// The pixel size is truncated and clamped to at least 1, so 0.6 gives 1 and 12.9 gives 12.
QFont ReportPageParts::font(double pixels, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qMax(1, int(pixels)));
    f.setWeight(bold ? QFont::Bold : QFont::Normal);
    return f;
}

// A flat cap ends a stroke exactly at its endpoints instead of extending it by half the pen width.
QPen ReportPageParts::pen(const QColor &colour, double width)
{
    QPen p(colour);
    p.setWidthF(width);
    p.setCapStyle(Qt::FlatCap);
    return p;
}

// The font as the painter draws it: on a widget it is completed from the widget's font (a style
// sheet's family list among it), so text is measured in that, not in the font asked for.
QFont ReportPageParts::drawnFont(QPainter *painter, const QFont &font)
{
    // `save` and `restore` leave the painter's font as it was; only the completed copy is
    // returned.
    painter->save();
    painter->setFont(font);
    const QFont drawn = painter->font();
    painter->restore();
    return drawn;
}

double ReportPageParts::labelColumnWidth(QPainter *painter, const QFont &font, const QStringList &labels,
                                         double minimum, double gap)
{
    // Metrics are bound to the painter's device, so widths are in that device's pixels. The result
    // is never below `minimum`: with the widest label 30 px, a gap of 4 and a minimum of 40, the
    // column is 40.
    const QFontMetricsF metrics(drawnFont(painter, font), painter->device());
    double widest = 0;
    for (const QString &label : labels)
        widest = qMax(widest, metrics.horizontalAdvance(label));
    return qMax(minimum, widest + gap);
}

void ReportPageParts::drawFitted(QPainter *painter, const QRectF &box, int flags, const QString &text,
                                 const QFont &font)
{
    QFont fitted = font;
    const int full = font.pixelSize();
    // The size drops one pixel at a time down to half the full size. If the text is still too wide
    // at that point, it is drawn at the half size anyway; a full size of 11 stops at 5.
    for (int size = full; size >= qMax(1, full / 2); --size) {
        fitted.setPixelSize(size);
        if (QFontMetricsF(drawnFont(painter, fitted), painter->device()).horizontalAdvance(text) <= box.width())
            break;
    }
    painter->setFont(fitted);
    // `TextSingleLine` keeps line breaks in the text from splitting it over the box.
    painter->drawText(box, flags | Qt::TextSingleLine, text);
    painter->setFont(font);
}

void ReportPageParts::drawWrapped(QPainter *painter, const QRectF &box, const QString &text, const QFont &font)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    // A word longer than the box width is broken inside the word rather than overflowing.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont fitted = font;
    const int full = font.pixelSize();
    for (int size = full; size >= qMax(1, full / 2); --size) {
        fitted.setPixelSize(size);
        // The font is set before measuring because `boundingRect` measures with the painter's
        // current font.
        painter->setFont(fitted);
        if (painter->boundingRect(box, text, option).height() <= box.height())
            break;
    }
    painter->drawText(box, text, option);
    painter->setFont(font);
}

void ReportPageParts::drawPicture(QPainter *painter, const QString &path, const QRectF &box)
{
    if (path.isEmpty())
        return;
    // The path is tried as SVG first; if it is not valid SVG, it is loaded as a raster image. A
    // file that is neither draws nothing.
    QSvgRenderer svg(path);
    if (svg.isValid()) {
        QSizeF size = svg.defaultSize();
        // The SVG is scaled to fit while keeping its aspect ratio and is centred in the box. The
        // raster image below keeps its aspect too but is anchored at the box's top-left corner.
        size.scale(box.size(), Qt::KeepAspectRatio);
        svg.render(painter,
                   QRectF(box.topLeft() + QPointF((box.width() - size.width()) / 2, (box.height() - size.height()) / 2),
                          size));
        return;
    }
    const QImage image(path);
    if (image.isNull())
        return;
    QSizeF size = image.size();
    size.scale(box.size(), Qt::KeepAspectRatio);
    painter->drawImage(QRectF(box.topLeft(), size), image);
}

void ReportPageParts::paintHeader(QPainter *painter, const QRectF &band, const ReportRecord &record,
                                  const QFont &titleFont, double pxPerMm)
{
    painter->setFont(titleFont);
    // When `kz::isChineseEdition` holds for the record's language, the title is looked up in its
    // own translation context instead of the usual one.
    const QString title = kz::isChineseEdition(record.settings.languageCode)
                              ? QCoreApplication::translate("zh_zn_ver", "Report")
                              : QCoreApplication::translate("ReportHelper", "Report");
    painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter, title);
    const QString logo = DeviceBranding::logo(record.serialNumber, record.branchCode, record.settings.languageCode);
    // The logo gets a 50 mm box at the band's right edge, inset 1 mm at top and bottom; an empty
    // logo path draws nothing.
    drawPicture(painter, logo,
                QRectF(band.right() - 50 * pxPerMm, band.top() + pxPerMm, 50 * pxPerMm, band.height() - 2 * pxPerMm));
    painter->drawLine(QPointF(band.left(), band.bottom()), QPointF(band.right(), band.bottom()));
}

void ReportPageParts::paintSignature(QPainter *painter, double left, double top, double width, const QFont &labelFont,
                                     double pxPerMm)
{
    painter->setFont(labelFont);
    const double half = width / 2;
    const QString labels[] = {QCoreApplication::translate("ReportHelper", "Date:"),
                              QCoreApplication::translate("ReportHelper", "Physician:")};
    // The two fields each take half the width: a 25 × 5 mm label box, then a rule from the label's
    // right edge to 10 mm short of the half's end. With a width of 180 mm, the second rule runs
    // from 115 mm to 170 mm past `left`.
    for (int i = 0; i < 2; ++i) {
        const double x = left + i * half;
        const QRectF box(x, top, 25 * pxPerMm, 5 * pxPerMm);
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
        painter->drawLine(QPointF(box.right(), box.bottom()), QPointF(x + half - 10 * pxPerMm, box.bottom()));
    }
}

QString ReportPageParts::ecgScaleText(double millimetresPerSecond, double millimetresPerMillivolt, const QString &lead)
{
    // Values are rounded to two decimals, and `QString::number` drops trailing zeros, so 25 gives
    // "25" and 8.5 gives "8.5".
    const auto millimetres = [](double value) { return QString::number(qRound(value * 100) / 100.0); };
    return QCoreApplication::translate("ReportHelper", "%1 mm/s   %2 mm/mV   Lead: %3")
        .arg(millimetres(millimetresPerSecond), millimetres(millimetresPerMillivolt), lead);
}

QString ReportPageParts::monitorText(int modelCode, const QString &serial, const QString &branchCode)
{
    // A serial for which `DevFilter::isRD70` holds gets only the display name; any other gets the
    // model name followed by "SN:" and the serial.
    if (DevFilter::isRD70(serial))
        return DevFilter::displayName(modelCode, serial, branchCode);
    return QCoreApplication::translate("ReportHelper", "%1   SN: %2")
        .arg(DevFilter::modelName(modelCode, serial, branchCode), serial);
}

void ReportPageParts::paintEcgFoot(QPainter *painter, const QRectF &line, const QString &scale,
                                   const QString &pageNumber, const QString &monitor)
{
    // All three texts share one rectangle, aligned left, centre and right, so long texts can
    // overlap.
    painter->drawText(line, Qt::AlignLeft | Qt::AlignTop, scale);
    painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, pageNumber);
    painter->drawText(line, Qt::AlignRight | Qt::AlignTop, monitor);
}
