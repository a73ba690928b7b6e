/*
 * Writes a simulated device image into a folder. It checks model and serial, prepares the folder
 * and writes device.json, then user tables for models isTravix rejects. Next comes a record list
 * for each supported check type, with detail, voice and sleep files next to the records, and last
 * a Holter waveFile. All random choices and the advancing record clock draw from one SeededRandom
 * seeded from the options, so the output depends on seed and call order. Every written name is
 * collected in m_files, and the first failure stops the run with m_error set.
 */
#include "ImageGenerator.h"

#include "EcgDetailFile.h"
#include "HolterRecordingBuilder.h"
#include "ImageFolder.h"
#include "ModelCapabilities.h"
#include "RecordValueTable.h"
#include "SleepTrend.h"
#include "WavFile.h"

#include "records/CheckType.h"
#include "records/EcgDetailHeader.h"
#include "records/LittleEndian.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
// Which detail file a record gets next to its list entry.
enum class Detail
{
    None,
    Ecg,
    SleepTrend
};

// What a record of each kind brings besides its list entry.
struct DetailRule
{
    int checkType;
    Detail detail;
    bool voiceNotes;
    int seconds;
};

// Check types not listed get no files of their own; seconds is the ECG length.
const DetailRule detailRules[] = {
    {CheckType::Ecg, Detail::Ecg, true, 30},
    {CheckType::DailyCheck, Detail::Ecg, true, 20},
    {CheckType::SpotCheck, Detail::Ecg, true, 20},
    {CheckType::SleepMonitor, Detail::SleepTrend, false, 0},
    {CheckType::TravixDailyCheck, Detail::Ecg, false, 20},
    {CheckType::MultiTest, Detail::Ecg, false, 30},
};

// Linear lookup; nullptr for a check type without a rule.
const DetailRule *detailRule(int checkType)
{
    for (const DetailRule &rule : detailRules) {
        if (rule.checkType == checkType)
            return &rule;
    }
    return nullptr;
}

// The second name fills the 16 bytes of usr.dat without a terminator, as long names do.
const char *const userNames[] = {"Anna Keller", "Bo Okafor-Mensah", "Chen Wei",    "Dora Lind",   "Emil Novak",
                                 "Farah Aziz",  "Gita Rao",         "Hugo Brandt", "Ines Duarte", "Jonas Berg"};

// The first readable value of the named columns, when it lies in [low, high].
int columnValue(const RawLayout &layout, const QByteArray &record, const QStringList &columns, int low, int high,
                int fallback)
{
    // Only the first column present in the layout is read; if its value is out of range the
    // fallback is used and later names are not tried.
    for (const QString &column : columns) {
        if (const RawField *field = layout.field(column)) {
            const int value = layout.value(record, *field).toInt();
            return value >= low && value <= high ? value : fallback;
        }
    }
    return fallback;
}

void setColumn(const RawLayout &layout, QByteArray &record, const QString &column, qlonglong value)
{
    // A column missing from the layout is skipped silently.
    if (const RawField *field = layout.field(column))
        layout.setValue(record, *field, value);
}
} // namespace

ImageGenerator::ImageGenerator(const ImageOptions &options) : m_options(options), m_random(options.seed)
{
    // The seed shifts the start by up to 72 hours.
    m_clock = QDateTime(QDate(2024, 3, 1), QTime(7, 30, 0), Qt::UTC).addSecs(m_random.between(0, 72 * 3600));
}

