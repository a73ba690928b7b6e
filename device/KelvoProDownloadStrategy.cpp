/*
 * Runs the main family's download. It asks the device for its file count, fetches the two user
 * lists and reads the user ids from them. It then walks the step table in order, skipping any step
 * whose check type the model's capability mask lacks, and the language-2 steps when that edition
 * is off. A list step fetches the device's list, or one list per user id. Steps with details then
 * read that list's records and fetch a file named by each record's time, plus a .wav when the
 * record's voice field is non-zero. The Holter step goes through the large-file transfer, and the
 * first step that fails ends the download with its outcome.
 */
#include "device/KelvoProDownloadStrategy.h"

#include "common/Constants.h"
#include "common/utility/LogHelper.h"
#include "device/XDumper2.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {

using Users = DownloadStep::Users;
using Details = DownloadStep::Details;
using Transfer = DownloadStep::Transfer;

// Named values for the bool and transfer columns, so that each row of the step table reads by the
// meaning of its columns.
constexpr bool WithVoice = true;
constexpr bool NoVoice = false;
constexpr Transfer Single = Transfer::SingleFile;
constexpr Transfer Large = Transfer::LargeFile;
constexpr bool Language2Only = true;
constexpr bool AnyLanguage = false;

QString voiceFileName(const QString &time)
{
    return time + QStringLiteral(".wav");
}

} // namespace

KelvoProDownloadStrategy::KelvoProDownloadStrategy(QObject *parent) : DeviceFileDownloadStrategy(parent) {}

// The pedometer lists are fetched once: a second pass would fetch the same files again and
// count past the number of files the device reported.
const QVector<DownloadStep> &KelvoProDownloadStrategy::steps()
{
    // clang-format off
    static const QVector<DownloadStep> table{
        {"[INFO] ecg file",       CheckType::Ecg,          "ecg.dat",   Users::Device,    Details::UnlessKept, WithVoice, Single, AnyLanguage},
        {"[INFO] slm file",       CheckType::SleepMonitor, "slm.dat",   Users::Device,    Details::Always,     NoVoice,   Single, AnyLanguage},
        {"[INFO] oxi file",       CheckType::Oximeter,     "oxi.dat",   Users::Device,    Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] temp file",      CheckType::Thermometer,  "tmp.dat",   Users::Device,    Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] spo2temp file",  CheckType::Spo2Temp,     "oxi_T.dat", Users::Device,    Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] daily file",     CheckType::DailyCheck,   "dlc.dat",   Users::UserList,  Details::Always,     WithVoice, Single, AnyLanguage},
        {"[INFO] nibp file",      CheckType::Nibp,         "nibp.dat",  Users::Device,    Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] xnibp file",     CheckType::NibpUser,     "nibp.dat",  Users::UserList,  Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] pedo file",      CheckType::Pedometer,    "ped.dat",   Users::UserList,  Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] spot file",      CheckType::SpotCheck,    "spc.dat",   Users::XUserList, Details::Always,     WithVoice, Single, AnyLanguage},
        {"[INFO] glu file",       CheckType::Glucose,      "glu.dat",   Users::Device,    Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] xglu file",      CheckType::GlucoseUser,  "glu.dat",   Users::UserList,  Details::None,       NoVoice,   Single, AnyLanguage},
        {"[INFO] holter file",    CheckType::Holter,       "waveFile",  Users::Device,    Details::None,       NoVoice,   Large,  AnyLanguage},
        {"[INFO] multitest file", CheckType::MultiTest,    "rec.dat",   Users::XUserList, Details::UnlessKept, NoVoice,   Single, Language2Only},
    };
    // clang-format on
    return table;
}

Outcome KelvoProDownloadStrategy::download(QString folder)
{
    removeStaleLists(folder);
    // Without a transfer the count is taken as -1, so the check below ends the download before
    // anything is fetched.
    totalCount = transfer ? transfer->getFileCount() : -1;
    // -1 is a failed count command: going on would report progress against a negative total.
    if (totalCount <= 0) {
        LogSingleton()->writeLog(QStringLiteral("Downloading error: get file count = %1").arg(totalCount));
        // A device with no files ends as Refused with its own message instead of the generic
        // failure.
        if (totalCount == 0)
            return {Outcome::Status::Refused, tr("the monitor holds no files")};
        return failure();
    }
    // Emitted before any fetch, so the total is shown from the start; doneCount is still whatever
    // the strategy holds at this point.
    emit fileDownloadProgress(doneCount, totalCount);
    // The user lists come first because the per-user steps need their ids; a failed fetch of
    // either list stops the download.
    for (const char *name : {kz::UserFileName, kz::XUserFileName}) {
        if (fetch(folder, QString::fromLatin1(name), false) < 0)
            return failure();
    }
    // A list the folder does not hold gives no ids, so the per-user steps that depend on it fetch
    // nothing.
    userIdList = readUserIds(folder + QLatin1String(kz::UserFileName), UserRecord::Size);
    xUserIdList = readUserIds(folder + QLatin1String(kz::XUserFileName), XUserRecord::Size);

    for (const DownloadStep &step : steps()) {
        qDebug().noquote() << step.logLine;
        if (!DevFilter::supportsKind(modelCode, unsigned(step.checkType)))
            continue;
        if (step.chineseEditionOnly && !options.chineseEdition)
            continue;
        const Outcome outcome = runStep(folder, step);
        if (!outcome.ok())
            return outcome;
    }
    return Outcome::success();
}

