/*
 * Paints the single page of a sleep-monitor report. setRecord stores the ReportRecord and fixes
 * the page count at one. updateMetrics turns millimetre sizes into fonts and pens through mm().
 * paintPage stacks the header, the patient and summary block, the pulse-rate and SpO2 charts and
 * the signature lines down the content rectangle. The fonts and pens hold sizes in painter pixels,
 * so they match only the scale in force when updateMetrics last ran.
 */
#include "report/SlmReportHelper.h"

#include "presentation/RecordItemViewBuilder.h"
#include "presentation/RecordTimeText.h"
#include "presentation/ValueTexts.h"
#include "records/CheckType.h"
#include "records/ListRecords.h"
#include "report/ReportItemLines.h"
#include "report/ReportPageParts.h"

#include <QPainter>

SlmReportHelper::SlmReportHelper(QObject *parent) : BasePaintHelper(parent)
{
    margins.left = 12.5;
    margins.right = 12.5;
    margins.top = 12.0;
    margins.bottom = 12.0;
    // The fonts and pens are built once here, at the scale mm() has at construction.
    updateMetrics();
}

bool SlmReportHelper::setRecord(const ReportRecord &record)
{
    report = record;
    // paintPage draws nothing for any index but 0. The return is true here for any record, and a
    // record without oxygen entries still paints, with empty curves.
    pages = 1;
    return true;
}

void SlmReportHelper::updateMetrics()
{
    using Parts = ReportPageParts;
    titleFont = Parts::font(mm(7), true);
    subtitleFont = Parts::font(mm(5), true);
    labelFont = Parts::font(mm(3), true);
    textFont = Parts::font(mm(3), false);
    // Grid lines are black at alpha 100 of 255, so they look lighter than the opaque frame drawn
    // at the same width.
    gridPen = Parts::pen(QColor(0, 0, 0, 100), mm(0.2));
    framePen = Parts::pen(Qt::black, mm(0.2));
    pulsePen = Parts::pen(Qt::red, mm(0.3));
    spo2Pen = Parts::pen(Qt::blue, mm(0.3));
    borderPen = Parts::pen(Qt::black, mm(0.3));
    textPen = Parts::pen(Qt::black, mm(0.2));
}

QVector<SlmReportHelper::Line> SlmReportHelper::informationLines() const
{
    const ReportUser &user = report.user;
    const QLocale::Language language = report.settings.language;
    // A text equal to ValueTexts::placeholder becomes empty, so a missing gender or birthday
    // leaves a blank field rather than the placeholder.
    const auto blank = [](const QString &text) { return text == ValueTexts::placeholder() ? QString() : text; };
    QVector<Line> lines{{tr("Name:"), user.name},
                        {tr("Gender:"), blank(RecordItemViewBuilder::genderText(user))},
                        {tr("Date of Birth:"), blank(RecordItemViewBuilder::birthdayText(user, language))},
                        {tr("Remarks:"), user.remarks, true},
                        {tr("Measuring Time:"), RecordTimeText::text(report.record.time, language)}};
    // The record's summary values follow the patient lines, in the order ReportItemLines gives
    // them for a sleep-monitor view.
    for (const ReportItemLines::Line &line : ReportItemLines::lines(CheckType::SleepMonitor, report.view))
        lines.append({line.label, line.value});
    return lines;
}

