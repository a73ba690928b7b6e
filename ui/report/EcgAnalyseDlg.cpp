/*
 * Shows an ECG strip on a paper-style grid in a resizable dialog, with two rulers, A and B, whose
 * time and voltage differences appear in read-outs below the grid. Scrolling, geometry and ruler
 * state all live in the EcgRulerModel member rulers. The dialog passes it the wave rectangle and
 * the mouse, wheel and scroll bar input, and after any change that moves a ruler it refreshes the
 * read-outs and repaints. setData() must come first: it sizes the scroll bar from the model and
 * decides whether the search buttons show. The bottom controls are placed by hand, because their
 * widths follow their translated text.
 */
#include "ui/report/EcgAnalyseDlg.h"

#include "ui/StyleSheet.h"

#include "ui_EcgAnalyseDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWheelEvent>

namespace {
// Between the last button and the first read-out when the width is short.
constexpr int ReadOutGap = 16;
} // namespace

// The three grid pens go from light to strong for small, fifth and major lines; the two pixmaps
// are the handles of rulers A and B.
EcgAnalyseDlg::EcgAnalyseDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::EcgAnalyseDlg), smallPen(QColor(255, 192, 203), 1.0),
      fifthPen(QColor(255, 122, 122), 1.0), majorPen(QColor(255, 0, 0), 1.0), handleA(QStringLiteral(":/rollerBlue")),
      handleB(QStringLiteral(":/rollerGreen"))
{
    ui->setupUi(this);
    // Drops the help and minimise buttons and adds maximise.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinimizeButtonHint) |
                   Qt::WindowMaximizeButtonHint);
    // Its full size where the screen holds it; on a smaller screen the grid scales down to fit
    // and the controls below it keep to the edges.
    setMaximumSize(1741, 610);
    setMinimumSize(600, 300);
    // The dialog opens at its maximum size and can shrink to 600 by 300.
    resize(1741, 610);
    setStyleSheet(StyleSheet::load(QStringLiteral(":/res/qss/analyse.qss")));
    connect(ui->scrollBar, &QScrollBar::valueChanged, this, &EcgAnalyseDlg::onScrollBarValueChanged);
}

EcgAnalyseDlg::~EcgAnalyseDlg()
{
    delete ui;
}

void EcgAnalyseDlg::setData(int heartRate, const QVector<qint16> &samples, double unitsPerMillivolt)
{
    rulers.setData(heartRate, samples, unitsPerMillivolt);
    // The maximum and minimum search buttons show only when the model can search the data just
    // given; the rulers start shown.
    ui->btnMax->setVisible(rulers.canSearch());
    ui->btnMin->setVisible(rulers.canSearch());
    showRulers = true;
    ui->lblRuler->setText(tr("Hide Ruler"));
    // The caption was just set to "Hide Ruler", so the row is laid out again for its width.
    placeRulerControls();
    ui->scrollBar->setRange(0, rulers.scrollMaximum());
    ui->scrollBar->setSingleStep(1);
    ui->scrollBar->setPageStep(EcgRulerModel::WindowBoxes); // the handle shows the window's share
    // QScrollBar emits valueChanged only on a change, so this reaches rulers.setScroll() only when
    // the bar was somewhere else.
    ui->scrollBar->setValue(0);
    updateDifferences();
    update();
}

void EcgAnalyseDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    // The bar runs from x 40 to one pixel short of the right edge, 56 pixels above the bottom; at
    // a width of 1741 it is 1700 wide.
    ui->scrollBar->setGeometry(40, h - 56, w - 41, ui->scrollBar->height());
    placeRulerControls();
    // The read-outs keep their distance from the right edge, as at the full width of 1741. Where
    // that would put them over the buttons (a narrow screen) they follow the buttons instead,
    // each text as wide as its longest value.
    const struct
    {
        QWidget *part;
        int fromRight;
        int fromBottom;
        const char *longest; // null: an icon
    } readOuts[] = {{ui->labelTimeIcon, 1741 - 1330, 30, nullptr},
                    {ui->labelTimeDiff, 1741 - 1360, 32, ": 9999ms"},
                    {ui->labelEcgIcon, 1741 - 1520, 30, nullptr},
                    {ui->labelEcgDiff, 1741 - 1550, 32, ": -99.99mV"}};
    // x becomes the first free column to the right of the last visible control plus the gap.
    // Hidden search buttons are skipped.
    int x = 0;
    for (const QWidget *button : {static_cast<QWidget *>(ui->btnRuler), static_cast<QWidget *>(ui->lblRuler),
                                  static_cast<QWidget *>(ui->btnMax), static_cast<QWidget *>(ui->btnMin)}) {
        if (!button->isHidden())
            x = qMax(x, button->geometry().right() + 1 + ReadOutGap);
    }
    // Only the first read-out decides. It sits 411 from the right edge, so with x at 417 the
    // read-outs follow the buttons once the width is below 828.
    const bool follow = w - readOuts[0].fromRight < x;
    for (const auto &readOut : readOuts) {
        if (!follow) {
            readOut.part->move(w - readOut.fromRight, h - readOut.fromBottom);
            continue;
        }
        // Text read-outs become as wide as their longest sample text plus 4; icons keep their own
        // size.
        if (readOut.longest)
            readOut.part->resize(readOut.part->fontMetrics().horizontalAdvance(QLatin1String(readOut.longest)) + 4,
                                 readOut.part->height());
        readOut.part->move(x, h - readOut.fromBottom);
        // A gap of 16 follows a text and a gap of 6 follows an icon, so each icon stays close to
        // its value.
        x += readOut.part->width() + (readOut.longest ? ReadOutGap : 6);
    }
}