Outcome KelvoProDownloadStrategy::runStep(const QString &folder, const DownloadStep &step)
{
    // The large-file transfer ignores the users column and fetches the step's file name as it is.
    if (step.transfer == Transfer::LargeFile)
        return fetchLargeFile(folder, step);
    const QString baseName = QString::fromLatin1(step.fileName);
    if (step.users == Users::Device)
        return fetchList(folder, baseName, step);
    // Example: with user ids 1 and 3 and "dlc.dat", this fetches "1dlc.dat" and then "3dlc.dat",
    // stopping at the first failure.
    for (const quint8 id : userIds(step.users)) {
        const Outcome outcome = fetchList(folder, QString::number(id) + baseName, step);
        if (!outcome.ok())
            return outcome;
    }
    return Outcome::success();
}

Outcome KelvoProDownloadStrategy::fetchList(const QString &folder, const QString &name, const DownloadStep &step)
{
    const int result = fetch(folder, name, false);
    if (result < 0)
        return failure();
    // A fetch result of 0, or a step without details, ends the step here without reading the
    // list's records.
    if (result == 0 || step.details == Details::None)
        return Outcome::success();
    return fetchDetails(folder, name, step);
}

Outcome KelvoProDownloadStrategy::fetchDetails(const QString &folder, const QString &listName, const DownloadStep &step)
{
    const QString path = folder + listName;
    // A list that is missing from the folder has no records to follow, and that counts as success.
    if (!QFileInfo::exists(path))
        return Outcome::success();
    const CheckTypeInfo *info = checkTypeInfo(step.checkType);
    QVector<QByteArray> records;
    const Outcome read = readRecords(path, info->layout.size, info->headerSize, &records);
    if (!read.ok())
        return read;
    const RawField *voice = step.voice ? info->layout.field(QStringLiteral("voice")) : nullptr;
    for (const QByteArray &record : qAsConst(records)) {
        // Each detail file is named by the record's own date and time, read from the record bytes
        // and turned into text.
        const QString time = DeviceDateTime::fromBytes(record).toText();
        // Only UnlessKept steps pass true, and only for a time already present in the data
        // directory; Always steps pass false every time.
        const bool kept = step.details == Details::UnlessKept && isInDataDirectory(time);
        if (fetch(folder, time, kept) < 0)
            return failure();
        // The voice file is fetched only for steps with voice and a non-zero voice field, and a
        // failed voice fetch ends the download like any other failed fetch.
        if (voice && info->layout.value(record, *voice).toInt() != 0 && fetch(folder, voiceFileName(time), false) < 0)
            return failure();
    }
    return Outcome::success();
}

Outcome KelvoProDownloadStrategy::fetchLargeFile(const QString &folder, const DownloadStep &step)
{
    const QString name = QString::fromLatin1(step.fileName);
    const QString path = folder + name;
    QFile::remove(path); // a leftover of an interrupted run must not pass for this one
    const int result = transfer->readLargeFile(path, name, LargeFileBlockCount);
    // Only a recording that brought bytes counts as a done file; the empty and refused cases below
    // succeed without counting.
    if (result > 0) {
        countDone();
        return Outcome::success();
    }
    if (result == 0) {
        // An empty recording holds nothing to store; failing here would make every later
        // download of the monitor fail as well.
        LogSingleton()->writeLog(QStringLiteral("Holter recording %1 is empty.").arg(name));
        QFile::remove(path);
        return Outcome::success();
    }
    // The monitor refusing the file (it has no recording) leaves no local file and an answering
    // link; a transfer that broke off leaves a partial file or a silent link.
    const Outcome broken = transfer->lastOutcome();
    // A refusal is told apart from a break by the file being absent and the device still answering
    // a ping.
    if (QFileInfo::exists(path) || !transfer->ping())
        return broken;
    return Outcome::success();
}

QVector<quint8> KelvoProDownloadStrategy::userIds(DownloadStep::Users users) const
{
    // Device gives an empty list; runStep never asks for it, because device-wide steps do not loop
    // over users.
    return users == Users::UserList ? userIdList : users == Users::XUserList ? xUserIdList : QVector<quint8>();
}

QVector<quint8> KelvoProDownloadStrategy::readUserIds(const QString &path, int recordSize)
{
    // The id is the first byte of a user record; an absent list has no users.
    QVector<QByteArray> records;
    readRecords(path, recordSize, 0, &records);
    QVector<quint8> ids;
    for (const QByteArray &record : qAsConst(records))
        ids << quint8(record.at(0));
    return ids;
}