void SlmReportHelper::paintPage(const QRectF &page, int index)
{
    if (!painter || index != 0)
        return;
    painter->save();
    painter->fillRect(page, Qt::white);
    const QRectF content = margins.contentRect(page);
    painter->setPen(textPen);
    ReportPageParts::paintHeader(painter, QRectF(content.left(), content.top(), content.width(), mm(10)), report,
                                 titleFont, pxPerMm);
    // Vertical layout in millimetres from the content top: header 10, block 48 (ending at 58), a 9
    // gap, pulse chart 90 (to 157), a 13.5 gap, SpO2 chart 90 (to 260.5), then the signature 10
    // lower. The gaps hold each chart's title, drawn from 6 mm above the chart, and the hour
    // labels below the previous chart.
    const QRectF block(content.left(), content.top() + mm(10), content.width(), mm(48));
    paintInformation(block);
    const QRectF pulse(content.left(), block.bottom() + mm(9), content.width(), mm(90));
    paintChart(pulse, Trend::PulseRate);
    const QRectF spo2(content.left(), pulse.bottom() + mm(13.5), content.width(), mm(90));
    paintChart(spo2, Trend::Spo2);
    painter->setPen(textPen);
    // The signature lines take the right 60% of the content width and end at its right edge.
    const double signatureWidth = content.width() * 0.6;
    ReportPageParts::paintSignature(painter, content.right() - signatureWidth, spo2.bottom() + mm(10), signatureWidth,
                                    labelFont, pxPerMm);
    painter->restore();
}

