/*
 * Declares a record list item that is a QWidget, a CheckItemBase and a ReviewInterface at once.
 * Its review answers all come from the item's view().
 */
#pragma once

#include "records/CheckType.h"
#include "ui/records/CheckItemBase.h"
#include "ui/records/ReviewInterface.h"

#include <QWidget>

namespace Ui {
class BodyCheckWidget;
}

// The list item of a ZoravAdure record: measuring mode, figures, result and thumbnail.
class BodyCheckWidget : public QWidget, public CheckItemBase, public ReviewInterface
{
    Q_OBJECT
public:
    explicit BodyCheckWidget(QWidget *parent = nullptr);
    ~BodyCheckWidget() override;

    // The check type this widget stands for in the item table.
    int checkType() const override { return CheckType::TravixDailyCheck; }
    void load() override { showRecord(); }
    // The wave header and samples are handed out by reference and by pointer into view(), so they
    // last only as long as that view does.
    bool hasWave() const override { return view().hasWave; }
    const EcgDetailHeader &waveHeader() const override { return view().header; }
    const qint16 *waveSamples() const override { return view().samples.constData(); }
    int waveSampleCount() const override { return view().samples.size(); }

private:
    Ui::BodyCheckWidget *ui;
};
