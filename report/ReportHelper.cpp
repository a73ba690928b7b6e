/*
 * Paints the ECG-based reports (Ecg, Daily Check, Spot Check, Travix Daily Check, Multi-test) onto
 * A4 pages. setRecord copies the record, picks the recorder's units per millivolt and works out
 * the strip and page counts from the sample count. updateMetrics runs whenever the scale changes
 * and rebuilds fonts and pens in pixels. paintPage draws page 0 with a header, the patient and
 * result block, five strips and the calibration marks, and each later page with six strips; the
 * last page adds the signature lines, and every page gets a foot line. The check type chooses the
 * information lines, the block height, the grid scale and the wording of the result.
 */
#include "report/ReportHelper.h"

#include "presentation/MultiTestDataDecorator.h"
#include "presentation/RecordItemViewBuilder.h"
#include "presentation/RecordTimeText.h"
#include "presentation/ResultTexts.h"
#include "presentation/ValueTexts.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/ListRecords.h"
#include "report/ReportItemLines.h"
#include "report/ReportPageParts.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

namespace {

// The findings a report names for the bits of the ECG analysis byte, bit 0 first.
const char *const findingTexts[] = {
    QT_TRANSLATE_NOOP("ReportHelper", "Fast heart rate, tachycardia"),
    QT_TRANSLATE_NOOP("ReportHelper", "Slow heart rate, bradycardia"),
    QT_TRANSLATE_NOOP("ReportHelper", "QRS interval is too wide"),
    QT_TRANSLATE_NOOP("ReportHelper", "ST segment elevation"),
    QT_TRANSLATE_NOOP("ReportHelper", "ST segment depression"),
    QT_TRANSLATE_NOOP("ReportHelper", "Irregular heartbeat"),
    QT_TRANSLATE_NOOP("ReportHelper", "Suspected Premature Beat(PVC)"),
};
// Named by the translation sources for the monitors that report them; no stored code selects
// them yet.
[[maybe_unused]] const char *const otherFindingTexts[] = {
    QT_TRANSLATE_NOOP("ReportHelper", "Suspected Heartbeat Pause"),
    QT_TRANSLATE_NOOP("ReportHelper", "Suspected Atrial Fibrillation (AF)"),
    QT_TRANSLATE_NOOP("ReportHelper", "QTc interval prolongation"),
    QT_TRANSLATE_NOOP("ReportHelper", "QTc interval is too short"),
};

// Collects the texts for bits 0 to 6 in bit order and ignores higher bits. Code 0x21 (bits 0 and
// 5) gives tachycardia, then irregular heartbeat; code 0 gives an empty list.
QStringList findings(int code)
{
    QStringList texts;
    for (int bit = 0; bit < 7; ++bit) {
        if (code & (1 << bit))
            texts << ReportHelper::tr(findingTexts[bit]);
    }
    return texts;
}

} // namespace

// Margins are in millimetres. Fonts and pens are built here at the default 5 px/mm, so a painter
// whose scale is never set still has them.
ReportHelper::ReportHelper(QObject *parent) : BasePaintHelper(parent)
{
    margins.left = 17.5;
    margins.right = 17.5;
    margins.top = 7.5;
    margins.bottom = 7.5;
    updateMetrics();
}

// Whole seconds are rounded down, then strips are rounded up: a leftover part of a second adds no
// strip, but a leftover part of a strip does.
int ReportHelper::stripCountFor(int sampleCount)
{
    const int seconds = sampleCount / SampleRate;
    return (seconds + StripSeconds - 1) / StripSeconds;
}

// Page 0 holds five strips and each later page six, so the later pages are the strips beyond five
// divided by six and rounded up. 5 strips give 1 page, 6 give 2, 11 give 2 and 12 give 3.
int ReportHelper::pageCountFor(int sampleCount)
{
    const int count = stripCountFor(sampleCount);
    return count < 6 ? 1 : 1 + (count - 5 + 5) / 6;
}

// pageCount() is valid only after this call. The RD70 check on the serial number sets how many
// sample units make a millivolt, which scales every strip.
bool ReportHelper::setRecord(const ReportRecord &record)
{
    report = record;
    unitsPerMillivolt = DevFilter::isRD70(record.serialNumber) ? EcgWaveform::Rd70UnitsPerMillivolt
                                                               : EcgWaveform::HandheldUnitsPerMillivolt;
    strips = stripCountFor(record.view.samples.size());
    pages = pageCountFor(record.view.samples.size());
    return true;
}

