/*
 * Paints the pages of a trend report, one per series, and can render any page into an image.
 * setContent stores the content and sets the page count. paintPage draws the header, patient lines
 * and period. It then draws the page's series as a titled TrendChart with its figure lines, or a
 * no-readings note, and finally the signature lines near the foot.
 */
#include "report/TrendReportHelper.h"

#include "presentation/DeviceBranding.h"
#include "report/ReportPageParts.h"
#include "report/TrendChart.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

void TrendReportHelper::setContent(const Content &c)
{
    content = c;
    // There is always at least one page, so an empty period still yields a page with the header
    // and the no-readings note.
    pages = std::max(1, int(content.series.size()));
}

void TrendReportHelper::paintPage(const QRectF &page, int index)
{
    if (!painter)
        return;
    painter->save();
    painter->fillRect(page, Qt::white);
    painter->setPen(Qt::black);
    const double left = page.left() + mm(15);
    const double width = page.width() - mm(30);

    // Header band: the title and the monitor's logo.
    const QRectF band(left, page.top() + mm(10), width, mm(15));
    painter->setFont(ReportPageParts::font(mm(7), true));
    painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("TrendReport", "Trends"));
    const QString logo = DeviceBranding::logo(content.serialNumber, content.branchCode, content.languageCode);
    ReportPageParts::drawPicture(painter, logo,
                                 QRectF(band.right() - mm(50), band.top() + mm(1), mm(50), band.height() - mm(2)));
    painter->setPen(ReportPageParts::pen(Qt::black, mm(0.3)));
    painter->drawLine(QPointF(band.left(), band.bottom()), QPointF(band.right(), band.bottom()));

    // The patient block and the period.
    painter->setFont(ReportPageParts::font(mm(3.5), false));
    // Patient lines start at 28 mm, 3 mm below the 15 mm band that begins at 10 mm, and each is 5
    // mm tall.
    double y = page.top() + mm(28);
    QStringList lines = content.patientLines;
    if (!content.periodText.isEmpty())
        lines << QCoreApplication::translate("TrendReport", "Period: %1").arg(content.periodText);
    for (const QString &line : qAsConst(lines)) {
        painter->drawText(QRectF(left, y, width, mm(5)), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += mm(5);
    }

    // plotMillimetres gives the plot in page millimetres; each edge is scaled by mm() and offset
    // from the page's origin.
    const QRectF plotMm = plotMillimetres();
    const QRectF plot(page.left() + mm(plotMm.left()), page.top() + mm(plotMm.top()), mm(plotMm.width()),
                      mm(plotMm.height()));
    // An index with no series, which is every index when there are none, gets the note in the plot
    // area, and the page ends there.
    if (index < 0 || index >= content.series.size()) {
        painter->drawText(plot, Qt::AlignCenter,
                          QCoreApplication::translate("TrendReport", "No readings in this period"));
        painter->restore();
        return;
    }
    const TrendSeries &series = content.series[index];
    painter->setFont(ReportPageParts::font(mm(5), true));
    // The series title sits in a 7 mm band that ends 2 mm above the plot.
    painter->drawText(QRectF(left, plot.top() - mm(9), width, mm(7)), Qt::AlignLeft | Qt::AlignVCenter,
                      TrendBuilder::title(series.quantity) + QStringLiteral(" (") +
                          TrendBuilder::unit(series.quantity) + QLatin1Char(')'));
    // The chart's axis labels use this 3 mm font, because TrendChart::paint draws in the painter's
    // font.
    painter->setFont(ReportPageParts::font(mm(3), false));
    TrendChart(series, plot).paint(painter, mm(1.2), mm(0.3));

    // The figures under the chart.
    painter->setFont(ReportPageParts::font(mm(4), false));
    painter->setPen(Qt::black);
    y = plot.bottom() + mm(12);
    for (const QString &line : TrendBuilder::figureLines(series)) {
        painter->drawText(QRectF(left, y, width, mm(6)), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += mm(6);
    }
    ReportPageParts::paintSignature(painter, left, page.bottom() - mm(25), width, ReportPageParts::font(mm(4), false),
                                    pxPerMm);
    painter->restore();
}

QImage TrendReportHelper::pageImage(int index, float pixelsPerMillimetre)
{
    // The scale is set first so that mm() in paintPage uses it. The image is 210 by 297 mm at that
    // scale, for example 2480 by 3508 pixels at 11.811 pixels per mm.
    setPixelsPerMillimetre(pixelsPerMillimetre);
    QImage image(qRound(210 * pixelsPerMillimetre), qRound(297 * pixelsPerMillimetre), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter imagePainter(&image);
    imagePainter.setRenderHint(QPainter::Antialiasing);
    setPainter(&imagePainter);
    paintPage(QRectF(0, 0, image.width(), image.height()), index);
    // The painter is ended and unset before returning, so the helper keeps no pointer to this
    // local QPainter.
    imagePainter.end();
    setPainter(nullptr);
    return image;
}
