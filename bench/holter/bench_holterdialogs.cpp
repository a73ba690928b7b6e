// Times the paint of one page of the Holter detail and view-all dialogs on a 24-hour recording.
//
//   QT_QPA_PLATFORM=offscreen bench_holterdialogs FILE
//
// FILE: a recording as bench_holter writes it. Each plot is grabbed (painted into a pixmap) 20
// times at its dialog's size, on pages spread over the day; prints the mean and the slowest.

#include "holter/HolterReport.h"
#include "ui/holter/EcgDetailDlg.h"
#include "ui/holter/ViewAllEcgDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

void time(const char *name, QWidget *dialog, const std::function<void(int)> &turn)
{
    QWidget *plot = dialog->findChild<QWidget *>(QStringLiteral("plot"));
    QElapsedTimer timer;
    double total = 0;
    double slowest = 0;
    const int rounds = 20;
    for (int i = 0; i < rounds; ++i) {
        turn(i);
        timer.start();
        plot->grab();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        slowest = std::max(slowest, ms);
    }
    QTextStream(stdout) << name << "_plot: " << plot->width() << "x" << plot->height() << "\n"
                        << name << "_paint_mean_ms: " << total / rounds << "\n"
                        << name << "_paint_max_ms: " << slowest << "\n";
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: bench_holterdialogs FILE\n";
        return 2;
    }
    auto holter = std::make_unique<HolterReport>();
    if (!holter->loadFile(app.arguments().at(1)))
        return 1;
    ReportRecord patient;
    EcgDetailDlg detail(*holter, 0, false, patient);
    detail.show();
    QPushButton *nextMinute = detail.findChild<QPushButton *>(QStringLiteral("btnNextMinute"));
    time("detail", &detail, [nextMinute](int) {
        for (int i = 0; i < 70; ++i)
            nextMinute->click();
    });
    ViewAllEcgDlg all(*holter, patient);
    all.show();
    QLineEdit *page = all.findChild<QLineEdit *>(QStringLiteral("editPage"));
    time("view_all", &all, [page](int i) {
        page->setText(QString::number(1 + i * 5));
        emit page->returnPressed();
    });
    return 0;
}
