/*
 * Shows a list of records as trend charts for a chosen period. rebuild() turns the copied records
 * into series with TrendBuilder::buildAll for period(), then refills the chart panel with one
 * chart view and one figures label per series. Clicks on dots, or on the line of a long series,
 * reach choosePoint, which keeps the nearest point and emits recordChosen. While the reading flag
 * is set, rebuild() only shows a waiting line, and setRecords() clears the flag. Print and PDF
 * both render a TrendReportHelper filled by reportContent() from the series shown.
 */
#include "ui/report/TrendDialog.h"

#include "report/ReportDocument.h"
#include "report/TrendChart.h"
#include "ui/DialogSeam.h"
#include "ui/report/ReportPrinter.h"
#include "ui_TrendDialog.h"

#include <QDateTime>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace {

// A series with more values than this gets no dots, and its line takes the clicks instead: 400
// values get dots, 401 do not.
constexpr int DotsUpTo = 400;

// Holds an untranslated label, which tr() translates when the combo is filled.
struct PeriodEntry
{
    TrendPeriod::Span span;
    const char *text;
};

// The combo's index is an index into this array in period(), so the order here is the order in the
// combo. The last entry is the one selected at start.
const PeriodEntry Periods[] = {
    {TrendPeriod::Span::Week, QT_TRANSLATE_NOOP("TrendDialog", "Last week")},
    {TrendPeriod::Span::Month, QT_TRANSLATE_NOOP("TrendDialog", "Last month")},
    {TrendPeriod::Span::ThreeMonths, QT_TRANSLATE_NOOP("TrendDialog", "Last 3 months")},
    {TrendPeriod::Span::Year, QT_TRANSLATE_NOOP("TrendDialog", "Last year")},
    {TrendPeriod::Span::All, QT_TRANSLATE_NOOP("TrendDialog", "All")},
};

// The band under both limits (blood pressure) or between them (glucose), across the time axis.
QAreaSeries *normalBand(const TrendSeries &series, const TrendChart &geometry, qreal fromMs, qreal toMs)
{
    auto *upper = new QLineSeries;
    auto *lower = new QLineSeries;
    // For blood pressure the band's bottom is the chart's lowest value, so the band fills
    // everything under the high limit. Other quantities run from normal.low to normal.high.
    const double low = series.quantity == TrendQuantity::BloodPressure ? geometry.valueLow() : series.normal.low;
    upper->append(fromMs, series.normal.high);
    upper->append(toMs, series.normal.high);
    lower->append(fromMs, low);
    lower->append(toMs, low);
    auto *band = new QAreaSeries(upper, lower);
    // The area does not own its edges.
    upper->setParent(band);
    lower->setParent(band);
    band->setColor(TrendChart::NormalShade);
    band->setBorderColor(TrendChart::NormalShade);
    band->setName(TrendDialog::tr("Normal range"));
    return band;
}

} // namespace

// Fills and selects the period before any signal is connected, so setup does not start extra
// rebuilds. The charts are then built once at the end.
TrendDialog::TrendDialog(const QVector<StoredRecord> &list, const Patient &who, QWidget *parent)
    : QDialog(parent), ui(new Ui::TrendDialog), records(list), patient(who)
{
    ui->setupUi(this);
    ui->labelPatient->setText(patient.lines.join(QStringLiteral("   ")));
    for (const PeriodEntry &entry : Periods)
        ui->comboPeriod->addItem(tr(entry.text));
    // Selects the last entry, "All".
    ui->comboPeriod->setCurrentIndex(ui->comboPeriod->count() - 1);
    ui->dateFrom->setEnabled(false);
    ui->dateTo->setEnabled(false);
    // Runs before the toggled handler exists, so the date fields already hold the period's days
    // when checkDates is first checked.
    showPeriodDays();
    connect(ui->comboPeriod, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        showPeriodDays();
        rebuild();
    });
    // The days take over from the period while checked, starting from the period's days.
    connect(ui->checkDates, &QCheckBox::toggled, this, [this](bool on) {
        ui->comboPeriod->setEnabled(!on);
        ui->dateFrom->setEnabled(on);
        ui->dateTo->setEnabled(on);
        rebuild();
    });
    // A date change rebuilds only while checkDates is checked. showPeriodDays() blocks these
    // signals while it writes both dates.
    for (QDateEdit *edit : {ui->dateFrom, ui->dateTo}) {
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (ui->checkDates->isChecked())
                rebuild();
        });
    }
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnPdf, &QPushButton::clicked, this, &TrendDialog::savePdf);
    connect(ui->btnPrint, &QPushButton::clicked, this, &TrendDialog::print);
    rebuild();
}

TrendDialog::~TrendDialog() = default;

// Clears the series as well as the views, so shownSeries() is empty and choosePoint() ignores
// clicks. The buttons are disabled so nothing empty is printed. Calling it again replaces the
// waiting line, so only one is ever shown.
void TrendDialog::showReading()
{
    reading = true;
    clearCharts();
    series.clear();
    ui->btnPdf->setEnabled(false);
    ui->btnPrint->setEnabled(false);
    // This local label hides the member flag of the same name, which was already set above.
    auto *reading = new QLabel(tr("Reading the records..."));
    reading->setObjectName(QStringLiteral("labelReading"));
    reading->setAlignment(Qt::AlignCenter);
    ui->chartsPanel->layout()->addWidget(reading);
}

