// Times the record store against the sqlite3 shell on the same rows, and the views' listing.
//
//   bench_db [work-dir]   (default: a temporary folder in the current directory)
//
// 1. 100,000 records of every list type (and multi-test) for 10 devices with 5 users each,
//    handed to DbOperator the way a sync does: one list per device, type and user; once with
//    one transaction per device sync (beginTransaction/commitTransaction around it), once
//    with a commit per list.
// 2. The same rows (device, users, type rows, tb_devCheck and tb_check) as plain INSERT
//    statements in one transaction, run by /usr/bin/sqlite3 on a fresh database with the schema.
// 3. Listing 10,000 records of one type for the view (device-level and per-user forms).

#include "common/config/Config.h"
#include "db/DbOperator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Ten devices with five users each; the record total is split over all their lists, and the last
// list takes the remainder.
constexpr int Devices = 10;
constexpr int UsersPerDevice = 5;
constexpr int TotalRecords = 100000;

// One list as a sync hands it over: a device serial, a type code and raw records. userId and
// userName stay empty for device-level types, and for multi-tests userId holds the user's medical
// id.
struct ListJob
{
    int code;
    QString sn;
    QString userId;
    QString userName;
    QVector<QByteArray> records;
};

// Builds one raw record of the type's layout size. The base time plus index × 61 seconds is
// written into the bytes first. Each field then gets a value from a counter that starts at salt
// and steps once per field: with salt 3, a numeric first field gets (3×7)%100 = 21 and a second
// gets 28, while text fields get "note 3", "note 4" and so on.
QByteArray makeRecord(int code, int index, int salt)
{
    const RawLayout &layout = checkTypeInfo(code)->layout;
    QByteArray bytes(layout.size, '\0');
    const QDateTime base(QDate(2015, 1, 1), QTime(0, 0, 0));
    DeviceDateTime::fromDateTime(base.addSecs(qint64(index) * 61)).writeTo(bytes);
    int k = salt;
    for (const RawField &field : layout.fields) {
        if (field.isText)
            layout.setValue(bytes, field, QStringLiteral("note %1").arg(k));
        else
            layout.setValue(bytes, field, (k * 7) % 100);
        ++k;
    }
    return bytes;
}