// The ruler's switch, its caption and the search buttons in a row from the bottom left, each at
// least as wide as designed (110) and as wide as its text needs: a translation may be longer.
void EcgAnalyseDlg::placeRulerControls()
{
    const int y = height() - 32;
    // The switch keeps its designed x and only moves down with the height.
    ui->btnRuler->move(ui->btnRuler->x(), y);
    const struct
    {
        QWidget *part;
        int gapAfter;
    } row[] = {{ui->lblRuler, 16}, {ui->btnMax, 10}, {ui->btnMin, 0}};
    int x = ui->btnRuler->x() + ui->btnRuler->width() + 6;
    for (const auto &entry : row) {
        // Example: a caption with a size hint of 140 gets 140, one of 80 gets 110. Hidden buttons
        // are placed too, so they appear in place when shown.
        entry.part->setGeometry(x, y, qMax(110, entry.part->sizeHint().width()), entry.part->height());
        x += entry.part->width() + entry.gapAfter;
    }
}

void EcgAnalyseDlg::updateDifferences()
{
    ui->labelTimeDiff->setText(rulers.timeDifferenceText());
    ui->labelEcgDiff->setText(rulers.voltageDifferenceText());
}

void EcgAnalyseDlg::onScrollBarValueChanged(int value)
{
    rulers.setScroll(value);
    update();
}

void EcgAnalyseDlg::on_btnRuler_clicked()
{
    // The caption changes width with its text, so the row is placed again before anything is
    // shown.
    showRulers = !showRulers;
    ui->lblRuler->setText(showRulers ? tr("Hide Ruler") : tr("Show Ruler"));
    placeRulerControls();
    for (QWidget *part : {static_cast<QWidget *>(ui->labelTimeIcon), static_cast<QWidget *>(ui->labelTimeDiff),
                          static_cast<QWidget *>(ui->labelEcgIcon), static_cast<QWidget *>(ui->labelEcgDiff)})
        part->setVisible(showRulers);
    // The search buttons need the rulers shown and data the model can search.
    ui->btnMax->setVisible(showRulers && rulers.canSearch());
    ui->btnMin->setVisible(showRulers && rulers.canSearch());
    update();
}

void EcgAnalyseDlg::on_btnMax_clicked()
{
    // Nothing is redrawn unless the model reports that a ruler moved.
    if (rulers.moveToMaximum()) {
        updateDifferences();
        update();
    }
}

void EcgAnalyseDlg::on_btnMin_clicked()
{
    if (rulers.moveToMinimum()) {
        updateDifferences();
        update();
    }
}

void EcgAnalyseDlg::mousePressEvent(QMouseEvent *event)
{
    // Only a left press while the rulers are shown is offered to the model; a press it does not
    // take goes on to the dialog.
    if (event->button() == Qt::LeftButton && showRulers && rulers.press(event->localPos(), waveRect())) {
        updateDifferences();
        update();
        return;
    }
    QDialog::mousePressEvent(event);
}