// Refreshes the date fields before rebuilding, because an open-ended period starts from the oldest
// record's day.
void TrendDialog::setRecords(const QVector<StoredRecord> &list)
{
    records = list;
    reading = false;
    showPeriodDays();
    rebuild();
}

// Returns the first record matching both keys. The pointer points into records and is valid only
// until setRecords() replaces them.
const StoredRecord *TrendDialog::recordOf(const QString &flowid, int checkType) const
{
    for (const StoredRecord &record : records) {
        if (record.flowid == flowid && record.checkType == checkType)
            return &record;
    }
    return nullptr;
}

// A period with no start takes the oldest valid record day. With no such day, both fields show the
// last day. A period with no end ends today.
void TrendDialog::showPeriodDays()
{
    const TrendPeriod shown = period();
    QDate first = shown.from.date();
    // All time: from the oldest record's day.
    if (!first.isValid()) {
        for (const StoredRecord &record : records) {
            const QDate day = record.time.toDateTime().date();
            if (day.isValid() && (!first.isValid() || day < first))
                first = day;
        }
    }
    const QDate last = shown.to.isValid() ? shown.to.date() : QDate::currentDate();
    // Both dates are written under blockers, so a checked checkDates does not rebuild once for
    // each field with half a range.
    const QSignalBlocker quietFrom(ui->dateFrom);
    const QSignalBlocker quietTo(ui->dateTo);
    ui->dateFrom->setDate(first.isValid() ? first : last);
    ui->dateTo->setDate(last);
}

void TrendDialog::noteNoReport()
{
    ui->labelChosen->setText(tr("Record of %1: it has no report to open").arg(chosenTime));
}

TrendPeriod TrendDialog::period() const
{
    if (ui->checkDates->isChecked())
        return TrendPeriod::days(ui->dateFrom->date(), ui->dateTo->date());
    // Clamps the index, so -1 from an empty combo reads entry 0. The period ends at the current
    // time, so two calls can differ.
    const int index = qBound(0, ui->comboPeriod->currentIndex(), int(std::size(Periods)) - 1);
    return TrendPeriod::last(Periods[index].span, QDateTime::currentDateTime());
}

QChartView *TrendDialog::chartView(int index) const
{
    return index >= 0 && index < views.size() ? views[index] : nullptr;
}

// Deletes every widget in the panel. Each QChartView owns its chart, so the chart and its series
// go too. Clearing views keeps chartView() from returning deleted pointers.
void TrendDialog::clearCharts()
{
    QLayout *layout = ui->chartsPanel->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    views.clear();
}

