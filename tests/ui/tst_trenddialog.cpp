// The trend dialog offscreen: a chart per quantity with its figures, the period chooser, a click
// on a point naming its record.
#include "records/ListRecords.h"
#include "ui/report/TrendDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtCharts/QChartView>
#include <QtCharts/QScatterSeries>
#include <QtTest>

using namespace QtCharts;

namespace {

StoredRecord cuff(const QDateTime &time, int sys, int dia, const QString &flowid)
{
    NibpRecord rec;
    rec.time = DeviceDateTime::fromDateTime(time);
    rec.sys = qint16(sys);
    rec.dia = qint8(dia);
    rec.pr = 70;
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

QTEST_MAIN(TestTrendDialog)
#include "tst_trenddialog.moc"
