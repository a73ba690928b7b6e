/*
 * Declares the Multi Test list item, which adds ReviewInterface to the item base and answers every
 * wave query from the view that the base holds for the record.
 */
#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/ReviewInterface.h"

#include <QWidget>

namespace Ui {
class MultiTestWidget;
}

// The list item of a Multi Test record: the values of its measurements and the ECG thumbnail.
class MultiTestWidget : public QWidget, public CheckItemBase, public ReviewInterface
{
    Q_OBJECT
public:
    explicit MultiTestWidget(QWidget *parent = nullptr);
    ~MultiTestWidget() override;

    int checkType() const override { return CheckType::MultiTest; }
    void load() override { showRecord(); }
    bool hasWave() const override { return view().hasWave; }
    const EcgDetailHeader &waveHeader() const override { return view().header; }
    // The pointer and the count come from the same samples vector of view(), so they agree; the
    // pointer stays valid only while that view is unchanged.
    const qint16 *waveSamples() const override { return view().samples.constData(); }
    int waveSampleCount() const override { return view().samples.size(); }
    QRect thumbnailRect() const override;

private:
    Ui::MultiTestWidget *ui;
};
