#pragma once

#include "db/StoredRecord.h"
#include "presentation/TrendSeries.h"
#include "report/TrendReportHelper.h"

#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class TrendDialog;
}
namespace QtCharts {
class QChartView;
}

// The trends of a list of records (a device's, a user's, a patient's): a period chooser (or a
// range of days) and one chart per quantity with its figures under it, the normal range shaded.
// A click on a point names its record (recordChosen); "Print..." and "Save as PDF..." put out
// the trend report of what is shown.
class TrendDialog : public QDialog
{
    Q_OBJECT
public:
    struct Patient
    {
        QStringList lines; // the patient block, as the report prints it
        QString serialNumber;
        QString branchCode;
        int languageCode = 1;
    };

    TrendDialog(const QVector<StoredRecord> &records, const Patient &patient, QWidget *parent = nullptr);
    ~TrendDialog() override;

    // Records still being read: a line says so until setRecords() brings them.
    void showReading();
    void setRecords(const QVector<StoredRecord> &records);
    // The record of a point, nullptr when it is not among the records.
    const StoredRecord *recordOf(const QString &flowid, int checkType) const;

    // The point chosen last names a record without a report: the dialog says so.
    void noteNoReport();

    // The days chosen (From ... to ...), or else the period of comboPeriod ending now.
    TrendPeriod period() const;
    const QVector<TrendSeries> &shownSeries() const { return series; }
    QtCharts::QChartView *chartView(int index) const;

signals:
    void recordChosen(const QString &flowid, int checkType);

private:
    void rebuild();
    void choosePoint(int seriesIndex, const QPointF &value);
    // The days of the period chosen in comboPeriod shown in the date fields.
    void showPeriodDays();
    void clearCharts();
    TrendReportHelper::Content reportContent() const;
    void savePdf();
    void print();

    std::unique_ptr<Ui::TrendDialog> ui;
    QVector<StoredRecord> records;
    Patient patient;
    QVector<TrendSeries> series;
    QVector<QtCharts::QChartView *> views;
    QString chosenTime;   // of the point chosen last
    bool reading = false; // the records are still being read
};