void SlmReportHelper::paintInformation(const QRectF &block)
{
    QVector<Line> lines;
    QVector<Line> wrapping;
    for (const Line &line : informationLines())
        (line.wraps ? wrapping : lines).append(line);
    const int perColumn = (lines.size() + 1) / 2;
    const double rowHeight = mm(6.5);
    const double column = block.width() / 2;
    // Labels of at least 32 mm, as wide as the widest label needs.
    QStringList labels;
    for (const QVector<Line> *group : {&lines, &wrapping}) {
        for (const Line &line : *group)
            labels << line.label;
    }
    // A single label width serves both columns and the remarks, so every value starts at the same
    // offset.
    const double labelWidth = ReportPageParts::labelColumnWidth(painter, labelFont, labels, mm(32), mm(2));
    // The remarks across the block under the two columns, down to its border.
    double top = block.top() + mm(4) + perColumn * rowHeight;
    for (const Line &line : qAsConst(wrapping)) {
        painter->setFont(labelFont);
        painter->drawText(QRectF(block.left(), top, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          line.label);
        painter->setFont(textFont);
        // Insets the wrapped text so its first line is centred on the label's row, matching the
        // label drawn with AlignVCenter.
        const double inset = qMax(0.0, (rowHeight - painter->fontMetrics().height()) / 2);
        // The remarks take the rest of the block, down to 1 mm above its bottom rule, and never
        // less than one row.
        const double height = qMax(rowHeight, block.bottom() - mm(1) - top);
        ReportPageParts::drawWrapped(
            painter, QRectF(block.left() + labelWidth, top + inset, block.width() - labelWidth, height - inset),
            line.value, textFont);
        top += height;
    }
    for (int i = 0; i < lines.size(); ++i) {
        // i / perColumn picks the column and i % perColumn the row within it.
        const double left = block.left() + (i / perColumn) * column;
        const double top = block.top() + mm(4) + (i % perColumn) * rowHeight;
        painter->setFont(labelFont);
        painter->drawText(QRectF(left, top, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, lines[i].label);
        // Each value gets the column width less the label and a 2 mm gap, and shrinks rather than
        // run into the next column.
        ReportPageParts::drawFitted(painter, QRectF(left + labelWidth, top, column - labelWidth - mm(2), rowHeight),
                                    Qt::AlignLeft | Qt::AlignVCenter, lines[i].value, textFont);
    }
    painter->setPen(borderPen);
    // A rule along the block's bottom edge sets it apart from the charts; afterwards the pen
    // returns to textPen.
    painter->drawLine(QPointF(block.left(), block.bottom()), QPointF(block.right(), block.bottom()));
    painter->setPen(textPen);
}

QPolygonF SlmReportHelper::curve(Trend trend, const QRectF &chart) const
{
    QPolygonF points;
    const QVector<OxygenSeries::Entry> &entries = report.oxygen.entries;
    // Beyond 10 hours the night runs off the chart: those points are left out, not squeezed in.
    const int end = qMin(int(entries.size()), AxisEntries + 1);
    // Only every EntryStep-th entry is plotted, giving indices 0, 15, … 18000, at most 1201
    // points.
    for (int i = 0; i < end; i += EntryStep) {
        const int value = trend == Trend::Spo2 ? entries[i].spo2 : entries[i].pulseRate;
        // Entries without a value are skipped, so the polyline joins the readings on either side
        // of a gap.
        if (value == OxygenSeries::NoValue)
            continue;
        double y;
        // SpO2 maps 60 to 100 % onto the chart height and pulse rate 20 to 180 /min, clamped to
        // the edges. For example, SpO2 90 sits (90−60)/40 = 75% up, and a pulse of 100 sits
        // (100−20)/160 = halfway.
        if (trend == Trend::Spo2)
            y = value >= 100 ? chart.top()
                : value < 61 ? chart.bottom()
                             : chart.bottom() - chart.height() * (value - 60) / 40.0;
        else
            y = value >= 180 ? chart.top()
                : value < 21 ? chart.bottom()
                             : chart.bottom() - chart.height() * (value - 20) / 160.0;
        // x follows the entry index, not the number of points drawn, so skipped entries leave
        // later points at their true times.
        points << QPointF(chart.left() + i * chart.width() / AxisEntries, y);
    }
    return points;
}

void SlmReportHelper::paintChart(const QRectF &chart, Trend trend)
{
    const bool spo2 = trend == Trend::Spo2;
    // SpO2 has 4 rows of 10 % over its 40 % span and pulse rate 8 rows of 20 /min over its 160
    // span, matching the ranges curve() maps.
    const int rows = spo2 ? 4 : 8;
    painter->setPen(gridPen);
    for (int r = 1; r < rows; ++r) {
        const double y = chart.top() + r * chart.height() / rows;
        painter->drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    }
    for (int c = 1; c < 10; ++c) {
        const double x = chart.left() + c * chart.width() / 10;
        painter->drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
    }
    painter->setPen(framePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(chart);

    painter->setPen(textPen);
    painter->setFont(labelFont);
    // Values on the grid lines, right-aligned 1 mm before the chart.
    for (int r = 0; r <= rows; ++r) {
        // r counts rows from the top, so the labels run 100, 90, … 60 for SpO2 and 180, 160, … 20
        // for pulse rate.
        const int value = spo2 ? 100 - 10 * r : 180 - 20 * r;
        const double y = chart.top() + r * chart.height() / rows;
        painter->drawText(QRectF(chart.left() - mm(13), y - mm(2.5), mm(12), mm(5)), Qt::AlignRight | Qt::AlignVCenter,
                          QString::number(value));
    }
    painter->drawText(QRectF(chart.left(), chart.top() - mm(6), mm(40), mm(5)), Qt::AlignLeft | Qt::AlignBottom,
                      spo2 ? QStringLiteral("SpO2(%)") : QStringLiteral("PR(/min)"));
    // Eleven hour marks from the start, "HH:mm:ss", centred on the column lines.
    const QDateTime start = report.record.time.toDateTime();
    // Each of the 10 columns is one hour, since AxisEntries covers 10 hours; the labels are clock
    // times counted from the record's start.
    for (int h = 0; h <= 10; ++h) {
        const double x = chart.left() + h * chart.width() / 10;
        painter->drawText(QRectF(x - mm(10), chart.bottom() + mm(1.5), mm(20), mm(4.5)),
                          Qt::AlignHCenter | Qt::AlignTop,
                          start.addSecs(h * 3600).toString(QStringLiteral("HH:mm:ss")));
    }
    painter->save();
    // Antialiasing is switched on only for the curve, inside save/restore, so the grid and text
    // keep the painter's previous hints.
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(spo2 ? spo2Pen : pulsePen);
    painter->drawPolyline(curve(trend, chart));
    painter->restore();
}
