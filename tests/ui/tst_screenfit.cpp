// Windows and dialogs keep to the screen they open on: the arithmetic of the fit, and dialogs
// shown on the offscreen platform's small screen (800 x 600).
#include "ui/ScreenFit.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

// Runs two data-driven checks: the pure arithmetic of ScreenFit::fitted, and real dialogs that the
// window system places on the offscreen screen.
class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before the other slots, so every dialog shown later in this
    // run is shown with ScreenFit installed.
    void initTestCase() { ScreenFit::install(); }
    void fitted_data();
    void fitted();
    void dialogsOpenInsideTheScreen_data();
    void dialogsOpenInsideTheScreen();
};

// Each row gives a frame, the available area and the expected result. A frame that fits is moved
// only as far as needed to lie inside the area, and a side longer than the area is cut to the
// area's length. For example, 1500,900 400x300 in 1600x1000 ends 300 too far right and 200 too
// low, so it becomes 1200,700. A width of 1741 becomes 1600 while the height of 610 stays.
void TestScreenFit::fitted_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1600, 1000);
    // 1600 x 1000 at a scale factor of 2 leaves 800 x 500 device-independent pixels, a panel
    // of 40 taken off the top.
    const QRect scaled(0, 20, 800, 480);
    QTest::newRow("fits: unchanged") << QRect(100, 100, 1140, 860) << screen << QRect(100, 100, 1140, 860);
    QTest::newRow("as large as the area") << QRect(0, 0, 1600, 1000) << screen << screen;
    QTest::newRow("measuring dialog, too wide") << QRect(0, 0, 1741, 610) << screen << QRect(0, 0, 1600, 610);
    // Both sides are larger than 800x480, so the result is exactly the area, whatever the origin.
    QTest::newRow("saved window at twice the scale") << QRect(0, 0, 2400, 1600) << scaled << scaled;
    QTest::newRow("report viewer at twice the scale") << QRect(200, 100, 1140, 860) << scaled << scaled;
    QTest::newRow("off the right and bottom") << QRect(1500, 900, 400, 300) << screen << QRect(1200, 700, 400, 300);
    // x -50 is moved to the area's left edge at 0, and y 0 is moved to its top at 20.
    QTest::newRow("above and left of the area") << QRect(-50, 0, 400, 300) << scaled << QRect(0, 20, 400, 300);
    // The area starts at x 1600, so the frame is moved right onto that screen while its y of 50
    // stays.
    QTest::newRow("on a second screen") << QRect(1500, 50, 400, 300) << QRect(1600, 0, 1280, 1024)
                                        << QRect(1600, 50, 400, 300);
}

void TestScreenFit::fitted()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenFit::fitted(frame, available), expected);
}

void TestScreenFit::dialogsOpenInsideTheScreen_data()
{
    // minimum is the smallest size of the stretching content above the button; an invalid QSize()
    // sets no minimum.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("minimum"); // of the content above the button
    // The point (-1, -1) means the dialog is not moved and is placed by the window system.
    const QPoint none(-1, -1);
    QTest::newRow("fits") << QSize(500, 400) << false << none << QSize();
    QTest::newRow("larger than the screen") << QSize(1140, 860) << false << none << QSize();
    QTest::newRow("a fixed size larger than the screen") << QSize(1741, 610) << true << none << QSize();
    QTest::newRow("placed off the screen") << QSize(300, 200) << false << QPoint(2000, 1500) << QSize();
    QTest::newRow("content wider than the screen") << QSize(1000, 400) << false << none << QSize(1000, 300);
    // The content is 700 tall, which exceeds the 600 height of the screen, while its width of 600
    // fits.
    QTest::newRow("content taller than the screen") << QSize(860, 716) << false << none << QSize(600, 700);
    QTest::newRow("content larger, fixed size") << QSize(1100, 760) << true << none << QSize(1000, 700);
}

void TestScreenFit::dialogsOpenInsideTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(bool, fixed);
    QFETCH(QPoint, pos);
    QFETCH(QSize, minimum);
    // The dialog lives on the stack; addWidget reparents the button and the content into it, so
    // they are deleted with it.
    QDialog dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *close = new QPushButton(QStringLiteral("Close"));
    auto *content = new QWidget;
    if (minimum.isValid())
        content->setMinimumSize(minimum);
    layout->addWidget(content, 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    if (fixed)
        dialog.setFixedSize(size);
    else
        dialog.resize(size);
    if (pos != QPoint(-1, -1))
        dialog.move(pos);
    dialog.show();
    // The test waits until the window is exposed, so frameGeometry and screen() reflect the final
    // placement.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY(available.contains(dialog.frameGeometry()));
    // A width or height that fits stays.
    if (size.width() <= available.width())
        QCOMPARE(dialog.width(), size.width());
    if (size.height() <= available.height())
        QCOMPARE(dialog.height(), size.height());
    // Content that cannot be made as small as the screen scrolls, at its own minimum; what fits
    // does not.
    QScrollArea *scroll = ScreenFit::scrollArea(&dialog);
    // QSize() reports -1 for both sides and is therefore never too large. A scroll area is
    // expected exactly when the content's minimum exceeds the available area in at least one
    // direction.
    const bool tooLarge = minimum.width() > available.width() || minimum.height() > available.height();
    QCOMPARE(bool(scroll), tooLarge);
    if (scroll) {
        // In this branch minimum is valid, so content must keep at least that size inside the
        // scroll area rather than being squeezed.
        QVERIFY(content->width() >= minimum.width() && content->height() >= minimum.height());
        // The Close button is scrolled into view with zero margins, so its global position below
        // is inside the viewport.
        scroll->ensureWidgetVisible(close, 0, 0);
    }
    // The button in the corner is on the screen, whole.
    QVERIFY(available.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
    // The button must be whole: it may not be squeezed below its hinted height to fit.
    QVERIFY(close->height() >= close->minimumSizeHint().height());
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
