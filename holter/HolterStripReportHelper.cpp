/*
 * Paints a one-page report for one Holter strip, working down the content rectangle with a y
 * cursor in millimetres. It draws the patient block from the record given to setRecord, then the
 * strip's time range, figures and findings. Next come the strip's minute of ECG as six rows on a
 * 25:14 grid with scale marks, then comments and a date line. The foot in the bottom margin
 * carries the scale, the page and the monitor texts. updateMetrics derives every font from mm(),
 * so the fonts follow whatever millimetre scale is in force when it runs.
 */
#include "holter/HolterStripReportHelper.h"

#include "holter/HolterReport.h"
#include "holter/HolterStripTexts.h"
#include "holter/HolterSummaryTexts.h"
#include "holter/HolterWaveDrawing.h"
#include "presentation/RecordItemViewBuilder.h"
#include "report/ReportPageParts.h"

#include <QPainter>

HolterStripReportHelper::HolterStripReportHelper(const HolterReport &report, int stripIndex, QObject *parent)
    : BasePaintHelper(parent), holter(report), strip(stripIndex)
{
    // There is only one page; paintPage draws nothing for any other index.
    pages = 1;
    updateMetrics();
}

bool HolterStripReportHelper::setRecord(const ReportRecord &record)
{
    // paintPage reads the user, the language setting and the monitor codes from this copy.
    patient = record;
    return true;
}

void HolterStripReportHelper::updateMetrics()
{
    titleFont = ReportPageParts::font(mm(7), true);
    sectionFont = ReportPageParts::font(mm(5), true);
    labelFont = ReportPageParts::font(mm(3.5), true);
    valueFont = ReportPageParts::font(mm(3.5), false);
}

// Puts the label in a 30 mm cell and the value in the 60 mm cell after it, both on one 6 mm row
// starting at y.
void HolterStripReportHelper::labelValue(double left, double y, const QString &label, const QString &value)
{
    painter->setFont(labelFont);
    painter->drawText(QRectF(left, y, mm(30), mm(6)), Qt::AlignLeft | Qt::AlignVCenter, label);
    painter->setFont(valueFont);
    painter->drawText(QRectF(left + mm(30), y, mm(60), mm(6)), Qt::AlignLeft | Qt::AlignVCenter, value);
}