// Quotes text as an SQL literal, doubling each single quote: it's becomes 'it''s'.
QString sqlText(const QString &text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Only string values are quoted; numbers go in as their plain text form.
QString sqlValue(const QVariant &value)
{
    return value.type() == QVariant::String ? sqlText(value.toString()) : value.toString();
}

// The same rows DbOperator writes, as the plain statements a shell script would hold.
void appendShellRows(QTextStream &sql, const ListJob &job)
{
    const CheckTypeInfo &info = *checkTypeInfo(job.code);
    for (const QByteArray &rec : job.records) {
        const QString checktime = DeviceDateTime::fromBytes(rec).toText();
        QStringList values;
        QStringList columns;
        // Multi-test rows are keyed by time, device serial and user id. Every other type gets a
        // flowid made of the time text and the serial, with the user name appended for
        // GlucoseUser.
        if (job.code == CheckType::MultiTest) {
            columns << "checktime"
                    << "dev_sn"
                    << "userid";
            values << sqlText(checktime) << sqlText(job.sn) << sqlText(job.userId);
        } else {
            columns << "flowid"
                    << "checktime";
            const QString tail = job.code == CheckType::GlucoseUser ? job.sn + job.userName : job.sn;
            values << sqlText(checktime + tail) << sqlText(checktime);
        }
        for (const RawField &field : info.layout.fields) {
            columns << field.column;
            values << sqlValue(info.layout.value(rec, field));
        }
        // The same flowid links the record to tb_devCheck and, for types with a check row, to
        // tb_check. "insert or replace" lets a repeated flowid overwrite the row instead of
        // failing.
        const QString flowid = checktime + (job.code == CheckType::GlucoseUser ? job.sn + job.userName : job.sn);
        sql << "insert or replace into " << info.table << " (" << columns.join(", ") << ") values ("
            << values.join(", ") << ");\n";
        sql << "insert or replace into tb_devCheck (flowid, sn, checkType) values (" << sqlText(flowid) << ", "
            << sqlText(job.sn) << ", " << job.code << ");\n";
        if (info.hasCheckRow)
            sql << "insert or replace into tb_check (flowid, userid) values (" << sqlText(flowid) << ", "
                << sqlText(job.userId) << ");\n";
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    // The temporary folder is removed when main returns. A work-dir argument is used instead of it
    // and is left in place, databases included.
    QTemporaryDir temp(QDir::currentPath() + QStringLiteral("/bench_db_XXXXXX"));
    const QString work = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QString operatorDir = work + QStringLiteral("/operator");
    const QString shellDir = work + QStringLiteral("/shell");
    const QString listDir = work + QStringLiteral("/list");
    // Each folder is emptied first, so every run writes into new databases whatever an earlier run
    // left there.
    for (const QString &d : {operatorDir, shellDir, listDir, work + QStringLiteral("/operator-per-list")}) {
        QDir(d).removeRecursively();
        QDir().mkpath(d);
    }

    // The lists a sync of 10 devices would hand over.
    QVector<int> deviceTypes;
    QVector<int> userTypes;
    // Holter is left out. Types with a per-user file or a check row are listed once per user, all
    // others once per device.
    for (const CheckTypeInfo &info : checkTypeTable()) {
        if (info.code == CheckType::Holter)
            continue;
        (info.perUserFile || info.hasCheckRow ? userTypes : deviceTypes).append(info.code);
    }
    // With, say, 6 device types and 4 user types: 6 + 4 × 5 = 26 lists per device, 260 in all, and
    // 100000 / 260 = 384 records per list.
    const int listsPerDevice = deviceTypes.size() + userTypes.size() * UsersPerDevice;
    const int perList = TotalRecords / (Devices * listsPerDevice);
    QVector<ListJob> jobs;
    QVector<DeviceInfo> devices;
    QVector<QVector<User>> users;
    int made = 0;
    for (int d = 0; d < Devices; ++d) {
        DeviceInfo info;
        // Serials BENCH0000 to BENCH0009, zero-padded to four digits.
        info.sn = QStringLiteral("BENCH%1").arg(d, 4, 10, QLatin1Char('0')).toLatin1();
        info.hwMajor = 19;
        devices << info;
        QVector<User> deviceUsers;
        for (int u = 0; u < UsersPerDevice; ++u) {
            User user;
            user.name = QStringLiteral("user%1").arg(u);
            user.medicalId = QStringLiteral("MID%1").arg(u);
            // A user id is the device serial followed by the name, so the same five names stay
            // distinct across devices.
            user.userId = info.serialNumber() + user.name;
            user.birthday = QDate(1970 + u, 1, 1);
            deviceUsers << user;
        }
        users << deviceUsers;
        auto addJob = [&](int code, const User *user) {
            ListJob job{code, info.serialNumber(), user ? user->userId : QString(), user ? user->name : QString(), {}};
            if (code == CheckType::MultiTest && user)
                job.userId = user->medicalId;
            // The very last list takes what the even split leaves over, so exactly TotalRecords
            // are made; in the example above that is 100000 − 259 × 384 = 544.
            const int count = jobs.size() == Devices * listsPerDevice - 1 ? TotalRecords - made : perList;
            for (int i = 0; i < count; ++i)
                job.records << makeRecord(code, i + jobs.size() * 100000, i);
            made += count;
            jobs << job;
        };
        for (int code : deviceTypes)
            addJob(code, nullptr);
        for (const User &user : deviceUsers)
            for (int code : userTypes)
                addJob(code, &user);
    }

    // 1. Through the record store.
    DbOperator *db = DbSingleton();
    QElapsedTimer timer;
    int written = 0;
    // Points the configuration and the record store at dir, opens the database there and then
    // times only the inserts. For each device it writes the device row, its users and then that
    // device's lists, picking them out of all jobs by serial.
    auto runOperator = [&](const QString &dir, bool transactionPerDevice) {
        overrideDataDir(dir);
        DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
        db->openDatabase();
        written = 0;
        timer.restart();
        for (int d = 0; d < Devices; ++d) {
            // In per-device mode one device sync is wrapped in a transaction; otherwise nothing
            // here groups the inserts.
            if (transactionPerDevice)
                db->beginTransaction();
            db->insertDevice(devices[d], QStringLiteral("13050001"));
            db->insertUsers(devices[d].serialNumber(), users[d]);
            for (const ListJob &job : jobs) {
                if (job.sn != devices[d].serialNumber())
                    continue;
                if (job.code == CheckType::MultiTest) {
                    User owner;
                    owner.medicalId = job.userId;
                    // Multi-tests go through their own insert, with an owner that carries only the
                    // medical id; written sums the counts each call returns.
                    written += db->insertMultiTests(job.sn, owner, records::parseAll<MultiTestRecord>(job.records));
                } else {
                    written += db->insertRecords(job.code, job.sn, job.records, job.userId, job.userName);
                }
            }
            if (transactionPerDevice)
                db->commitTransaction();
        }
        return timer.elapsed();
    };
    // written is copied after the first run because the second run resets it to zero.
    const qint64 operatorMs = runOperator(operatorDir, true);
    const int writtenPerDevice = written;
    const qint64 perListMs = runOperator(work + QStringLiteral("/operator-per-list"), false);

    // 2. The shell on the same rows in one transaction (schema applied beforehand, not timed).
    QFile ddl(QStringLiteral(":/res/db/db_kelvo_ddl.sql"));
    ddl.open(QIODevice::ReadOnly);
    QString schema = QString::fromUtf8(ddl.readAll());
    // The byte order mark is stripped before the text is piped to the shell, so the first
    // statement starts with SQL.
    schema.remove(QChar(0xFEFF));
    const QString shellDb = shellDir + QStringLiteral("/db_kelvo.db");
    {
        // The schema is applied in a separate, untimed sqlite3 process, which is waited for
        // without a time limit.
        QProcess shell;
        shell.start(QStringLiteral("/usr/bin/sqlite3"), {shellDb});
        shell.waitForStarted();
        shell.write(schema.toUtf8());
        shell.closeWriteChannel();
        shell.waitForFinished(-1);
    }
    const QString script = shellDir + QStringLiteral("/rows.sql");
    {
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        QTextStream sql(&file);
        sql << "BEGIN TRANSACTION;\n";
        for (int d = 0; d < Devices; ++d) {
            const DeviceInfo &info = devices[d];
            // Device and user rows carry the same serials and ids as the DbOperator runs, with
            // zeros in the fields the benchmark does not vary.
            sql << "insert or replace into tb_device (sn, hwMajor, hwMinor, bootloaderVer, lockBit, hardwareVer, "
                   "appVer, languageVer, agreementVer, dispname, branchCode) values ("
                << sqlText(info.serialNumber()) << ", 19, 0, 0, 0, 0, 0, 0, 0, " << sqlText(info.serialNumber())
                << ", '13050001');\n";
            for (const User &user : users[d]) {
                sql << "insert or replace into tb_user (userid, name, sex, birthday, age, height, weight, isXUser, "
                       "medicalid) values ("
                    << sqlText(user.userId) << ", " << sqlText(user.name) << ", 0, "
                    << sqlText(user.birthday.toString("yyyyMMdd")) << ", 0, 0, 0, 0, '');\n";
                sql << "insert or replace into tb_devUser (sn, userid) values (" << sqlText(info.serialNumber()) << ", "
                    << sqlText(user.userId) << ");\n";
            }
        }
        for (const ListJob &job : jobs)
            appendShellRows(sql, job);
        sql << "COMMIT;\n";
    }
    // Only the shell run is timed, process start included; writing the script above is not.
    timer.restart();
    {
        QProcess shell;
        shell.setStandardInputFile(script);
        shell.start(QStringLiteral("/usr/bin/sqlite3"), {shellDb});
        shell.waitForFinished(-1);
        // A failing shell is reported, but its time is still printed below.
        if (shell.exitCode() != 0)
            out << "sqlite3 failed: " << shell.readAllStandardError() << "\n";
    }
    const qint64 shellMs = timer.elapsed();

    // 3. Listing 10,000 records of one type.
    overrideDataDir(listDir);
    DbSingleton()->setDataDirectory(CfgSingleton()->getDataDir());
    DeviceInfo listDevice;
    listDevice.sn = "LIST0001";
    db->insertDevice(listDevice, QString());
    User owner;
    owner.name = QStringLiteral("owner");
    owner.userId = QStringLiteral("LIST0001owner");
    db->insertUsers(QStringLiteral("LIST0001"), {owner});
    QVector<QByteArray> ecg;
    QVector<QByteArray> daily;
    for (int i = 0; i < 10000; ++i) {
        ecg << makeRecord(CheckType::Ecg, i, i);
        daily << makeRecord(CheckType::DailyCheck, i + 20000, i); // other seconds: flowids are unique per device
    }
    db->insertRecords(CheckType::Ecg, QStringLiteral("LIST0001"), ecg);
    db->insertRecords(CheckType::DailyCheck, QStringLiteral("LIST0001"), daily, owner.userId);
    auto timeList = [&](int code, const QString &user) {
        db->queryRecords(code, QStringLiteral("LIST0001"), user); // warm the statement and the page cache
        QElapsedTimer t;
        t.start();
        const int n = db->queryRecords(code, QStringLiteral("LIST0001"), user).size();
        // Returns the row count and the milliseconds of the second query, measured in nanoseconds
        // for sub-millisecond precision.
        return qMakePair(n, t.nsecsElapsed() / 1e6);
    };
    const auto ecgList = timeList(CheckType::Ecg, QString());
    const auto dailyList = timeList(CheckType::DailyCheck, owner.userId);

    out << "records written through DbOperator: " << writtenPerDevice << " in " << jobs.size() << " lists\n";
    out << "DbOperator insert, one transaction per device sync: " << operatorMs << " ms\n";
    out << "DbOperator insert, one commit per list: " << perListMs << " ms\n";
    out << "sqlite3 shell, one transaction: " << shellMs << " ms\n";
    // qMax keeps the divisor at least 1 ms, so a shell run shorter than a millisecond does not
    // divide by zero.
    out << "ratio (per device sync / shell): " << QString::number(double(operatorMs) / qMax<qint64>(1, shellMs), 'f', 2)
        << "\n";
    out << "ratio (per list / shell): " << QString::number(double(perListMs) / qMax<qint64>(1, shellMs), 'f', 2)
        << "\n";
    out << "list " << ecgList.first << " ECG records (device-level form): " << QString::number(ecgList.second, 'f', 1)
        << " ms\n";
    out << "list " << dailyList.first
        << " daily checks of one user (per-user form): " << QString::number(dailyList.second, 'f', 1) << " ms\n";
    return 0;
}
