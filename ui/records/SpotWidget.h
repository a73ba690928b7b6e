#pragma once

#include "common/config/IOnConfigChanged.h"
#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/ReviewInterface.h"

#include <QWidget>

namespace Ui {
class SpotWidget;
}

// The list item of a Spot Check record: the patient, ECG, SpO2 and temperature with their results, and the thumbnail.
class SpotWidget : public QWidget, public CheckItemBase, public ReviewInterface, public IOnConfigChanged
{
    Q_OBJECT
public:
    explicit SpotWidget(QWidget *parent = nullptr);
    ~SpotWidget() override;

    int checkType() const override { return CheckType::SpotCheck; }
    void load() override { showRecord(); }
    bool hasWave() const override { return view().hasWave; }
    const EcgDetailHeader &waveHeader() const override { return view().header; }
    const qint16 *waveSamples() const override { return view().samples.constData(); }
    int waveSampleCount() const override { return view().samples.size(); }
    void onConfigChanged() override { load(); }

private:
    Ui::SpotWidget *ui;
};
