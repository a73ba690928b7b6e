// The trend dialog offscreen: a chart per quantity with its figures, the period chooser and the
// days chosen, a click on a point naming its record, the report printed, the value axis' labels.
#include "records/ListRecords.h"
#include "ui/DialogSeam.h"
#include "ui/report/TrendDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

using namespace QtCharts;

namespace {

StoredRecord cuff(const QDateTime &time, int sys, int dia, const QString &flowid, int pr = 70)
{
    NibpRecord rec;
    rec.time = DeviceDateTime::fromDateTime(time);
    rec.sys = qint16(sys);
    rec.dia = qint8(dia);
    rec.pr = qint8(pr);
    StoredRecord record;
    record.checkType = CheckType::Nibp;
    record.flowid = flowid;
    record.time = rec.time;
    record.bytes = records::toBytes(rec);
    return record;
}

} // namespace

class TestTrendDialog : public QObject
{
    Q_OBJECT
private slots:
    void chartsFollowThePeriod();
    void clickNamesTheRecord();
    void daysChosen();
    void printGoesThroughThePrintDialog();
    void steadyValuesGetSeveralLabels();
    void recordsComeAfterReading();
};

// Readings 2 days and 40 days ago: "Last week" keeps one, "All" both; the cuffs give a pressure
// and a pulse chart.
void TestTrendDialog::chartsFollowThePeriod()
{
    const QDateTime now = QDateTime::currentDateTime();
    TrendDialog dialog({cuff(now.addDays(-2), 150, 95, "A"), cuff(now.addDays(-40), 120, 80, "B")},
                       {{"Device: T1"}, "T1", QString(), 1});
    dialog.show();
    auto *period = dialog.findChild<QComboBox *>("comboPeriod");
    QVERIFY(period);
    QCOMPARE(period->count(), 5);
    QCOMPARE(dialog.shownSeries().size(), 2);
    QVERIFY(dialog.findChild<QChartView *>("chart_bp"));
    QVERIFY(dialog.findChild<QChartView *>("chart_pulse"));
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("Readings: 2"));
    period->setCurrentIndex(0); // last week
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("Readings: 1"));
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("140/90 mmHg: 100%"));
    // Nothing in the period: a line says so, and there is nothing to save.
    TrendDialog empty({cuff(now.addYears(-3), 120, 80, "C")}, {{}, "T1", QString(), 1});
    empty.findChild<QComboBox *>("comboPeriod")->setCurrentIndex(3);
    QVERIFY(empty.findChild<QLabel *>("labelNoReadings"));
    QVERIFY(!empty.findChild<QPushButton *>("btnPdf")->isEnabled());
}

void TestTrendDialog::clickNamesTheRecord()
{
    const QDateTime day(QDate(2024, 6, 1), QTime(9, 0));
    TrendDialog dialog({cuff(day, 150, 95, "A"), cuff(day.addDays(1), 120, 80, "B")}, {{}, "T1", QString(), 1});
    QSignalSpy chosen(&dialog, &TrendDialog::recordChosen);
    QChartView *view = dialog.chartView(0);
    QVERIFY(view);
    QScatterSeries *diastolic = nullptr;
    for (QAbstractSeries *series : view->chart()->series()) {
        if (auto *dots = qobject_cast<QScatterSeries *>(series))
            diastolic = dots; // the last: the diastolic dots
    }
    QVERIFY(diastolic);
    emit diastolic->clicked(QPointF(day.addDays(1).toMSecsSinceEpoch(), 80));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toString(), QString("B"));
    QCOMPARE(chosen.first().at(1).toInt(), int(CheckType::Nibp));
}