void TrendDialog::rebuild()
{
    // A period chosen while the records are read waits for them.
    if (reading) {
        showReading();
        return;
    }
    clearCharts();
    QLayout *layout = ui->chartsPanel->layout();
    // The click handlers capture indexes into this vector, which is rebuilt here together with the
    // charts.
    series = TrendBuilder::buildAll(records, period());
    ui->btnPdf->setEnabled(!series.isEmpty());
    ui->btnPrint->setEnabled(!series.isEmpty());
    if (series.isEmpty()) {
        auto *none = new QLabel(tr("No readings in this period"));
        none->setObjectName(QStringLiteral("labelNoReadings"));
        none->setAlignment(Qt::AlignCenter);
        layout->addWidget(none);
        return;
    }
    for (int i = 0; i < series.size(); ++i) {
        const TrendSeries &one = series[i];
        // Built on a unit rectangle, because only its axis and low value are used, not a drawing
        // size.
        const TrendChart geometry(one, QRectF(0, 0, 1, 1));
        auto *chart = new QChart;
        chart->setTitle(TrendBuilder::title(one.quantity) + QStringLiteral(" (") + TrendBuilder::unit(one.quantity) +
                        QLatin1Char(')'));
        chart->legend()->hide();
        // The same time span as the report's chart: the first point to the last, a day around one.
        const QDateTime first = one.points.first().time;
        const QDateTime last = one.points.last().time;
        const bool span = last > first;
        // With one point at 10:00, or all points at one time, the axis runs from 22:00 the day
        // before to 22:00 that day.
        const qreal fromMs = (span ? first : first.addSecs(-12 * 3600)).toMSecsSinceEpoch();
        const qreal toMs = (span ? last : first.addSecs(12 * 3600)).toMSecsSinceEpoch();
        if (one.normal.known)
            chart->addSeries(normalBand(one, geometry, fromMs, toMs));
        const bool bp = one.quantity == TrendQuantity::BloodPressure;
        // Blood pressure draws two lines, value then second. Other quantities draw value only.
        for (int side = 0; side < (bp ? 2 : 1); ++side) {
            const QColor colour = side == 0 ? TrendChart::FirstColour : TrendChart::SecondColour;
            auto *line = new QLineSeries;
            // The line is a lighter shade so the dots of the same colour stand out on it.
            line->setColor(colour.lighter(140));
            QVector<QPointF> values;
            values.reserve(one.points.size());
            for (const TrendPoint &point : one.points)
                values.append(QPointF(point.time.toMSecsSinceEpoch(), side == 0 ? point.value : point.second));
            line->replace(values);
            chart->addSeries(line);
            // Hundreds of dots would hide the line and cost more than the rest of the chart: a
            // long series is clicked on its line, the nearest point taken.
            if (values.size() > DotsUpTo) {
                connect(line, &QLineSeries::clicked, this, [this, i](const QPointF &at) { choosePoint(i, at); });
                continue;
            }
            auto *dots = new QScatterSeries;
            dots->setColor(colour);
            dots->setBorderColor(colour);
            dots->setMarkerSize(7);
            dots->replace(values);
            chart->addSeries(dots);
            connect(dots, &QScatterSeries::clicked, this, [this, i](const QPointF &at) { choosePoint(i, at); });
        }
        auto *timeAxis = new QDateTimeAxis;
        timeAxis->setFormat(QStringLiteral("yyyy-MM-dd"));
        timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(qint64(fromMs)),
                           QDateTime::fromMSecsSinceEpoch(qint64(toMs)));
        // A label on each step, as on the report's chart.
        const TrendAxis &axis = geometry.axis();
        auto *valueAxis = new QValueAxis;
        valueAxis->setRange(axis.low(), axis.high());
        // Ticks at both ends of every step: 4 steps give 5 ticks.
        valueAxis->setTickCount(axis.steps() + 1);
        // With 1 decimal the format is "%.1f".
        valueAxis->setLabelFormat(QStringLiteral("%.%1f").arg(axis.decimals()));
        chart->addAxis(timeAxis, Qt::AlignBottom);
        chart->addAxis(valueAxis, Qt::AlignLeft);
        // Every series, the normal band included, shares the same two axes.
        for (QAbstractSeries *s : chart->series()) {
            s->attachAxis(timeAxis);
            s->attachAxis(valueAxis);
        }
        auto *view = new QChartView(chart);
        view->setObjectName(QStringLiteral("chart_%1").arg(TrendBuilder::key(one.quantity)));
        view->setRenderHint(QPainter::Antialiasing);
        view->setMinimumHeight(300);
        layout->addWidget(view);
        views.append(view);
        auto *figures = new QLabel(TrendBuilder::figureLines(one).join(QStringLiteral("   ")));
        figures->setObjectName(QStringLiteral("figures_%1").arg(TrendBuilder::key(one.quantity)));
        figures->setWordWrap(true);
        layout->addWidget(figures);
    }
}

// Time dominates: a 1 ms difference outweighs any value gap under 1e6. Clicking at y=100 with a
// point 1 ms away at 150 and one 2 ms away at 100 scores 1e6+50 against 2e6, so the nearer time
// wins. A tie keeps the earlier point.
void TrendDialog::choosePoint(int seriesIndex, const QPointF &at)
{
    if (seriesIndex < 0 || seriesIndex >= series.size())
        return;
    // The point nearest the click in time; of points at one moment, the one whose value is nearest.
    const TrendPoint *best = nullptr;
    double bestDistance = 0;
    for (const TrendPoint &point : series[seriesIndex].points) {
        const double dt = qAbs(point.time.toMSecsSinceEpoch() - at.x());
        // For blood pressure this is the gap to the nearer of the two lines.
        const double dv = std::min(qAbs(point.value - at.y()), qAbs(point.second - at.y()));
        const double distance = dt * 1e6 + dv;
        if (!best || distance < bestDistance) {
            best = &point;
            bestDistance = distance;
        }
    }
    if (!best)
        return;
    // Kept so that noteNoReport() can name the same record later.
    chosenTime = best->time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ui->labelChosen->setText(tr("Record of %1").arg(chosenTime));
    emit recordChosen(best->flowid, best->checkType);
}

TrendReportHelper::Content TrendDialog::reportContent() const
{
    // Days chosen are named as days; a period by its name.
    const QString shown = ui->checkDates->isChecked() ? period().text() : ui->comboPeriod->currentText();
    return {series, patient.lines, shown, patient.serialNumber, patient.branchCode, patient.languageCode};
}

void TrendDialog::print()
{
    // The pages live on the stack until printPages returns.
    TrendReportHelper pages;
    pages.setContent(reportContent());
    ReportPrinter::printPages(this, {&pages});
}

void TrendDialog::savePdf()
{
    // The suggested name is the serial number followed by the translated suffix.
    const QString path = DialogSeam::saveFileName(this, tr("Save as PDF"), patient.serialNumber + tr("_Trends.pdf"),
                                                  tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    TrendReportHelper pages;
    pages.setContent(reportContent());
    const Outcome outcome = ReportDocument::writePdf({&pages}, path, tr("Trends"));
    if (!outcome.ok())
        DialogSeam::failure(this, tr("Trends"), tr("%1 could not be written").arg(path), outcome.text());
}
