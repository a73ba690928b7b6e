// The windows and dialogs larger than 800 x 500 (the room 1600 x 1000 leaves at a scale factor of
// 2) on a smaller screen still: the offscreen screen at a scale factor of 1.25, 640 x 480. Each
// opens inside the screen, and every button, field and value in it can be seen whole, on the
// screen or once scrolled to.
#include "holter/HolterFileBuilder.h"
#include "support/RecordFixture.h"

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "holter/HolterReport.h"
#include "holter/HolterReportDocument.h"
#include "presentation/RecordItemViewBuilder.h"
#include "res/ResourceInit.h"
#include "ui/MainWindow.h"
#include "ui/ScreenFit.h"
#include "ui/SettingDlg.h"
#include "ui/SyncDlg.h"
#include "ui/holter/DetailReportReview.h"
#include "ui/holter/EcgDetailDlg.h"
#include "ui/holter/HolterReportViewer.h"
#include "ui/holter/SummaryDlg.h"
#include "ui/holter/ViewAllEcgDlg.h"
#include "ui/report/ReportViewer.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char Time[] = "20240307140509";

// What a user reads or works with.
bool isPart(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull();
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget);
}

// The smallest size a layout gives a widget when it has the room: a minimum set by hand, else
// the widget's own minimum, none where its policy ignores it.
QSize smallestWhole(const QWidget *widget)
{
    const QSize hint = widget->minimumSizeHint();
    const QSize set = widget->minimumSize();
    const QSizePolicy policy = widget->sizePolicy();
    QSize size(set.width() > 0 ? set.width() : hint.width(), set.height() > 0 ? set.height() : hint.height());
    if (policy.horizontalPolicy() & QSizePolicy::IgnoreFlag)
        size.setWidth(set.width());
    if (policy.verticalPolicy() & QSizePolicy::IgnoreFlag)
        size.setHeight(set.height());
    return size.boundedTo(widget->maximumSize());
}

// The widget's rectangle in the window's coordinates.
QRect inWindow(const QWidget *widget, const QWidget *window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

} // namespace

// The recording the Holter views show: one for the whole test, as one summary owns one.
static HolterReport &heldRecording()
{
    static HolterReport *recording = new HolterReport; // outlives the application, as the views may
    return *recording;
}

class TestDialogFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPartReachable_data();
    void everyPartReachable();

private:
    std::unique_ptr<QWidget> make(const QString &which) const;
    ReportRecord patient() const;
    QTemporaryDir dir;
};

ReportRecord TestDialogFit::patient() const
{
    for (const StoredRecord &stored : DbSingleton()->queryRecords(CheckType::Holter, "HD")) {
        if (stored.time.toText() == Time)
            return HolterReportDocument::patientOf(*DbSingleton(), stored,
                                                   RecordItemViewBuilder::settingsFrom(*CfgSingleton()));
    }
    return ReportRecord();
}

void TestDialogFit::initTestCase()
{
    initKzResources();
    QVERIFY(dir.isValid());
    CfgSingleton()->setDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    QVERIFY(DbSingleton()->openDatabase());
    QVERIFY(RecordFixture::storeDevice("HD", 0));
    const User ann = RecordFixture::user("HD", "Ann Lee", "M7", 1, QDate(1950, 2, 3));
    QCOMPARE(DbSingleton()->insertUsers("HD", {ann}), 1);
    QVERIFY(DbSingleton()->insertHolter("HD", Time, ann, 30 * 60));
    HolterFileBuilder file;
    file.lengthSeconds = 30 * 60;
    file.strips.resize(30);
    file.wave = HolterFileBuilder::packedBeats(30);
    QDir().mkpath(dir.filePath("HD"));
    QFile out(dir.filePath(QStringLiteral("HD/") + Time));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file.build()), qint64(file.build().size()));
    out.close();
    QVERIFY(heldRecording().loadFile(HolterReportDocument::recordingPath(patient().record, dir.path())));
    ScreenFit::install();
}

