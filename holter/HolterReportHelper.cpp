/*
 * Paints the Holter report page by page for BasePaintHelper: page 0 summarises the patient, the
 * recording's figures and its heart-rate variability, and each later page is a grid of ECG lines
 * with start times and a scale footer. The page count comes from HolterReportLayout, which is
 * built from the lines per page and the report's strip and sample counts and rebuilt by setRecord.
 * updateMetrics derives fonts and pens from millimetre sizes. paintPage sends each page to
 * paintSummary or paintEcgPage between a save and a restore of the painter.
 */
#include "holter/HolterReportHelper.h"

#include "holter/HolterReport.h"
#include "holter/HolterSummaryTexts.h"
#include "holter/PixelColumnTrace.h"
#include "presentation/EcgWaveform.h"
#include "presentation/RecordItemViewBuilder.h"
#include "report/ReportPageParts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {
constexpr double MarginMm = 12.0;
constexpr double LabelColumnMm = 14.0; // the start time before each ECG line
constexpr double UnitsPerMillivolt = EcgWaveform::HandheldUnitsPerMillivolt;
constexpr int SampleLimit = 30000;
} // namespace

HolterReportHelper::HolterReportHelper(const HolterReport &report, int linesPerPage, QObject *parent)
    : BasePaintHelper(parent), holter(report), pageLayout(linesPerPage, report.stripCount(), report.samples().size())
{
    pages = pageLayout.pageCount();
    updateMetrics();
}

bool HolterReportHelper::setRecord(const ReportRecord &record)
{
    patient = record;
    // Rebuilds the layout from the report as it is now, with the same lines per page, so a
    // recording loaded after construction gets its page count; always reports success.
    pageLayout = HolterReportLayout(pageLayout.linesPerPage(), holter.stripCount(), holter.samples().size());
    pages = pageLayout.pageCount();
    return true;
}

void HolterReportHelper::updateMetrics()
{
    using Parts = ReportPageParts;
    // Sizes are in millimetres, converted through mm(); grid lines are pink, and each fifth-second
    // line is a darker red.
    bodyFont = Parts::font(mm(3.5), false);
    titleFont = Parts::font(mm(7), true);
    sectionFont = Parts::font(mm(6), true);
    sectionFont.setUnderline(true);
    labelFont = Parts::font(mm(4), true);
    valueFont = Parts::font(mm(4), false);
    textPen = Parts::pen(Qt::black, mm(0.2));
    gridPen = Parts::pen(QColor(255, 192, 203), mm(0.1));
    secondPen = Parts::pen(QColor(255, 122, 122), mm(0.13));
    wavePen = Parts::pen(Qt::black, mm(0.15));
    wavePen.setJoinStyle(Qt::RoundJoin);
}

void HolterReportHelper::paintPage(const QRectF &page, int index)
{
    // Without a painter, or for an index outside 0 to pages − 1, nothing is painted; save and
    // restore keep the pens, fonts and hints set below from reaching the caller.
    if (!painter || index < 0 || index >= pages)
        return;
    painter->save();
    painter->fillRect(page, Qt::white);
    painter->setPen(textPen);
    const QRectF content = page.adjusted(mm(MarginMm), mm(MarginMm), -mm(MarginMm), -mm(MarginMm));
    if (index == 0)
        paintSummary(content);
    else
        paintEcgPage(content, index);
    painter->restore();
}

