// Times the raw archive of one download folder as a download writes it (compressed, made
// durable, renamed), N times into fresh data directories; prints the median and the size.
//
//   bench_archive FOLDER [RUNS]
//
// Set the figure against "kelvo-cli download" of the same monitor (which includes it) to see
// what archiving adds to a download.

#include "sync/RawArchive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_archive FOLDER [RUNS]\n");
        return 2;
    }
    const int runs = args.size() > 2 ? std::max(1, args.at(2).toInt()) : 5;
    std::vector<qint64> times;
    qint64 size = 0;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir data;
        QString error;
        QElapsedTimer timer;
        timer.start();
        const QString archive = RawArchive::write(args.at(1), data.path(), QStringLiteral("BENCH"), &error);
        times.push_back(timer.elapsed());
        if (archive.isEmpty()) {
            std::fprintf(stderr, "bench_archive: %s\n", qPrintable(error));
            return 1;
        }
        size = QFileInfo(archive).size();
    }
    std::sort(times.begin(), times.end());
    std::printf("archive: median %lld ms of %d runs, %lld bytes\n", static_cast<long long>(times[times.size() / 2]),
                runs, static_cast<long long>(size));
    return 0;
}