// Readings on June 1, 10 and 20: the days 5 to 20 keep two, the period chooser is off meanwhile;
// unchecked, the period ("All") holds again.
void TestTrendDialog::daysChosen()
{
    const QDate june(2024, 6, 1);
    TrendDialog dialog({cuff(QDateTime(june, QTime(9, 0)), 150, 95, "A"),
                        cuff(QDateTime(june.addDays(9), QTime(9, 0)), 130, 85, "B"),
                        cuff(QDateTime(june.addDays(19), QTime(23, 30)), 120, 80, "C")},
                       {{}, "T1", QString(), 1});
    auto *days = dialog.findChild<QCheckBox *>("checkDates");
    auto *from = dialog.findChild<QDateEdit *>("dateFrom");
    auto *to = dialog.findChild<QDateEdit *>("dateTo");
    QVERIFY(days && from && to);
    // "All" shows its days: from the oldest reading to today.
    QCOMPARE(from->date(), june);
    QCOMPARE(to->date(), QDate::currentDate());
    days->setChecked(true);
    QVERIFY(!dialog.findChild<QComboBox *>("comboPeriod")->isEnabled());
    from->setDate(june.addDays(4));
    to->setDate(june.addDays(19)); // the whole last day: its 23:30 reading too
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("Readings: 2"));
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("Highest: 130 / 85 mmHg"));
    to->setDate(june.addDays(18));
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("Readings: 1"));
    days->setChecked(false);
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("Readings: 3"));
}

// "Print..." asks for a printer through the print dialog; the report comes out a page per chart.
void TestTrendDialog::printGoesThroughThePrintDialog()
{
    QTemporaryDir dir;
    const QDateTime day(QDate(2024, 6, 1), QTime(9, 0));
    TrendDialog dialog({cuff(day, 150, 95, "A"), cuff(day.addDays(1), 120, 80, "B")},
                       {{"Device: T1"}, "T1", QString(), 1});
    dialog.show();
    auto *print = dialog.findChild<QPushButton *>("btnPrint");
    QVERIFY(print);
    QVERIFY(print->isEnabled());
    DialogSeam::reset();
    const QString printed = dir.filePath("printed.pdf");
    DialogSeam::answerNextPrint(printed);
    QTest::mouseClick(print, Qt::LeftButton);
    QFile file(printed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
    // Nothing in the period: nothing to print.
    TrendDialog empty({cuff(day.addYears(-3), 120, 80, "C")}, {{}, "T1", QString(), 1});
    empty.findChild<QComboBox *>("comboPeriod")->setCurrentIndex(3);
    QVERIFY(!empty.findChild<QPushButton *>("btnPrint")->isEnabled());
}

// A steady pulse of 70 reads on five labels, 50 to 90, not on two (70 and 80); 70 and 72 (within
// 70..80) on 60 to 100.
void TestTrendDialog::steadyValuesGetSeveralLabels()
{
    const QDateTime day(QDate(2024, 6, 1), QTime(9, 0));
    const struct
    {
        int second;
        double low;
        double high;
    } cases[] = {{70, 50, 90}, {72, 60, 100}};
    for (const auto &one : cases) {
        TrendDialog dialog({cuff(day, 120, 80, "A", 70), cuff(day.addDays(1), 121, 80, "B", one.second)},
                           {{}, "T1", QString(), 1});
        QChartView *pulse = dialog.findChild<QChartView *>("chart_pulse");
        QVERIFY(pulse);
        const auto axes = pulse->chart()->axes(Qt::Vertical);
        QCOMPARE(axes.size(), 1);
        auto *values = qobject_cast<QValueAxis *>(axes.first());
        QVERIFY(values);
        QCOMPARE(values->tickCount(), 5);
        QCOMPARE(values->min(), one.low);
        QCOMPARE(values->max(), one.high);
    }
}

// Opened before the records are read: it says so, also after a period is chosen meanwhile, and
// has nothing to put out; the records shown when they come.
void TestTrendDialog::recordsComeAfterReading()
{
    TrendDialog dialog({}, {{}, "T1", QString(), 1});
    dialog.showReading();
    dialog.findChild<QComboBox *>("comboPeriod")->setCurrentIndex(1);
    QVERIFY(dialog.findChild<QLabel *>("labelReading"));
    QVERIFY(!dialog.findChild<QLabel *>("labelNoReadings"));
    QVERIFY(!dialog.findChild<QPushButton *>("btnPrint")->isEnabled());
    dialog.setRecords({cuff(QDateTime::currentDateTime().addDays(-3), 150, 95, "A")});
    QVERIFY(!dialog.findChild<QLabel *>("labelReading"));
    QVERIFY(dialog.findChild<QLabel *>("figures_bp")->text().contains("Readings: 1"));
    QVERIFY(dialog.findChild<QPushButton *>("btnPrint")->isEnabled());
}

QTEST_MAIN(TestTrendDialog)
#include "tst_trenddialog.moc"