void HolterStripReportHelper::paintPage(const QRectF &page, int index)
{
    // Draws nothing without a painter, on any page but the first, or for a strip index outside the
    // report's strips.
    if (!painter || index != 0 || strip < 0 || strip >= holter.stripCount())
        return;
    // The matching restore keeps the font, pen and render-hint changes made here from staying on
    // the caller's painter.
    painter->save();
    painter->fillRect(page, Qt::white);
    painter->setPen(Qt::black);
    // Leaves a 12 mm margin on every side; the ECG foot is drawn later inside the bottom margin.
    const QRectF content = page.adjusted(mm(12), mm(12), -mm(12), -mm(12));
    const double left = content.left();
    const double half = content.width() / 2;
    const ReportUser &user = patient.user;
    painter->setFont(titleFont);
    painter->drawText(QRectF(left, content.top(), content.width(), mm(12)), Qt::AlignCenter, tr("ECG Report"));

    double y = content.top() + mm(16);
    painter->setFont(sectionFont);
    painter->drawText(QRectF(left, y, content.width(), mm(8)), Qt::AlignLeft | Qt::AlignVCenter,
                      tr("Patient Information"));
    y += mm(9);
    labelValue(left, y, tr("Patient Name:"), user.name);
    labelValue(left + half, y, tr("Physician:"), user.physician);
    y += mm(6);
    labelValue(left, y, tr("ID:"), user.medicalId);
    labelValue(left + half, y, tr("Gender:"), RecordItemViewBuilder::genderText(user));
    y += mm(6);
    labelValue(left, y, tr("Date of Birth:"), RecordItemViewBuilder::birthdayText(user, patient.settings.language));
    labelValue(left + half, y, tr("Indications:"), user.indication);
    y += mm(10);

    const HolterStrip &s = holter.stripTable().at(strip);
    const QDateTime start = holter.stripTime(strip);
    painter->setFont(sectionFont);
    painter->drawText(QRectF(left, y, content.width(), mm(8)), Qt::AlignLeft | Qt::AlignVCenter, tr("Summary"));
    y += mm(9);
    // A strip covers one minute, so a start of 14:05 shows as 14:05-14:06.
    labelValue(left, y, tr("Check Time:"),
               QStringLiteral("%1-%2").arg(start.toString(QStringLiteral("HH:mm")),
                                           start.addSecs(60).toString(QStringLiteral("HH:mm"))));
    const QString hr = HolterStripTexts::value(s.heartRate);
    // HolterStripTexts::value gives "--" for a missing figure, and the unit is added only after a
    // real number.
    labelValue(left + half, y, tr("HR:"), hr == QLatin1String("--") ? hr : hr + QStringLiteral("/min"));
    y += mm(6);
    const auto ms = [](quint16 figure) {
        const QString text = HolterStripTexts::value(figure);
        return text == QLatin1String("--") ? text : text + QStringLiteral("ms");
    };
    labelValue(left, y, tr("PVCs:"), HolterStripTexts::value(s.pvcs));
    labelValue(left + half, y, tr("QT:"), ms(s.qt));
    y += mm(6);
    labelValue(left, y, tr("QTc:"), ms(s.qtc));
    labelValue(left + half, y, tr("QRS:"), ms(s.qrs));
    y += mm(6);
    painter->setFont(labelFont);
    QStringList findings;
    if (s.irregular())
        findings << tr("Irregular R-R");
    if (s.pause())
        findings << tr("Pause(>3s): Detected");
    painter->drawText(QRectF(left, y, content.width(), mm(6)), Qt::AlignLeft | Qt::AlignVCenter,
                      findings.join(QStringLiteral("   ")));
    y += mm(9);

    // 250 × 140 squares: the grid keeps its 25:14 shape across the content width.
    const QRectF grid(left, y, content.width(), content.width() * 140.0 / 250.0);
    HolterWaveDrawing::drawGrid(painter, grid);
    painter->setFont(labelFont);
    HolterWaveDrawing::drawScale(painter, grid);
    painter->setPen(QPen(Qt::black, mm(0.2)));
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Draws six rows of 1250 samples, 6 × 1250 = 7500 in all, from the strip's first sample.
    // grid.height() / 14 pixels per millivolt matches 10 small squares a millivolt on the
    // 140-square grid. Antialiasing is switched on for the trace only.
    HolterWaveDrawing::drawRows(painter, grid, holter.samples(), qint64(strip) * HolterReport::SamplesPerStrip, 6, 1250,
                                grid.height() / 14.0);
    painter->setRenderHint(QPainter::Antialiasing, false);
    y = grid.bottom() + mm(6);

    painter->setFont(sectionFont);
    painter->drawText(QRectF(left, y, content.width(), mm(8)), Qt::AlignLeft | Qt::AlignVCenter, tr("Comments"));
    painter->setFont(valueFont);
    // The comments wrap into the space from below their heading down to 20 mm above the content
    // bottom, which leaves room for the date line.
    painter->drawText(QRectF(left, y + mm(9), content.width(), content.bottom() - y - mm(20)),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, user.remarks);
    painter->setFont(labelFont);
    const QRectF date(left + half, content.bottom() - mm(8), mm(15), mm(6));
    painter->drawText(date, Qt::AlignLeft | Qt::AlignVCenter, tr("Date:"));
    painter->drawLine(QPointF(date.right(), date.bottom()), QPointF(content.right(), date.bottom()));

    // In the bottom margin: 10 seconds across the grid's width, 14 millivolts down its height.
    painter->setFont(valueFont);
    // Grid width in mm over 10 seconds gives mm per second, and grid height in mm over 14 gives mm
    // per millivolt. A 186 mm wide grid is 104.16 mm high, which gives 18.6 mm/s and about 7.44
    // mm/mV.
    ReportPageParts::paintEcgFoot(
        painter, QRectF(left, content.bottom() + mm(1.5), content.width(), mm(4.5)),
        ReportPageParts::ecgScaleText(grid.width() / mm(1) / 10.0, grid.height() / mm(1) / 14.0,
                                      HolterSummaryTexts(holter).lead()),
        QStringLiteral("1/1"),
        ReportPageParts::monitorText(patient.modelCode, patient.serialNumber, patient.branchCode));
    painter->restore();
}