// setPixelsPerMillimetre calls this again, so every size follows the current scale; at 5 px/mm the
// 7 mm title is 35 px.
void ReportHelper::updateMetrics()
{
    using Parts = ReportPageParts;
    titleFont = Parts::font(mm(7), true);
    subtitleFont = Parts::font(mm(5), true);
    labelFont = Parts::font(mm(3.2), true);
    textFont = Parts::font(mm(3.2), false);
    smallGridPen = Parts::pen(QColor(255, 192, 203), mm(0.13));
    largeGridPen = Parts::pen(QColor(255, 122, 122), mm(0.13));
    secondPen = Parts::pen(QColor(255, 0, 0), mm(0.13));
    wavePen = Parts::pen(Qt::black, mm(0.2));
    wavePen.setJoinStyle(Qt::RoundJoin);
    borderPen = Parts::pen(Qt::black, mm(0.3));
    textPen = Parts::pen(Qt::black, mm(0.2));
}

// Millimetres of grid per millivolt. It sets the strip height of 4 mV and the calibration pulse.
double ReportHelper::gridMillimetresPerMillivolt() const
{
    return report.checkType == CheckType::MultiTest ? 8.5 : 10.0;
}

// The height in millimetres of the block under the header. Other types get 0, and paintInformation
// then draws nothing.
double ReportHelper::informationHeight() const
{
    switch (report.checkType) {
    case CheckType::Ecg:
    case CheckType::DailyCheck:
    case CheckType::TravixDailyCheck:
        return 53;
    case CheckType::SpotCheck:
        return 58;
    case CheckType::MultiTest:
        return 80;
    default:
        return 0;
    }
}

void ReportHelper::paintPage(const QRectF &page, int index)
{
    // A missing painter or an out-of-range index paints nothing. save and restore stop pen, font
    // and render hints from carrying over into the caller's next page.
    if (!painter || index < 0 || index >= pages)
        return;
    painter->save();
    if (index == 0)
        paintFirstPage(page);
    else
        paintContinuationPage(page, index);
    painter->restore();
}

QRectF ReportHelper::paintFrame(const QRectF &page)
{
    // The page is filled white, because the JPG canvas has a coloured background, and the header
    // takes the top 10 mm of the content.
    painter->fillRect(page, Qt::white);
    const QRectF content = margins.contentRect(page);
    paintHeader(QRectF(content.left(), content.top(), content.width(), mm(10)));
    return content;
}

void ReportHelper::paintFirstPage(const QRectF &page)
{
    const QRectF content = paintFrame(page);
    // The block sits under the 10 mm header. The grid starts 9 mm below it, which leaves room for
    // the one-second bar drawn above the grid.
    const QRectF block(content.left(), content.top() + mm(10), content.width(), mm(informationHeight()));
    paintInformation(block);
    const double stripHeight = 4 * gridMillimetresPerMillivolt();
    const QRectF grid(content.left(), block.bottom() + mm(9), content.width(), mm(5 * stripHeight));
    paintGrid(grid, 5);
    paintCalibration(grid);
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < 5; ++row)
        paintStrip(grid, row, row * SamplesPerStrip);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The signature lines go only on the last page, which is this page when the report has a
    // single page.
    if (pages == 1)
        paintFooter(content, grid.bottom());
    paintPageFoot(content, 0);
}

