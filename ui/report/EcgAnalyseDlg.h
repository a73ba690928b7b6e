#pragma once

#include "report/EcgRulerModel.h"

#include <QDialog>
#include <QPen>
#include <QPixmap>

namespace Ui {
class EcgAnalyseDlg;
}

// Measures an ECG recording: a 7-second window on a millimetre grid (1 mV = 125 px), scrolled
// by the scroll bar or the wheel, with two rulers whose time and voltage differences are shown.
// EcgRulerModel computes every position; this dialog paints them and passes the mouse on.
class EcgAnalyseDlg : public QDialog
{
    Q_OBJECT
public:
    explicit EcgAnalyseDlg(QWidget *parent = nullptr);
    ~EcgAnalyseDlg() override;

    void setData(int heartRate, const QVector<qint16> &samples, double unitsPerMillivolt);
    const EcgRulerModel &model() const { return rulers; }
    // 1700 x 500 at the dialog's full size; smaller when the screen holds no more.
    QRectF waveRect() const { return QRectF(40, 30, width() - 41, height() - 110); }
    bool rulersShown() const { return showRulers; }

public slots:
    void onScrollBarValueChanged(int value);
    void on_btnRuler_clicked();
    void on_btnMax_clicked();
    void on_btnMin_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateDifferences();
    void placeRulerControls();
    void paintGrid(QPainter &painter, const QRectF &wave) const;
    void paintLabels(QPainter &painter, const QRectF &wave) const;
    void paintRuler(QPainter &painter, const QRectF &wave, EcgRulerModel::Ruler ruler) const;
    const QPen &gridPen(EcgRulerModel::GridLine line) const;

    Ui::EcgAnalyseDlg *ui;
    EcgRulerModel rulers;
    bool showRulers = true;
    QPen smallPen;
    QPen fifthPen;
    QPen majorPen;
    QPixmap handleA;
    QPixmap handleB;
};