void EcgAnalyseDlg::mouseMoveEvent(QMouseEvent *event)
{
    // The model decides whether this move drags a ruler; only then do the read-outs and picture
    // change.
    if (rulers.drag(event->localPos(), waveRect())) {
        updateDifferences();
        update();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void EcgAnalyseDlg::mouseReleaseEvent(QMouseEvent *event)
{
    // A left release ends any drag in the model; the base class still sees every release.
    if (event->button() == Qt::LeftButton)
        rulers.release();
    QDialog::mouseReleaseEvent(event);
}

void EcgAnalyseDlg::wheelEvent(QWheelEvent *event)
{
    // Going through the bar keeps the value within its range, and its valueChanged updates the
    // model and repaints.
    ui->scrollBar->setValue(rulers.scrollAfterWheel(event->angleDelta().y()));
    event->accept();
}

const QPen &EcgAnalyseDlg::gridPen(EcgRulerModel::GridLine line) const
{
    // Any line kind other than major and fifth takes the small pen.
    switch (line) {
    case EcgRulerModel::MajorLine:
        return majorPen;
    case EcgRulerModel::FifthLine:
        return fifthPen;
    default:
        return smallPen;
    }
}

void EcgAnalyseDlg::paintGrid(QPainter &painter, const QRectF &wave) const
{
    for (int i = 0; i < EcgRulerModel::HorizontalLines; ++i) {
        const double y = rulers.horizontalLineY(i, wave);
        painter.setPen(gridPen(EcgRulerModel::horizontalLine(i)));
        // Lines stop one pixel inside the frame on each side.
        painter.drawLine(QPointF(wave.left() + 1, y), QPointF(wave.right() - 1, y));
    }
    for (int k = 0; k < EcgRulerModel::WindowBoxes; ++k) {
        const double x = rulers.verticalLineX(k, wave);
        painter.setPen(gridPen(rulers.verticalLine(k)));
        painter.drawLine(QPointF(x, wave.top() + 1), QPointF(x, wave.bottom() - 1));
    }
    // Corner ticks close the frame where the grid lines stop short of it.
    constexpr double Tick = 5;
    painter.setPen(majorPen);
    for (const QPointF &corner : {wave.topLeft(), wave.topRight(), wave.bottomLeft(), wave.bottomRight()}) {
        // Each tick points inward. The left corners tick right, the top corners tick down, and the
        // right and bottom corners tick the other way.
        const double dx = corner.x() == wave.left() ? Tick : -Tick;
        const double dy = corner.y() == wave.top() ? Tick : -Tick;
        painter.drawLine(corner, corner + QPointF(dx, 0));
        painter.drawLine(corner, corner + QPointF(0, dy));
    }
}

void EcgAnalyseDlg::paintLabels(QPainter &painter, const QRectF &wave) const
{
    painter.setPen(Qt::black);
    constexpr double Width = 36;
    constexpr double Height = 16;
    // A 36 by 16 box sits 2 pixels left of the wave and is centred on its top line; moved down
    // half the height, it labels the middle line.
    const QRectF top(wave.left() - Width - 2, wave.top() - Height / 2, Width, Height);
    painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, EcgRulerModel::voltageLabel(2));
    painter.drawText(top.translated(0, wave.height() / 2), Qt::AlignRight | Qt::AlignVCenter,
                     EcgRulerModel::voltageLabel(0));
    for (const EcgRulerModel::Label &label : rulers.timeLabels(wave))
        painter.drawText(QRectF(label.x - Width / 2, wave.bottom() + 2, Width, Height), Qt::AlignCenter, label.text);
}

void EcgAnalyseDlg::paintRuler(QPainter &painter, const QRectF &wave, EcgRulerModel::Ruler ruler) const
{
    // Ruler A is blue and ruler B is green, matching their handle pixmaps.
    const QColor colour = ruler == EcgRulerModel::RulerB ? QColor(0, 139, 0) : QColor(Qt::blue);
    painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double y = rulers.rulerY(ruler, wave);
    painter.drawLine(QPointF(wave.left(), y), QPointF(wave.right(), y));
    const QRectF handle = rulers.handleRect(ruler, wave);
    // With an empty handle rectangle only the horizontal line is drawn, without the time line or
    // handle.
    if (handle.isEmpty())
        return;
    const double x = rulers.xOf(rulers.rulerTime(ruler), wave);
    painter.drawLine(QPointF(x, wave.top()), QPointF(x, wave.bottom()));
    painter.drawPixmap(handle.toRect(), ruler == EcgRulerModel::RulerB ? handleB : handleA);
}

void EcgAnalyseDlg::paintEvent(QPaintEvent *)
{
    // The grid and labels are drawn before antialiasing is switched on, so only the curve and
    // rulers are smoothed.
    const QRectF wave = waveRect();
    QPainter painter(this);
    painter.fillRect(wave, Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    painter.setFont(font);
    paintGrid(painter, wave);
    paintLabels(painter, wave);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolyline(rulers.curve(wave));
    // The rulers are drawn last so they lie over the curve, and B lies over A.
    if (showRulers) {
        paintRuler(painter, wave, EcgRulerModel::RulerA);
        paintRuler(painter, wave, EcgRulerModel::RulerB);
    }
}
