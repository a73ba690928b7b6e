// Times a patient's trends as the patient list's "Trends..." opens them: 5,000 records of one
// patient on two monitors (a cuff reading a day on one, a glucose reading and a Daily Check a
// day on the other) read through the patient index (on the worker, in the window),
// then the dialog built over them and drawn once.
//
//   QT_QPA_PLATFORM=offscreen bench_patienttrends [SCREENSHOT.png]
//
// Prints "name: value" lines; SCREENSHOT.png, when given, is the dialog over the last four
// weeks of the patient's readings.

#include "common/config/Config.h"
#include "db/DbOperator.h"
#include "presentation/PatientDirectory.h"
#include "presentation/TrendPatientBlock.h"
#include "records/ListRecords.h"
#include "res/ResourceInit.h"
#include "ui/report/TrendDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace {

constexpr int Days = 1667; // three records a day: 5,001

DeviceDateTime at(int day, int hour)
{
    return DeviceDateTime::fromDateTime(QDateTime(QDate(2020, 1, 1).addDays(day), QTime(hour, 0)));
}

bool storeUser(const QString &serial, User *user)
{
    DeviceInfo info;
    info.sn = serial.toLatin1();
    user->name = QStringLiteral("Ann Lee");
    user->medicalId = QStringLiteral("M7");
    user->sex = 1;
    user->birthday = QDate(1950, 2, 3);
    user->userId = serial + user->name;
    return DbSingleton()->insertDevice(info, QString()) && DbSingleton()->insertUsers(serial, {*user}) == 1;
}

bool storeRecords()
{
    User first;
    User second;
    if (!storeUser(QStringLiteral("KZPAT1"), &first) || !storeUser(QStringLiteral("KZPAT2"), &second))
        return false;
    QVector<QByteArray> cuffs;
    QVector<QByteArray> checks;
    QVector<QByteArray> sugars;
    for (int d = 0; d < Days; ++d) {
        const double wave = std::sin(d / 7.0) * 8 + std::sin(d / 365.0) * 12;
        NibpRecord cuff;
        cuff.time = at(d, 8);
        cuff.sys = qint16(125 + wave);
        cuff.dia = qint8(78 + wave / 2);
        cuff.pr = qint8(70 + int(wave) / 3);
        cuffs << records::toBytes(cuff);
        DailyCheckRecord check;
        check.time = at(d, 9);
        check.spo2 = decltype(check.spo2)(96 + d % 3);
        check.hr = decltype(check.hr)(66 + d % 5);
        checks << records::toBytes(check);
        GlucoseRecord sugar;
        sugar.time = at(d, 10);
        sugar.glucose = quint16(55 + wave);
        sugars << records::toBytes(sugar);
    }
    DbOperator *db = DbSingleton();
    return db->insertRecords(CheckType::NibpUser, QStringLiteral("KZPAT1"), cuffs, first.userId, first.name) == Days &&
           db->insertRecords(CheckType::DailyCheck, QStringLiteral("KZPAT2"), checks, second.userId, second.name) ==
               Days &&
           db->insertRecords(CheckType::GlucoseUser, QStringLiteral("KZPAT2"), sugars, second.userId, second.name) ==
               Days;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    initKzResources();
    QTextStream out(stdout);
    QTemporaryDir dir;
    overrideDataDir(dir.path());
    DbSingleton()->setDataDirectory(dir.path());
    if (!dir.isValid() || !DbSingleton()->openDatabase() || !storeRecords()) {
        QTextStream(stderr) << "bench_patienttrends: the records could not be stored\n";
        return 1;
    }
    const QString id = QStringLiteral("M:M7");
    QElapsedTimer timer;
    timer.start();
    PatientDirectory directory(*DbSingleton());
    if (!directory.reload() || !directory.patient(id))
        return 1;
    const QVector<StoredRecord> records = directory.records(id);
    out << "records: " << records.size() << "\n";
    out << "read_ms: " << timer.nsecsElapsed() / 1e6 << "\n";

    TrendDialog::Patient patient{TrendPatientBlock::lines(*directory.patient(id)),
                                 TrendPatientBlock::logoSerial(*directory.patient(id)), QString(), 1};
    timer.restart();
    TrendDialog dialog({}, patient);
    dialog.showReading();
    dialog.resize(900, 1000);
    dialog.grab();
    out << "dialog_open_ms: " << timer.nsecsElapsed() / 1e6 << "\n";
    timer.restart();
    dialog.setRecords(records);
    const QImage shown = dialog.grab().toImage();
    out << "dialog_filled_ms: " << timer.nsecsElapsed() / 1e6 << "\n";
    out << "series: " << dialog.shownSeries().size() << "\n";
    if (argc > 1) {
        // Four weeks read better in a picture than four and a half years.
        dialog.findChild<QCheckBox *>(QStringLiteral("checkDates"))->setChecked(true);
        const QDate last = QDate(2020, 1, 1).addDays(Days - 1);
        dialog.findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(last);
        dialog.findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(last.addDays(-27));
        dialog.show();
        QCoreApplication::processEvents(); // the charts laid out anew, as a user sees them
        if (!dialog.grab().save(QString::fromLocal8Bit(argv[1])))
            return 1;
    }
    return shown.isNull() ? 1 : 0;
}
