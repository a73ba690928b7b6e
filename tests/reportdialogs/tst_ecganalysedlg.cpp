// The measuring dialog as a user drives it: its size and controls after setData, the ruler
// toggle, a click that moves the active ruler, the wheel and the maximum button.
//
// KZ_SCREENSHOT_DIR=dir saves a picture of the dialog there (ecg-measure.png).
#include "res/ResourceInit.h"
#include "support/RecordFixture.h"
#include "ui/ScreenFit.h"
#include "ui/report/EcgAnalyseDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

class TestEcgAnalyseDlg : public QObject
{
    Q_OBJECT

    static QString text(const EcgAnalyseDlg &dialog, const char *label)
    {
        return dialog.findChild<QLabel *>(label)->text();
    }

private slots:
    void initTestCase() { initKzResources(); }
    void setDataLaysOutTheControls_data();
    void setDataLaysOutTheControls();
    void rulerToggle();
    void clickWheelAndMaximum();
    // Last: it fits every window to the screen from here on.
    void fitsASmallScreen();
};

void TestEcgAnalyseDlg::setDataLaysOutTheControls_data()
{
    QTest::addColumn<int>("heartRate");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("searchShown");
    QTest::addColumn<int>("scrollMaximum");
    QTest::newRow("30 s at 72/min") << 72 << 7500 << true << 600;
    QTest::newRow("no heart rate: no search buttons") << 0 << 7500 << false << 600;
    QTest::newRow("shorter than the window") << 60 << 1000 << true << 0;
}

void TestEcgAnalyseDlg::setDataLaysOutTheControls()
{
    QFETCH(int, heartRate);
    QFETCH(int, count);
    EcgAnalyseDlg dialog;
    dialog.setData(heartRate, RecordFixture::ecgSamples(count, 72), 779.9732209273494);
    dialog.show();
    QCOMPARE(dialog.size(), QSize(1741, 610));
    QTEST(dialog.findChild<QPushButton *>("btnMax")->isVisible(), "searchShown");
    QTEST(dialog.findChild<QPushButton *>("btnMin")->isVisible(), "searchShown");
    auto *bar = dialog.findChild<QScrollBar *>("scrollBar");
    QCOMPARE(bar->minimum(), 0);
    QTEST(bar->maximum(), "scrollMaximum");
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(text(dialog, "lblRuler"), QStringLiteral("Hide Ruler"));
    QCOMPARE(text(dialog, "labelTimeDiff"), QStringLiteral(": 600ms"));
}

void TestEcgAnalyseDlg::rulerToggle()
{
    EcgAnalyseDlg dialog;
    dialog.setData(72, RecordFixture::ecgSamples(7500), 779.9732209273494);
    dialog.show();
    auto *toggle = dialog.findChild<QPushButton *>("btnRuler");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(!dialog.rulersShown());
    QCOMPARE(text(dialog, "lblRuler"), QStringLiteral("Show Ruler"));
    for (const char *name : {"labelTimeDiff", "labelEcgDiff"})
        QVERIFY(!dialog.findChild<QLabel *>(name)->isVisible());
    QVERIFY(!dialog.findChild<QPushButton *>("btnMax")->isVisible());
    // Hidden rulers do not follow clicks.
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 850, 200));
    QCOMPARE(dialog.model().rulerTime(EcgRulerModel::RulerB), 1.0);

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(text(dialog, "lblRuler"), QStringLiteral("Hide Ruler"));
    QVERIFY(dialog.findChild<QLabel *>("labelEcgDiff")->isVisible());
    QVERIFY(dialog.findChild<QPushButton *>("btnMin")->isVisible());
}

void TestEcgAnalyseDlg::clickWheelAndMaximum()
{
    EcgAnalyseDlg dialog;
    const QVector<qint16> samples = RecordFixture::ecgSamples(7500, 60);
    dialog.setData(60, samples, 779.9732209273494);
    dialog.show();

    // A click in the wave at 3.5 s moves ruler B there.
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 850, 200));
    QCOMPARE(dialog.model().rulerTime(EcgRulerModel::RulerB), 3.5);
    QCOMPARE(text(dialog, "labelTimeDiff"), QStringLiteral(": 3100ms"));

    // The maximum of the beat after 3.5 s: the R wave, 70 samples into the beat at 60/min.
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnMax"), Qt::LeftButton);
    QCOMPARE(dialog.model().rulerTime(EcgRulerModel::RulerB), 4 + 70 / 250.0);
    QCOMPARE(dialog.model().rulerValue(EcgRulerModel::RulerB), int(samples[1070]));
    QCOMPARE(text(dialog, "labelEcgDiff"),
             QString::asprintf(": %.2fmV", std::abs(samples[100] - samples[1070]) / 779.9732209273494));

    // Two notches towards the user scroll on by two steps.
    auto *bar = dialog.findChild<QScrollBar *>("scrollBar");
    QWheelEvent wheel(QPointF(400, 200), dialog.mapToGlobal(QPoint(400, 200)), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&dialog, &wheel);
    QCOMPARE(bar->value(), 2);
    QCOMPARE(dialog.model().scroll(), 2);

    const QByteArray dir = qgetenv("KZ_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        bar->setValue(25);
        dialog.grab().save(QString::fromLocal8Bit(dir) + "/ecg-measure.png");
    }
}

// On a screen narrower than its 1741 pixels (offscreen: 800 x 600) the dialog opens inside the
// screen, its grid scaled down and its buttons and read-outs within it; a click on the grid
// still finds its time.
void TestEcgAnalyseDlg::fitsASmallScreen()
{
    ScreenFit::install();
    EcgAnalyseDlg dialog;
    dialog.setData(72, RecordFixture::ecgSamples(7500, 72), 779.9732209273494);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY(available.contains(dialog.frameGeometry()));
    QVERIFY(dialog.width() < 1741);
    for (const char *name : {"scrollBar", "btnRuler", "lblRuler", "btnMax", "btnMin", "labelTimeIcon", "labelTimeDiff",
                             "labelEcgIcon", "labelEcgDiff"}) {
        auto *part = dialog.findChild<QWidget *>(name);
        QVERIFY2(part && dialog.rect().contains(part->geometry()), name);
    }
    // The read-outs stay clear of the buttons.
    for (const char *button : {"btnRuler", "lblRuler", "btnMax", "btnMin"}) {
        for (const char *readOut : {"labelTimeIcon", "labelTimeDiff", "labelEcgIcon", "labelEcgDiff"}) {
            QVERIFY2(!dialog.findChild<QWidget *>(button)->geometry().intersects(
                         dialog.findChild<QWidget *>(readOut)->geometry()),
                     qPrintable(QStringLiteral("%1 over %2").arg(readOut, button)));
        }
    }
    const QRectF wave = dialog.waveRect();
    QCOMPARE(wave.width(), dialog.width() - 41.0);
    QVERIFY(wave.bottom() < dialog.findChild<QScrollBar *>("scrollBar")->y());
    // Two sevenths across the window: 2 s, as at the full size.
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(wave.left() + wave.width() * 2 / 7.0), int(wave.center().y())));
    QVERIFY(std::abs(dialog.model().rulerTime(EcgRulerModel::RulerB) - 2.0) <= 7.0 / wave.width());
}

QTEST_MAIN(TestEcgAnalyseDlg)
#include "tst_ecganalysedlg.moc"
