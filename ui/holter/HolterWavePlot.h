#pragma once

#include <QVector>
#include <QWidget>

// Rows of Holter ECG on screen: the detail dialog's minute (6 rows of 10 s on the grid) and the
// view-all page (15 rows of a minute). Only places what HolterWaveDrawing draws.
class HolterWavePlot : public QWidget
{
    Q_OBJECT
public:
    explicit HolterWavePlot(QWidget *parent = nullptr);

    // samples: the recording's (not copied; the shared report keeps them).
    void show(const QVector<qint16> *samples, qint64 first, int rows, int perRow, bool grid);
    // The plot's rectangle inside the widget (the rulers convert positions against it).
    QRect plotRect() const { return rect().adjusted(0, 0, -1, -1); }
    // The ruler's lines: x positions of the vertical ones, y of the horizontal ones; empty hides.
    void setRulers(const QVector<int> &xs, const QVector<int> &ys);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QVector<qint16> *wave = nullptr;
    qint64 first = 0;
    int rows = 0;
    int perRow = 0;
    bool withGrid = false;
    QVector<int> rulerX;
    QVector<int> rulerY;
};
