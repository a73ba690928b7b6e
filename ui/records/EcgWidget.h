#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/ReviewInterface.h"

#include <QWidget>

namespace Ui {
class EcgWidget;
}

// The list item of an ECG Recorder record (a handheld recording or an RD70 one): figures, lead, result and thumbnail.
class EcgWidget : public QWidget, public CheckItemBase, public ReviewInterface
{
    Q_OBJECT
public:
    explicit EcgWidget(QWidget *parent = nullptr);
    ~EcgWidget() override;

    int checkType() const override { return CheckType::Ecg; }
    void load() override { showRecord(); }
    bool hasWave() const override { return view().hasWave; }
    const EcgDetailHeader &waveHeader() const override { return view().header; }
    const qint16 *waveSamples() const override { return view().samples.constData(); }
    int waveSampleCount() const override { return view().samples.size(); }

private:
    Ui::EcgWidget *ui;
};