bool ImageGenerator::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool ImageGenerator::generate()
{
    if (m_options.model < 0 || m_options.model > 255)
        return fail(QStringLiteral("--model must be a type code from 0 to 255"));
    // dev.dat keeps the serial in 13 bytes with its terminator; a longer one would be stored cut.
    if (m_options.serial.isEmpty() || m_options.serial.size() > MaxSerialLength)
        return fail(QStringLiteral("--serial must have 1 to %1 characters").arg(MaxSerialLength));
    // It names the program's folders for the monitor, so it keeps to characters any file system takes.
    if (!QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+$")).match(m_options.serial).hasMatch())
        return fail(QStringLiteral("--serial may hold letters, digits, \"_\" and \"-\" only"));
    // The folder is prepared first, so nothing is written into a folder that was refused.
    if (!ImageFolder::prepare(m_options.outDir, m_options.replace, &m_error) || !writeDeviceJson())
        return false;
    // For models where isTravix is true both user lists stay empty, so per-user record lists are
    // written for nobody.
    if (!ModelCapabilities::isTravix(m_options.model) && !writeUsers())
        return false;

    for (const CheckTypeInfo &info : checkTypeTable()) {
        // Holter is skipped here and written last, on its own.
        if (!ModelCapabilities::supports(m_options.model, info.code) || info.code == CheckType::Holter)
            continue;
        // A shared list is written once under its listFile name.
        if (!info.perUserFile) {
            if (!writeList(info, QString::fromLatin1(info.listFile)))
                return false;
            continue;
        }
        // Spot checks and multi-tests belong to the users of xusr.dat, the rest to usr.dat.
        const bool extended = info.code == CheckType::SpotCheck || info.code == CheckType::MultiTest;
        QVector<int> ids;
        for (const UserRecord &user : qAsConst(m_users))
            ids << user.id;
        if (extended) {
            ids.clear();
            for (const XUserRecord &user : qAsConst(m_xusers))
                ids << user.id;
        }
        for (int id : qAsConst(ids)) {
            // Per-user lists are named with the user id prefixed: user 3 gets "3" followed by
            // listFile.
            if (!writeList(info, QString::number(id) + QString::fromLatin1(info.listFile)))
                return false;
        }
    }
    if (ModelCapabilities::supports(m_options.model, CheckType::Holter) && m_options.holterMinutes > 0)
        return writeHolter();
    return true;
}

bool ImageGenerator::writeDeviceJson()
{
    QJsonObject device;
    device.insert("kind", "handheld");
    device.insert("model", m_options.model);
    device.insert("serial", m_options.serial);
    device.insert("branchCode", m_options.branchCode);
    device.insert("swMajor", m_options.swMajor);
    device.insert("swMinor", m_options.swMinor);
    return ImageFolder::writeFile(m_options.outDir, QStringLiteral("device.json"), QJsonDocument(device).toJson(),
                                  &m_error);
}

bool ImageGenerator::writeUsers()
{
    const int nameCount = int(std::size(userNames));
    for (int i = 0; i < m_options.users; ++i) {
        // From the eleventh user on, names repeat with a suffix: i = 12 gives the third name plus
        // " 2".
        const QByteArray name =
            QByteArray(userNames[i % nameCount]) +
            (i >= nameCount ? QByteArray(" ") + QByteArray::number(i / nameCount + 1) : QByteArray());
        UserRecord user;
        user.id = quint8(i + 1);
        // usr.dat gets the name cut to NameSize, while xusr.dat keeps it whole.
        user.name = name.left(UserRecord::NameSize);
        user.sex = quint8(m_random.between(0, 1));
        user.birthYear = quint16(m_random.between(1940, 2005));
        user.birthMonth = quint8(m_random.between(1, 12));
        user.birthDay = quint8(m_random.between(1, 28));
        user.weight = quint16(m_random.between(480, 1050)); // tenths of a kilogram
        user.height = quint16(m_random.between(150, 195));
        m_users << user;

        XUserRecord xuser;
        xuser.id = quint8(i + 1);
        xuser.medicalId =
            QStringLiteral("MRN-%1-%2").arg(m_options.serial.right(4)).arg(i + 1, 3, 10, QChar('0')).toLatin1();
        xuser.name = name;
        xuser.sex = quint8(m_random.between(1, 2));
        xuser.height = user.height;
        xuser.weight = user.weight;
        xuser.birthYear = user.birthYear;
        xuser.birthMonth = user.birthMonth;
        xuser.birthDay = user.birthDay;
        m_xusers << xuser;
    }
    // usr.dat is written first; if it fails, xusr.dat is not attempted.
    return writeFile("usr.dat", UserRecord::writeList(m_users)) &&
           writeFile("xusr.dat", XUserRecord::writeList(m_xusers));
}

bool ImageGenerator::writeList(const CheckTypeInfo &info, const QString &fileName)
{
    QByteArray content;
    if (info.headerSize > 0) {
        // The multi-test list header: record count and format version (the host skips it).
        QByteArray header(info.headerSize, '\0');
        // The count is stored in 16 bits, so it wraps past 65535 records.
        le::write<quint16>(header, 0, quint16(m_options.records));
        le::write<quint8>(header, 2, 1);
        content += header;
    }
    for (int i = 0; i < m_options.records; ++i) {
        QByteArray record(info.layout.size, '\0');
        const DeviceDateTime time = nextTime();
        time.writeTo(record);
        // The last fill argument is true for records 2, 6, 10 and so on.
        RecordValueTable::fill(info.layout, record, m_random, i % 4 == 2);
        // Blood pressure monitors keep a two-digit year in some records.
        if ((info.code == CheckType::Nibp || info.code == CheckType::NibpUser) && i % 2 == 1)
            le::write<quint16>(record, 0, quint16(time.year - 2000));
        // Detail files come before the record is appended because they may set its voice and sleep
        // columns.
        if (!writeRecordFiles(info, i, record))
            return false;
        content += record;
    }
    // The list file is written only after all of its records' detail files.
    return writeFile(fileName, content);
}

bool ImageGenerator::writeRecordFiles(const CheckTypeInfo &info, int index, QByteArray &record)
{
    const DetailRule *rule = detailRule(info.code);
    if (!rule)
        return true;
    // Named after the record's time text; nextTime keeps records at least an hour apart.
    const QString name = DeviceDateTime::fromBytes(record).toText();

    // About 40% of records of these kinds get a voice note of 2 to 4 s, and their voice column is
    // set.
    if (rule->voiceNotes && m_random.chance(0.4)) {
        setColumn(info.layout, record, "voice", 1);
        if (!writeFile(name + ".wav", WavFile::voiceNote(2.0 + 2.0 * m_random.uniform(), m_random)))
            return false;
    }

    if (rule->detail == Detail::SleepTrend) {
        // The night lasts 5 to 8 hours, and its figures overwrite the record's columns.
        const SleepTrend::Night night = SleepTrend::record(m_random.between(5 * 3600, 8 * 3600), m_random);
        setColumn(info.layout, record, "totalTime", night.totalTime);
        setColumn(info.layout, record, "lowOxiTime", night.lowOxiTime);
        setColumn(info.layout, record, "lowOxiCount", night.lowOxiCount);
        setColumn(info.layout, record, "lowestOxi", night.lowestOxi);
        setColumn(info.layout, record, "averageOxi", night.averageOxi);
        setColumn(info.layout, record, "smile", night.smile);
        return writeFile(name, night.trend);
    }

    const RawLayout &layout = info.layout;
    EcgDetailHeader header;
    // Each fallback is drawn before the call even when the column supplies the value, so every
    // line uses a random number either way.
    header.heartRate = quint16(columnValue(layout, record, {"HR", "ecg_hr"}, 30, 250, m_random.between(58, 96)));
    header.st = qint16(columnValue(layout, record, {"ST", "ecg_st"}, -100, 100, m_random.between(-10, 12)));
    header.qrs = quint16(columnValue(layout, record, {"QRS", "ecg_qrs"}, 40, 200, m_random.between(80, 108)));
    header.qtc = quint16(columnValue(layout, record, {"QTc", "ecg_qtc"}, 250, 600, m_random.between(380, 450)));
    header.qt = quint16(columnValue(layout, record, {"QT", "ecg_qt"}, 250, 600, m_random.between(340, 420)));
    header.result = quint8(columnValue(layout, record, {"ECGResult", "ecg_result"}, 0, 255, 0));
    header.mode = quint8(m_random.between(0, 1));
    header.filter = quint8(m_random.between(0, 1));
    // Only these records use the wide header form.
    const bool wide =
        info.code == CheckType::TravixDailyCheck ||
        (info.code == CheckType::DailyCheck && ModelCapabilities::hasWideDailyCheckHeader(m_options.model));
    // Some recorders put a few bytes of their own between header and samples.
    const int extraBytes = index % 5 == 4 ? 6 : 0;
    // Every fifth record (index 4, 9, 14, ...) gets 6 filler bytes after its header.
    return writeFile(name, EcgDetailFile::build(header, rule->seconds, wide, extraBytes, m_random));
}

bool ImageGenerator::writeHolter()
{
    // The recording belongs to the first user, or to id 1 when there are no users.
    const quint8 owner = m_users.isEmpty() ? 1 : m_users.first().id;
    HolterRecordingBuilder builder(m_random);
    return writeFile("waveFile", builder.build(nextTime(), m_options.holterMinutes, owner));
}

bool ImageGenerator::writeFile(const QString &name, const QByteArray &content)
{
    if (!ImageFolder::writeFile(m_options.outDir, name, content, &m_error))
        return false;
    // Only files that were written fully are recorded.
    m_files << name;
    return true;
}

DeviceDateTime ImageGenerator::nextTime()
{
    // Every record gets its own time: detail files are named after it.
    m_clock = m_clock.addSecs(m_random.between(3600, 18 * 3600));
    // The clock moves 1 to 18 hours before each record, so successive records never share a time.
    return DeviceDateTime::fromDateTime(m_clock);
}
