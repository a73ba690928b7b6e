#pragma once

#include "db/StoredRecord.h"
#include "presentation/TrendSeries.h"

#include <QDialog>
#include <QVector>

#include <memory>

namespace Ui {
class TrendDialog;
}
namespace QtCharts {
class QChartView;
}

// The trends of a list of records (a device's, a user's, a patient's): a period chooser and one
// chart per quantity with its figures under it, the normal range shaded. A click on a point
// names its record (recordChosen); "Save as PDF..." writes the trend report of what is shown.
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

    // The period offered at index i of comboPeriod, ending now.
    TrendPeriod period() const;
    const QVector<TrendSeries> &shownSeries() const { return series; }
    QtCharts::QChartView *chartView(int index) const;

signals:
    void recordChosen(const QString &flowid, int checkType);

private:
    void rebuild();
    void choosePoint(int seriesIndex, const QPointF &value);
    void savePdf();

    std::unique_ptr<Ui::TrendDialog> ui;
    QVector<StoredRecord> records;
    Patient patient;
    QVector<TrendSeries> series;
    QVector<QtCharts::QChartView *> views;
};