void ReportHelper::paintContinuationPage(const QRectF &page, int index)
{
    const QRectF content = paintFrame(page);
    const double stripHeight = 4 * gridMillimetresPerMillivolt();
    const QRectF grid(content.left(), content.top() + mm(10 + 9), content.width(), mm(6 * stripHeight));
    paintGrid(grid, 6);
    paintCalibration(grid);
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (int row = 0; row < 6; ++row) {
        // The numbering continues after the five strips of page 0 and the six of each page in
        // between. Row 0 of page 1 is strip 5, and row 0 of page 2 is strip 11; rows past the
        // recording's end stay empty.
        const int first = ((6 * index - 1) * StripSeconds + StripSeconds * row) * SampleRate;
        if (first >= report.view.samples.size())
            break;
        paintStrip(grid, row, first);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (index == pages - 1)
        paintFooter(content, grid.bottom());
    paintPageFoot(content, index);
}

void ReportHelper::paintHeader(const QRectF &band)
{
    painter->setPen(textPen);
    ReportPageParts::paintHeader(painter, band, report, titleFont, pxPerMm);
}

QString ReportHelper::leadPicture() const
{
    // Ecg way codes 1–4 have their own lead pictures and 5 a separate one, and any other code has
    // none. Daily Check has a picture only for the Vanta model with mode 1–6.
    switch (report.checkType) {
    case CheckType::Ecg: {
        const int way = report.record.as<EcgRecord>().way;
        if (way >= 1 && way <= 4)
            return QStringLiteral(":/lead%1").arg(way);
        return way == 5 ? QStringLiteral(":/leadLumo") : QString();
    }
    case CheckType::DailyCheck: {
        const int lead = report.view.header.mode;
        return report.modelCode == DevFilter::VantaModelCode && lead >= 1 && lead <= 6
                   ? QStringLiteral(":/exlead%1").arg(lead)
                   : QString();
    }
    case CheckType::MultiTest: {
        const int way = report.record.as<MultiTestRecord>().ecg_way;
        return way >= 1 && way <= 4 ? QStringLiteral(":/lead%1").arg(way) : QString();
    }
    default:
        return QString();
    }
}

QString ReportHelper::resultText() const
{
    const RecordItemView &view = report.view;
    // A multi-test record's results are those of its measurements, as its list item shows them.
    if (report.checkType == CheckType::MultiTest)
        return view.resultText().isEmpty() ? ValueTexts::placeholder() : view.resultText();
    // For RD70 the list item's text is used as it stands, or Invalid ECG when it is empty.
    if (DevFilter::isRD70(report.serialNumber))
        return view.resultText().isEmpty() ? tr("Invalid ECG") : view.resultText();
    const int code = view.header.result;
    // Travix joins its findings with semicolons, so a code with none of bits 0–6 set gives an
    // empty result.
    if (report.checkType == CheckType::TravixDailyCheck) {
        if (code == 0)
            return tr("Regular electrocardiogram(ECG)");
        if (code == 255)
            return ResultTexts::ecgAnalysisTexts(255, 1).join(QString());
        return findings(code).join(QStringLiteral("; "));
    }
    // A model-53 Daily Check holds a pulse-result code, not analysis bits: the list item's text.
    if (report.checkType == CheckType::DailyCheck && report.modelCode == DevFilter::VantaModelCode) {
        const QString pulse = ResultTexts::dailyCheckResult(code, report.modelCode);
        return pulse.isEmpty() ? tr("Invalid ECG") : pulse;
    }
    // Codes 0 and 255 have fixed analysis texts. Any other code lists its findings, and a code
    // with none of bits 0–6 set, such as 0x80, reads Invalid ECG.
    if (code == 0 || code == 255)
        return ResultTexts::ecgAnalysisTexts(code, 1).join(QString());
    const QStringList texts = findings(code);
    return texts.isEmpty() ? tr("Invalid ECG") : texts.join(QStringLiteral(", "));
}

QVector<ReportHelper::Line> ReportHelper::informationLines() const
{
    const ReportUser &user = report.user;
    const RecordItemView &view = report.view;
    const EcgDetailHeader &h = view.header;
    // The report's language sets how the birthday and the measuring time are written.
    const QLocale::Language language = report.settings.language;
    // Blank where no patient data was entered: the printout leaves room to write it in.
    const auto blank = [](const QString &text) { return text == ValueTexts::placeholder() ? QString() : text; };
    const QString birthday = blank(RecordItemViewBuilder::birthdayText(user, language));
    const QString time = RecordTimeText::text(report.record.time, language);
    const QString gender = blank(RecordItemViewBuilder::genderText(user));
    // When ST has no value the line shows --mV rather than the plain placeholder.
    const QString st = ValueTexts::st(h.st);
    // An RD70 recording has no detail header: it measures neither bandwidth, QRS, QT nor ST.
    const bool rd70 = DevFilter::isRD70(report.serialNumber);
    const QString none = ValueTexts::placeholder();
    QVector<Line> lines;
    switch (report.checkType) {
    case CheckType::Ecg:
        // RD70 recordings show the placeholder for the measurements they lack and take the heart
        // rate from the list item instead of the detail header. Bandwidth uses only bit 0 of the
        // filter byte.
        lines = {{tr("Name:"), user.name},
                 {tr("Gender:"), gender},
                 {tr("Date of Birth:"), birthday},
                 {tr("Remarks: "), user.remarks, true},
                 {tr("Measuring Time:"), time},
                 {tr("Bandwidth:"), rd70 ? none : ResultTexts::bandwidthText(h.filter & 1)},
                 {tr("HR:"), ValueTexts::heartRate(rd70 ? view.heartRate : h.heartRate)},
                 {tr("QRS:"), rd70 ? none : ValueTexts::qrs(h.qrs)},
                 {tr("QT/QTc:"), rd70 ? none : ValueTexts::qtQtc(h.qt, h.qtc)},
                 {tr("ST:"), rd70         ? none
                             : st == none ? QStringLiteral("--mV")
                                          : st}};
        break;
    case CheckType::DailyCheck:
        lines = {{tr("Name:"), user.name},         {tr("Gender:"), gender},
                 {tr("Date of Birth:"), birthday}, {tr("Remarks: "), user.remarks, true},
                 {tr("Measuring Time:"), time},    {tr("Bandwidth:"), ResultTexts::bandwidthText(h.filter & 1)}};
        break;
    case CheckType::SpotCheck:
        lines = {{tr("Paitent ID:"), user.medicalId},
                 {tr("Name:"), user.name},
                 {tr("Gender:"), gender},
                 {tr("Remarks: "), user.remarks, true},
                 {tr("Measuring Time:"), time},
                 {tr("ECG Bandwidth:"), ResultTexts::bandwidthText(h.filter & 1)}};
        break;
    case CheckType::TravixDailyCheck:
        lines = {{tr("Name:"), user.name},
                 {tr("Gender:"), gender},
                 {tr("Date of Birth:"), birthday},
                 {tr("Remarks: "), user.remarks, true},
                 {tr("Measuring Time:"), time}};
        break;
    case CheckType::MultiTest: {
        const MultiTestRecord rec = report.record.as<MultiTestRecord>();
        const MultiTestDataDecorator values(rec, report.settings.celsius);
        // Weight is stored in tenths of a kilogram, so 655 prints as 65.5kg; a height or weight of
        // zero prints the placeholder.
        lines = {{tr("Name:"), user.name},
                 {tr("Gender:"), gender},
                 {tr("Birthday:"), birthday},
                 {tr("Height:"), user.height ? QStringLiteral("%1cm").arg(user.height) : ValueTexts::placeholder()},
                 {tr("Weight:"), user.weight ? QString::number(user.weight / 10.0, 'f', 1) + QStringLiteral("kg")
                                             : ValueTexts::placeholder()},
                 {tr("TestTime:"), time},
                 {tr("ECG:"), values.ecgHeartRate()},
                 {tr("FingerPulse:"), values.pulseRate()},
                 {tr("Oxi:"), values.spo2()},
                 {tr("QRS:"), values.qrs()},
                 {tr("QT/QTc:"), values.qtQtc()},
                 {tr("SYS/DIA:"), values.bloodPressure()},
                 {tr("Glucose:"), values.glucose()},
                 {tr("Temperature:"), values.temperature()},
                 {tr("Note:"), QString::fromLatin1(rec.note).trimmed()}};
        break;
    }
    default:
        break;
    }
    // Extra lines from the list item for this check type follow the fixed ones for every type and
    // never wrap.
    for (const ReportItemLines::Line &line : ReportItemLines::lines(report.checkType, view))
        lines.append({line.label, line.value});
    return lines;
}

void ReportHelper::paintInformation(const QRectF &block)
{
    // A zero-height block is the case of a type with no information block.
    if (block.height() <= 0)
        return;
    QVector<Line> lines;
    QVector<Line> wrapping;
    // Wrapping lines, such as the remarks, are laid out on their own across both columns below the
    // two-column block.
    for (const Line &line : informationLines())
        (line.wraps ? wrapping : lines).append(line);
    // Two columns of label and value; the lead picture at the right.
    const int perColumn = (lines.size() + 1) / 2;
    const double rowHeight = mm(5.5);
    // Two columns of 70 mm: labels of at least 28 mm, as wide as the widest label needs, and
    // beside them room for "11:49 PM Mar 3, 2024".
    const double column = block.width() * 0.40;
    // The label column fits every label that may be drawn, Result, ECG and Doctor included, so all
    // the values start at one x.
    QStringList labels{tr("Result:"), tr("ECG:"), tr("Doctor:")};
    for (const QVector<Line> *group : {&lines, &wrapping}) {
        for (const Line &line : *group)
            labels << line.label;
    }
    const double labelWidth = ReportPageParts::labelColumnWidth(painter, labelFont, labels, mm(28), mm(2));
    double y = block.top() + mm(3);
    for (int i = 0; i < lines.size(); ++i) {
        const int col = i / perColumn;
        const double top = y + (i % perColumn) * rowHeight;
        const double left = block.left() + col * column;
        painter->setFont(labelFont);
        painter->drawText(QRectF(left, top, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, lines[i].label);
        ReportPageParts::drawFitted(painter, QRectF(left + labelWidth, top, column - labelWidth - mm(2), rowHeight),
                                    Qt::AlignLeft | Qt::AlignVCenter, lines[i].value, textFont);
    }
    // The result under the two columns, a row or two as it needs; the remarks across both columns
    // above it, in the room it leaves.
    QString result = resultText();
    // A Daily Check whose second result is not the wave entry adds that result after a semicolon.
    if (report.checkType == CheckType::DailyCheck && report.view.results.size() > 1 &&
        report.view.results.at(1).key != QLatin1String("wave"))
        result += QStringLiteral("; ") + report.view.results.at(1).text;
    // A cut recording: the strips show the samples there are, and the report says so.
    if (report.view.waveIncomplete)
        result += QStringLiteral("; ") + report.view.results.constLast().text;
    const int resultFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF resultBox(0, 0, 2 * column - labelWidth, 2 * rowHeight);
    painter->setFont(textFont);
    // Multi-test reserves no room here because its result is laid out on its own further down.
    const double resultRoom = report.checkType == CheckType::MultiTest
                                  ? 0.0
                                  : qMax(rowHeight, painter->boundingRect(resultBox, resultFlags, result).height());
    double resultTop = y + perColumn * rowHeight + mm(1);
    for (const Line &line : qAsConst(wrapping)) {
        // Each wrapping line fills the space down to 1 mm above the block's bottom, less the
        // result's room capped at two rows, and gets at least one row. For a 53 mm block with six
        // lines the remarks start 20.5 mm down, and a one-row result leaves them 53 − 1 − 5.5 −
        // 20.5 = 26 mm.
        const double height = qMax(rowHeight, block.bottom() - mm(1) - qMin(resultRoom, 2 * rowHeight) - resultTop);
        painter->setFont(labelFont);
        painter->drawText(QRectF(block.left(), resultTop, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          line.label);
        // The first line's middle on the label's: the text starts a little below the top.
        painter->setFont(textFont);
        const double inset = qMax(0.0, (rowHeight - painter->fontMetrics().height()) / 2);
        ReportPageParts::drawWrapped(
            painter,
            QRectF(block.left() + labelWidth, resultTop + inset, 2 * column - labelWidth - mm(2), height - inset),
            line.value, textFont);
        // resultTop moves down by the height used, so the result follows below the remarks.
        resultTop += height;
    }
    if (report.checkType != CheckType::MultiTest) {
        painter->setFont(labelFont);
        // Travix Daily Check labels its result ECG: and the other types Result:. The text wraps at
        // word breaks inside a box two rows tall.
        const QString label = report.checkType == CheckType::TravixDailyCheck ? tr("ECG:") : tr("Result:");
        painter->drawText(QRectF(block.left(), resultTop, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignTop, label);
        painter->setFont(textFont);
        painter->drawText(resultBox.translated(block.left() + labelWidth, resultTop), resultFlags, result);
    }
    if (report.checkType == CheckType::MultiTest) {
        painter->setFont(labelFont);
        // Multi-test wraps its result from resultTop down to 1 mm above a last row of Doctor and
        // Date labels at the block's bottom, with the physician's name after Doctor.
        const double footTop = block.bottom() - rowHeight - mm(1);
        painter->drawText(QRectF(block.left(), resultTop, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          tr("Result:"));
        painter->setFont(textFont);
        const double inset = qMax(0.0, (rowHeight - painter->fontMetrics().height()) / 2);
        ReportPageParts::drawWrapped(painter,
                                     QRectF(block.left() + labelWidth, resultTop + inset,
                                            2 * column - labelWidth - mm(2),
                                            qMax(rowHeight, footTop - mm(1) - resultTop - inset)),
                                     result, textFont);
        painter->setFont(labelFont);
        painter->drawText(QRectF(block.left(), footTop, labelWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          tr("Doctor:"));
        painter->drawText(QRectF(block.left() + column, footTop, labelWidth, rowHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, tr("Date:"));
        painter->setFont(textFont);
        painter->drawText(QRectF(block.left() + labelWidth, footTop, column - labelWidth, rowHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, report.user.physician);
    }
    // The picture takes the width the two columns leave: for a 175 mm block, 175 − 140 − 4 = 31
    // mm.
    ReportPageParts::drawPicture(painter, leadPicture(),
                                 QRectF(block.left() + 2 * column + mm(4), block.top() + mm(3),
                                        block.width() - 2 * column - mm(4), block.height() - mm(8)));
    painter->setPen(borderPen);
    // A border line closes the block, and the text pen is set again for later drawing.
    painter->drawLine(QPointF(block.left(), block.bottom()), QPointF(block.right(), block.bottom()));
    painter->setPen(textPen);
}

void ReportHelper::paintGrid(const QRectF &grid, int stripRows)
{
    const double g = gridMillimetresPerMillivolt();
    // With 4 mV per strip at 0.1 mV per line, five strips give 200 spaces and so 201 lines.
    const int rows = stripRows * 2 * 20; // 2 mV a half-strip, 0.1 mV a line
    const auto horizontal = [&](int i) {
        const double y = grid.top() + mm(i * g / 10.0);
        painter->drawLine(QPointF(grid.left(), y), QPointF(grid.right(), y));
    };
    const auto vertical = [&](int k) {
        const double x = grid.left() + k * grid.width() / 175.0;
        painter->drawLine(QPointF(x, grid.top()), QPointF(x, grid.bottom()));
    };
    // Small lines are drawn first, then the second lines, then the larger ones, so the heavier
    // pens lie on top; the small pass skips multiples of 5.
    painter->setPen(smallGridPen);
    for (int i = 0; i <= rows; ++i) {
        if (i % 5 != 0)
            horizontal(i);
    }
    for (int k = 0; k <= 175; ++k) {
        if (k % 5 != 0)
            vertical(k);
    }
    painter->setPen(secondPen);
    for (int k = 0; k <= 175; k += 25)
        vertical(k);
    painter->setPen(largeGridPen);
    for (int i = 0; i <= rows; i += 5)
        horizontal(i);
    // Multiples of 25, including 0 and 175, are second lines that are already drawn, so this pass
    // skips them.
    for (int k = 5; k < 175; k += 5) {
        if (k % 25 != 0)
            vertical(k);
    }
}

void ReportHelper::paintCalibration(const QRectF &grid)
{
    const double g = gridMillimetresPerMillivolt();
    QPen calibration = ReportPageParts::pen(Qt::black, mm(0.16));
    painter->setPen(calibration);
    // A 1 mV pulse of 0.2 s in the margin beside the first strip.
    const double baseline = grid.top() + mm(2 * g);
    // x0 is 8 mm left of the grid, inside the 17.5 mm left margin. The pulse is flat for 1.5 mm,
    // rises g mm (1 mV) for 5 mm, then drops and runs flat for 1.5 mm to the grid's edge.
    const double x0 = grid.left() - mm(8);
    const QPointF pulse[] = {{x0, baseline},
                             {x0 + mm(1.5), baseline},
                             {x0 + mm(1.5), baseline - mm(g)},
                             {x0 + mm(6.5), baseline - mm(g)},
                             {x0 + mm(6.5), baseline},
                             {x0 + mm(8), baseline}};
    painter->drawPolyline(pulse, 6);
    painter->setFont(textFont);
    painter->drawText(QRectF(x0 - mm(2), baseline - mm(g) - mm(5), mm(12), mm(4.5)), Qt::AlignCenter,
                      QStringLiteral("1mV"));
    // One second, 25 mm, above the grid.
    const double y = grid.top() - mm(2);
    // With the 175 mm content width a grid column is 1 mm, so this 25 mm bar spans exactly the
    // distance between two second lines.
    painter->drawLine(QPointF(grid.left(), y), QPointF(grid.left() + mm(25), y));
    painter->drawLine(QPointF(grid.left(), y - mm(1)), QPointF(grid.left(), y + mm(1)));
    painter->drawLine(QPointF(grid.left() + mm(25), y - mm(1)), QPointF(grid.left() + mm(25), y + mm(1)));
    painter->drawText(QRectF(grid.left() + mm(26), y - mm(3), mm(10), mm(5)), Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral("1s"));
    // The border is drawn last, over the ends of the grid lines.
    painter->setPen(borderPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(grid);
}

void ReportHelper::paintStrip(const QRectF &grid, int row, int firstSample)
{
    const QVector<qint16> &samples = report.view.samples;
    if (firstSample >= samples.size())
        return;
    const double g = gridMillimetresPerMillivolt();
    // Each strip is 4g mm tall with its baseline in the middle, so ±2 mV fit inside it. At g = 10
    // and 5 px/mm, one millivolt lies 50 px above the baseline.
    const double stripTop = grid.top() + row * mm(4 * g);
    const double baseline = stripTop + mm(2 * g);
    const double gain = mm(g) / unitsPerMillivolt;
    const int count = qMin(SamplesPerStrip, int(samples.size()) - firstSample);
    painter->setPen(wavePen);
    QPolygonF line;
    line.reserve(count + 1);
    // The curve starts at the grid's left edge on the baseline. A break clears the line, so later
    // pieces begin at their first valid sample.
    line << QPointF(grid.left(), baseline);
    for (int i = 0; i < count; ++i) {
        const int sample = samples.at(firstSample + i);
        // Out-of-range values are no signal: the curve breaks off there, with neither a spike
        // nor a made-up line across.
        if (sample < -30000 || sample > 30000) {
            if (line.size() > 1)
                painter->drawPolyline(line);
            line.clear();
            continue;
        }
        // Samples are spread by SamplesPerStrip across the full width, so a short last strip stops
        // before the right edge.
        const double x = grid.left() + i * grid.width() / SamplesPerStrip;
        // The value is clamped to the whole grid, not to the strip, so a large swing can cross
        // into the strips next to it.
        const double y = qBound(grid.top(), baseline - sample * gain, grid.bottom());
        line << QPointF(x, y);
    }
    if (line.size() > 1)
        painter->drawPolyline(line);
}

void ReportHelper::paintFooter(const QRectF &content, double gridBottom)
{
    painter->setPen(textPen);
    // At the foot of the page, or just under a grid that reaches it (the Spot Check page).
    const double top = qMax(content.bottom() - mm(6), gridBottom + mm(0.5));
    ReportPageParts::paintSignature(painter, content.left(), top, content.width(), labelFont, pxPerMm);
}

void ReportHelper::paintPageFoot(const QRectF &content, int index)
{
    painter->setPen(textPen);
    painter->setFont(textFont);
    // In the bottom margin, below the grid and the signature lines: neither moves.
    const QRectF line(content.left(), content.bottom() + mm(1.5), content.width(), mm(4.5));
    ReportPageParts::paintEcgFoot(painter, line, scaleText(), QStringLiteral("%1/%2").arg(index + 1).arg(pages),
                                  monitorText());
}

QString ReportHelper::scaleText() const
{
    // Passes the 25 mm per second of the grid and its millimetres per millivolt, together with the
    // lead.
    return ReportPageParts::ecgScaleText(25, gridMillimetresPerMillivolt(), leadText());
}

QString ReportHelper::monitorText() const
{
    return ReportPageParts::monitorText(report.modelCode, report.serialNumber, report.branchCode);
}

QString ReportHelper::leadText() const
{
    // Multi-test takes the lead from its ECG way code, and the other types take it from the list
    // item's lead field. Either falls back to the placeholder.
    if (report.checkType == CheckType::MultiTest) {
        const ResultTexts::Lead lead = ResultTexts::ecgRecorderLead(report.record.as<MultiTestRecord>().ecg_way);
        return lead.known ? lead.lead : ValueTexts::placeholder();
    }
    const QString lead = report.view.value(ItemField::Lead);
    return lead.isEmpty() ? ValueTexts::placeholder() : lead;
}