void HolterReportHelper::labelValue(double left, double y, const QString &label, const QString &value,
                                    double labelWidth)
{
    // Each pair takes a row 6 mm tall; the value box is 60 mm wide and starts at the end of the
    // label column.
    const double h = mm(6);
    painter->setFont(labelFont);
    painter->drawText(QRectF(left, y, labelWidth, h), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter->setFont(valueFont);
    painter->drawText(QRectF(left + labelWidth, y, mm(60), h), Qt::AlignLeft | Qt::AlignVCenter, value);
}

double HolterReportHelper::section(double left, double y, double width, const QString &title)
{
    painter->setFont(sectionFont);
    painter->drawText(QRectF(left, y, width, mm(9)), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The title occupies 9 mm, and the content continues 10 mm below y.
    return y + mm(10);
}

void HolterReportHelper::paintSummary(const QRectF &content)
{
    const double left = content.left();
    const double width = content.width();
    const double half = width / 2;
    const double row = mm(7);
    const ReportUser &user = patient.user;
    // Every label of the page shows whole in every language: the label column is as wide as the
    // widest of them (38 mm at least, as designed), leaving the values 30 mm of their half.
    const QStringList labels = {tr("Patient Name:"),  tr("Physician:"),    tr("ID:"),          tr("Gender:"),
                                tr("Date of Birth:"), tr("Indications:"),  tr("Record Date:"), tr("Lead:"),
                                tr("Start Time:"),    tr("Total Strips:"), tr("Total Time:"),  tr("QRS Complex:"),
                                tr("PVCs:"),          tr("Avg HR:"),       tr("Pause(>3s):"),  tr("Max HR:"),
                                tr("Min HR:")};
    const QFontMetricsF labelMetrics(labelFont, painter->device());
    double widest = 0;
    for (const QString &label : labels)
        widest = qMax(widest, labelMetrics.horizontalAdvance(label));
    // Labels of at most 30 mm give 38 mm, and a 45 mm label gives 47 mm; the column is capped at
    // half minus 30 mm, so each value keeps 30 mm.
    const double labelWidth = qBound(mm(38), widest + mm(2), half - mm(30));
    const QLocale::Language language = patient.settings.language;

    painter->setFont(titleFont);
    painter->drawText(QRectF(left, content.top(), width, mm(12)), Qt::AlignCenter, tr("Holter ECG Report"));
    double y = content.top() + mm(16);

    y = section(left, y, width, tr("Patient Information"));
    labelValue(left, y, tr("Patient Name:"), user.name, labelWidth);
    labelValue(left + half, y, tr("Physician:"), user.physician, labelWidth);
    y += row;
    labelValue(left, y, tr("ID:"), user.medicalId, labelWidth);
    labelValue(left + half, y, tr("Gender:"), RecordItemViewBuilder::genderText(user), labelWidth);
    y += row;
    labelValue(left, y, tr("Date of Birth:"), RecordItemViewBuilder::birthdayText(user, language), labelWidth);
    labelValue(left + half, y, tr("Indications:"), user.indication, labelWidth);
    y += row + mm(4);

    const QDateTime start = holter.startTime();
    y = section(left, y, width, tr("Recording Information"));
    labelValue(left, y, tr("Record Date:"), holter.dateText(start.date()), labelWidth);
    labelValue(left + half, y, tr("Lead:"), holter.leadName(), labelWidth);
    y += row;
    labelValue(left, y, tr("Start Time:"), start.toString(QStringLiteral("HH:mm")), labelWidth);
    labelValue(left + half, y, tr("Total Strips:"), tr("%1 (1 minute)").arg(holter.stripCount()), labelWidth);
    y += row;
    const quint32 seconds = holter.lengthSeconds();
    // Hours and whole minutes only: 5430 s show as "1h30m", with the seconds dropped.
    labelValue(left, y, tr("Total Time:"), QString::asprintf("%dh%dm", int(seconds / 3600), int(seconds % 3600 / 60)),
               labelWidth);
    y += row + mm(4);

    y = section(left, y, width, tr("General Summary"));
    labelValue(left, y, tr("QRS Complex:"), holter.qrsComplexesText(), labelWidth);
    labelValue(left + half, y, tr("PVCs:"), holter.pvcsText(), labelWidth);
    y += row;
    labelValue(left, y, tr("Avg HR:"), holter.avgHrText(), labelWidth);
    // Counted from the strips' pause flags, not read from the header.
    labelValue(left + half, y, tr("Pause(>3s):"), QString::number(holter.pauseStripCount()), labelWidth);
    y += row;
    labelValue(left, y, tr("Max HR:"), holter.maxHrText(), labelWidth);
    labelValue(left + half, y, tr("Min HR:"), holter.minHrText(), labelWidth);
    y += row + mm(4);

    y = section(left, y, width, tr("Heart Rate Variability"));
    // With their units, as the summary dialog shows them.
    const HolterSummaryTexts texts(holter);
    labelValue(left, y, tr("MEAN:"), texts.withMs(holter.meanText()), labelWidth);
    labelValue(left + half, y, tr("SDNN:"), texts.withMs(holter.sdnnText()), labelWidth);
    y += row;
    labelValue(left, y, tr("RMSSD:"), texts.withMs(holter.rmssdText()), labelWidth);
    labelValue(left + half, y, tr("PNN50:"), texts.withPercent(holter.pnn50Text()), labelWidth);
    y += row + mm(4);

    y = section(left, y, width, tr("Comments"));
    painter->setFont(bodyFont);
    const QRectF comments(left, y, width, content.bottom() - mm(16) - y);
    painter->drawText(comments, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, user.remarks);
    painter->setFont(labelFont);
    const QRectF date(left + half, content.bottom() - mm(10), mm(20), mm(6));
    painter->drawText(date, Qt::AlignLeft | Qt::AlignVCenter, tr("Date:"));
    painter->drawLine(QPointF(date.right(), date.bottom()), QPointF(content.right(), date.bottom()));
}

void HolterReportHelper::paintEcgPage(const QRectF &content, int index)
{
    const ReportUser &user = patient.user;
    painter->setFont(labelFont);
    const double headerHeight = mm(8);
    QRectF header(content.left(), content.top(), content.width(), headerHeight);
    const QString who = tr("Patient Name: %1  ID : %2").arg(user.name, user.medicalId);
    painter->drawText(header, Qt::AlignLeft | Qt::AlignVCenter, who);
    painter->drawText(header, Qt::AlignRight | Qt::AlignVCenter,
                      tr("Record Date: %1").arg(holter.dateText(holter.startTime().date())));
    painter->drawLine(QPointF(header.left(), header.bottom()), QPointF(header.right(), header.bottom()));

    const int lines = pageLayout.linesPerPage();
    const double top = header.bottom() + mm(2);
    const double bottom = content.bottom() - mm(8);
    // The height between the header and the 8 mm foot is split evenly among all lines, whether
    // used or not.
    const double lineHeight = (bottom - top) / lines;
    const double waveLeft = content.left() + mm(LabelColumnMm);
    const double waveWidth = content.right() - waveLeft;
    // Each line is 30 seconds wide; 31 vertical lines mark the seconds, every fifth one in
    // secondPen.
    const double perSecond = waveWidth / 30.0;
    // 30 lines: 5 mm per millivolt; 60 lines (half the height): 2.5 mm.
    const double millimetresPerMillivolt = lines == 60 ? 2.5 : 5.0;
    const double yScale = mm(millimetresPerMillivolt) / UnitsPerMillivolt;

    const QVector<qint16> &wave = holter.samples();
    const qint64 first = pageLayout.firstSample(index);
    const int drawn = pageLayout.linesOn(index);
    painter->setFont(bodyFont);
    for (int line = 0; line < lines; ++line) {
        const QRectF band(waveLeft, top + line * lineHeight, waveWidth, lineHeight);
        painter->setPen(gridPen);
        for (int s = 0; s <= 30; ++s) {
            painter->setPen(s % 5 == 0 ? secondPen : gridPen);
            const double x = waveLeft + s * perSecond;
            painter->drawLine(QPointF(x, band.top()), QPointF(x, band.bottom()));
        }
        painter->setPen(gridPen);
        painter->drawLine(QPointF(band.left(), band.bottom()), QPointF(band.right(), band.bottom()));
        // Lines beyond this page's share of the recording keep their grid but get no time or wave,
        // as on a last page that is only partly filled.
        if (line >= drawn)
            continue;
        const qint64 from = first + qint64(line) * HolterReportLayout::SamplesPerLine;
        painter->setPen(textPen);
        // The label is the start plus the whole seconds of the line's first sample: sample 3750 at
        // 125 per second is 30 s in.
        const QDateTime at = holter.startTime().addSecs(from / HolterReport::SampleRate);
        painter->drawText(QRectF(content.left(), band.top(), mm(LabelColumnMm), lineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, at.toString(QStringLiteral("HH:mm")));
        // What a page of whole device pixels shows, from the band's top left in small numbers:
        // a day's report stays quick to compress and write, and a one-sample spike still shows.
        const QPoint origin(int(std::floor(waveLeft)), int(std::floor(band.top())));
        // The frame holds positions relative to origin; the painter is translated to origin for
        // the polyline and back afterwards, and antialiasing is on only for the wave.
        PixelColumnTrace::Frame frame;
        frame.left = waveLeft - origin.x();
        frame.step = waveWidth / HolterReportLayout::SamplesPerLine;
        frame.baseline = band.center().y() - origin.y();
        frame.yScale = yScale;
        frame.top = band.top() - origin.y();
        frame.bottom = band.bottom() - origin.y();
        const QPolygon points =
            PixelColumnTrace::build(wave.constData() + from, HolterReportLayout::SamplesPerLine, frame, SampleLimit);
        painter->setPen(wavePen);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(origin);
        painter->drawPolyline(points);
        painter->translate(-origin);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    painter->setPen(textPen);
    painter->setFont(bodyFont);
    // Below the last line, where the page number always was: 30 seconds across the wave's width.
    const QString scale = ReportPageParts::ecgScaleText(waveWidth / mm(1) / 30.0, millimetresPerMillivolt,
                                                        HolterSummaryTexts(holter).lead());
    // Pages are numbered from 1: index 1 of 49 pages shows "2/49".
    ReportPageParts::paintEcgFoot(
        painter, QRectF(content.left(), content.bottom() - mm(5.5), content.width(), mm(5.5)), scale,
        QStringLiteral("%1/%2").arg(index + 1).arg(pages),
        ReportPageParts::monitorText(patient.modelCode, patient.serialNumber, patient.branchCode));
}