std::unique_ptr<QWidget> TestDialogFit::make(const QString &which) const
{
    if (which == "summary")
        return std::make_unique<SummaryDlg>(patient());
    if (which == "view all")
        return std::make_unique<ViewAllEcgDlg>(heldRecording(), patient());
    if (which == "strip detail")
        return std::make_unique<EcgDetailDlg>(heldRecording(), 2, false, patient());
    if (which == "Holter report")
        return std::make_unique<HolterReportViewer>(heldRecording(), patient());
    if (which == "Holter detail report")
        return std::make_unique<DetailReportReview>(heldRecording(), 2, patient());
    if (which == "report viewer")
        return std::make_unique<ReportViewer>();
    if (which == "settings")
        return std::make_unique<SettingDlg>();
    if (which == "sync")
        return std::make_unique<SyncDlg>(DownloadOptions{dir.path()});
    if (which == "main window")
        return std::make_unique<MainWindow>(DownloadOptions{dir.path()});
    return nullptr;
}

void TestDialogFit::everyPartReachable_data()
{
    QTest::addColumn<QString>("which");
    // The form sizes: 860 x 716, 1100 x 760, 1000 x 660, 1120 x 800 twice, 1140 wide, the main
    // window 1100 wide; the settings and sync dialogs fit 800 x 500 but are here for the smaller
    // screen.
    for (const char *which : {"summary", "view all", "strip detail", "Holter report", "Holter detail report",
                              "report viewer", "settings", "sync", "main window"})
        QTest::newRow(which) << QString(which);
}

void TestDialogFit::everyPartReachable()
{
    QFETCH(QString, which);
    const std::unique_ptr<QWidget> window = make(which);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect screen = window->screen()->availableGeometry();
    QVERIFY2(screen.width() < 800 && screen.height() <= 500, "the screen is smaller than 800 x 500");
    QVERIFY(screen.contains(window->frameGeometry()));

    QScrollArea *scroll = ScreenFit::scrollArea(window.get());
    int checked = 0;
    for (QWidget *part : window->findChildren<QWidget *>()) {
        // Qt's own inner parts (a date field's text) go with their field.
        if (!part->isVisibleTo(window.get()) || !isPart(part) || part == scroll ||
            part->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Parts of a list or a page view scroll within it: the view itself is checked.
        bool ownScroller = false;
        for (QWidget *up = part->parentWidget(); up && up != window.get(); up = up->parentWidget())
            ownScroller = ownScroller || (qobject_cast<QAbstractScrollArea *>(up) && up != scroll);
        if (ownScroller)
            continue;
        const QString name = which + ": " + part->metaObject()->className() + " " + part->objectName();
        QRect room = window->rect();
        if (scroll && scroll->widget()->isAncestorOf(part)) {
            room = inWindow(scroll->viewport(), window.get());
            // Scrolled to as the scroll area does for the focus; a part larger than the room to
            // its top left corner.
            if (part->width() <= room.width() && part->height() <= room.height()) {
                scroll->ensureWidgetVisible(part, 0, 0);
            } else {
                const QPoint corner = part->mapTo(scroll->widget(), QPoint(0, 0));
                scroll->ensureVisible(corner.x(), corner.y(), 0, 0);
            }
        }
        const QRect rect = inWindow(part, window.get());
        // Not pressed below the size it needs to show itself whole.
        const QSize needed = smallestWhole(part);
        QVERIFY2(part->width() >= needed.width() && part->height() >= needed.height(),
                 qPrintable(name + QStringLiteral(": %1 x %2").arg(part->width()).arg(part->height())));
        // Whole where it can be; a part larger than the room (a wave or a page) at least begins in it.
        if (rect.width() <= room.width() && rect.height() <= room.height())
            QVERIFY2(room.contains(rect), qPrintable(name));
        else
            QVERIFY2(room.contains(rect.topLeft()), qPrintable(name));
        // Not cut by the widgets it lies in: a layout pressed below its minimum places parts
        // beyond their group's edge.
        for (QWidget *up = part->parentWidget(); up && up != window.get(); up = up->parentWidget()) {
            if (scroll && (up == scroll->viewport() || up == scroll))
                break;
            if (rect.width() <= up->width() && rect.height() <= up->height())
                QVERIFY2(inWindow(up, window.get()).contains(rect), qPrintable(name + " in " + up->objectName()));
        }
        ++checked;
    }
    QVERIFY(checked >= 3);
}

QTEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
