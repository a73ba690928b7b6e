#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/ReviewInterface.h"

#include <QWidget>

namespace Ui {
class DailyWidget;
}

// The list item of a Daily Check record: the user, ECG figures from the detail file, SpO2, lead, results and thumbnail.
class DailyWidget : public QWidget, public CheckItemBase, public ReviewInterface
{
    Q_OBJECT
public:
    explicit DailyWidget(QWidget *parent = nullptr);
    ~DailyWidget() override;

    int checkType() const override { return CheckType::DailyCheck; }
    void load() override { showRecord(); }
    bool hasWave() const override { return view().hasWave; }
    const EcgDetailHeader &waveHeader() const override { return view().header; }
    const qint16 *waveSamples() const override { return view().samples.constData(); }
    int waveSampleCount() const override { return view().samples.size(); }

private:
    Ui::DailyWidget *ui;
};
