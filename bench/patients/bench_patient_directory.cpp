// The patient index inside one process, as the window uses it: one read of the index, then
// searches in memory (one per keystroke), and one patient's records.
//
//   bench_patient_directory DATA_DIR [PATIENT_ID]
//
// DATA_DIR holds a db_kelvo.db, e.g. the one bench_patients.sh --keep leaves.
#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/PatientDirectory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        QTextStream(stderr) << "usage: bench_patient_directory DATA_DIR [PATIENT_ID]\n";
        return 2;
    }
    overrideDataDir(QString::fromLocal8Bit(argv[1]));
    DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
    if (!DbSingleton()->openDatabase()) {
        QTextStream(stderr) << "bench_patient_directory: cannot open the database\n";
        return 1;
    }
    const QString patient = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("M:BENCH-1");
    PatientDirectory directory(*DbSingleton());
    QElapsedTimer timer;
    timer.start();
    if (!directory.reload())
        return 1;
    out << "index read: " << timer.elapsed() << " ms, " << directory.patients().size() << " patients\n";
    // Each keystroke of a typed search, the slowest of every run.
    qint64 slowest = 0;
    for (const QString &typed : {QStringLiteral("be"), QStringLiteral("bench"), QStringLiteral("KZ"),
                                 QStringLiteral("sc-1"), QStringLiteral("zz")}) {
        for (int i = 1; i <= typed.size(); ++i) {
            QElapsedTimer key;
            key.start();
            directory.search(typed.left(i));
            slowest = std::max(slowest, key.nsecsElapsed());
        }
    }
    out << "search per keystroke (slowest): " << QString::number(slowest / 1e6, 'f', 3) << " ms\n";
    // Date ranges as the date fields give them, the slowest.
    slowest = 0;
    int ranged = 0;
    for (const QDate &from : {QDate(2021, 1, 2), QDate(2020, 2, 1), QDate(2019, 1, 1)}) {
        QElapsedTimer range;
        range.start();
        const int found = directory.search(QString(), from, from.addDays(1)).size();
        slowest = std::max(slowest, range.nsecsElapsed());
        if (from == QDate(2021, 1, 2))
            ranged = found;
    }
    out << "date range search (slowest): " << QString::number(slowest / 1e6, 'f', 3) << " ms, " << ranged
        << " patients on 2021-01-02..03\n";
    timer.restart();
    const int count = directory.records(patient).size();
    out << "records of " << patient << ": " << timer.elapsed() << " ms, " << count << " records\n";
    return 0;
}
