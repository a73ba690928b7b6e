/*
 * Imports the folders a monitor exported (names beginning with Prefix) from a ';'-separated list
 * of source folders. onStartImport turns unreadable sources, folders linking out of their source
 * and undecodable names into failed results, then runs importDevice on each remaining folder in
 * name order, emitting progress after each and importFinished at the end; every result goes into
 * done, which allDone and allRead read. importDevice checks the device file and serial, archives
 * the folder, stores the device, and lets one KelvoProSyncStrategy store the users and then each
 * type folder in typeFolders order. importType stores a type's list files and, for types with
 * detail files, copies each record's files (copyFile) and stores its patient details (applyIni).
 */
#include "sync/ImportModel.h"

#include "common/Constants.h"
#include "common/utility/CheckedFile.h"
#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "device/KelvoDevice.h"
#include "records/CheckType.h"
#include "records/DeviceDateTime.h"
#include "records/DeviceInfo.h"
#include "records/EcgDetailHeader.h"
#include "records/OxygenSeries.h"
#include "sync/DownloadFolder.h"
#include "sync/KelvoProSyncStrategy.h"
#include "sync/RawArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

// The keys of group "BASEINFO" a type's record ".ini" files give.
enum IniKey
{
    // Bit flags combined in TypeFolder::iniKeys; applyIni uses a key only when its bit is set, and
    // with NoIni it reads no file at all.
    NoIni = 0,
    Name = 1,
    Birth = 2,
    Remark = 4,
    Gender = 8,
    // All four bits together, 15.
    AllKeys = Name | Birth | Remark | Gender,
};

// How importType finds a type's list files, and whose records they hold.
enum class Owners
{
    Device,    // one list for the device
    UserList,  // user id + list name per user of usr.dat
    XUserList, // user id + list name per user of xusr.dat
    NibpFolder // medical id + "/" + user id + list name per user of xusr.dat
};

struct TypeFolder
{
    // The subfolder of the exported device folder, matched on disk exactly.
    const char *name;
    int checkType; // read and stored as
    Owners owners;
    // Whether each stored record may have detail, ".wav", ".o" and ".ini" files beside it to copy
    // and apply.
    bool detailFiles;
    // The IniKey bits the type's ".ini" files are read for.
    int iniKeys;
};

// A record's ".ini" holds a few short lines.
constexpr qint64 MaxIniSize = 64 * 1024;
// A voice note or ".o" file: far larger than any a monitor writes.
constexpr qint64 MaxCompanionSize = 16 * 1024 * 1024;

// The names in a folder exactly as stored: the folders whose names are no valid text in the
// file system's encoding (which QDir leaves out without a word) come back in *undecodable,
// shown escaped.
QStringList folderNames(const QString &path, QStringList *undecodable)
{
#ifdef Q_OS_UNIX
    // Read with readdir, so that names QDir would drop still turn up.
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw == "." || raw == "..")
            continue;
        const QString name = QFile::decodeName(raw);
        struct stat status;
        // A name is usable only when it decodes and encodes back to the same bytes. Otherwise only
        // directories are reported, percent-encoded with '/', space, '_', '-', '.' and '~' left
        // readable. fstatat follows links, so a link to a directory counts as a directory.
        if (QFile::encodeName(name) == raw)
            names << name;
        else if (::fstatat(::dirfd(dir), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode))
            *undecodable << QString::fromLatin1(raw.toPercentEncoding("/ _-.~"));
    }
    ::closedir(dir);
    // Sorted, so that folders import in the same order on every run.
    std::sort(names.begin(), names.end());
    std::sort(undecodable->begin(), undecodable->end());
    return names;
#else
    // Elsewhere the names come through QDir, sorted by name, and *undecodable is left as it was.
    Q_UNUSED(undecodable)
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
#endif
}

// In the order the type folders are imported.
// clang-format off
const TypeFolder typeFolders[] = {
    {"ECG",            CheckType::Ecg,          Owners::Device,     true,  AllKeys},
    {"Oximeter",       CheckType::Oximeter,     Owners::Device,     false, NoIni},
    {"Daily Check",    CheckType::DailyCheck,   Owners::UserList,   true,  Remark},
    {"Spot Check",     CheckType::SpotCheck,    Owners::XUserList,  true,  Name | Remark | Gender},
    {"Thermometer",    CheckType::Thermometer,  Owners::Device,     false, NoIni},
    {"Sleep Monitor",  CheckType::SleepMonitor, Owners::Device,     true,  AllKeys},
    {"Pedometer",      CheckType::Pedometer,    Owners::UserList,   false, NoIni},
    {"NIBP",           CheckType::NibpUser,     Owners::NibpFolder, false, NoIni},
    // Exported with the thermometer's list file and read as one.
    {"SpO2 with TEMP", CheckType::Thermometer,  Owners::Device,     false, NoIni},
};
// clang-format on

// The "BASEINFO" group of a record's ".ini" file, in the locale's text codec, into *values. Read
// by hand: QSettings would turn a remark holding a comma into a list. Why the file was refused
// unread, or empty.
QString readBaseInfo(const QString &path, QMap<QString, QString> *values)
{
    QByteArray bytes;
    QString error;
    // Reading is capped at MaxIniSize; any status other than Ok returns CheckedFile's reason and
    // leaves *values untouched.
    if (CheckedFile::read(path, MaxIniSize, &bytes, &error) != CheckedFile::Status::Ok)
        return error;
    const QString text = QTextCodec::codecForLocale()->toUnicode(bytes);
    bool inGroup = false;
    // Lines are split on '\n' and trimmed, so "\r\n" endings read the same.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each section header switches the group; keys count only under [BASEINFO], even when
            // that header appears more than once.
            inGroup = line == QLatin1String("[BASEINFO]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // Lines without '=', or with nothing before it, are skipped.
        if (!inGroup || equals <= 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        // One pair of surrounding quotes is dropped, so Remark = "a, b" gives key Remark with
        // value a, b; a later duplicate key overwrites the earlier one.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        values->insert(line.left(equals).trimmed(), value);
    }
    return QString();
}

} // namespace

ImportModel::ImportModel(DbOperator &recordStore, const QString &sources, const QString &dataDir, QObject *parent)
    : QObject(parent), store(recordStore), sourcePaths(sources), dataDirectory(dataDir)
{
    qRegisterMetaType<FolderImportResult>();
}

// True also when done is empty; false for any folder that was not read or carries an error,
// refused lists and copy or read problems included.
bool ImportModel::allDone() const
{
    for (const FolderImportResult &result : done) {
        if (!result.read || !result.error.isEmpty())
            return false;
    }
    return true;
}

// Unlike allDone, a folder that was read but whose later steps failed still counts here.
bool ImportModel::allRead() const
{
    for (const FolderImportResult &result : done) {
        if (!result.read)
            return false;
    }
    return true;
}

// On Windows '/' becomes '\' first. Parts split on ';' are dropped when empty or blank but are not
// trimmed, so "C:/a; ;D:/b" gives "C:/a" and "D:/b" (with backslashes on Windows).
QStringList ImportModel::splitSources(const QString &text)
{
    QString paths = text;
#ifdef Q_OS_WIN
    paths.replace(QLatin1Char('/'), QLatin1Char('\\'));
#endif
    QStringList sources;
    for (const QString &part : paths.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            sources << part;
    }
    return sources;
}

// True only for one path component: not empty, not "." or "..", and with no '/' or '\'. Used on
// the medical id, which comes from the export's files and names an NIBP subfolder.
bool ImportModel::isFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

void ImportModel::onStartImport()
{
    // Reset so that a second run reports only itself.
    finished = false;
    done.clear();
    QStringList deviceFolders;
    for (const QString &source : splitSources(sourcePaths)) {
        const QDir dir(source);
        // A source that is missing, is no folder, or cannot be read becomes a failed result, and
        // the next source is tried.
        if (!QFileInfo(source).isDir() || !QFileInfo(source).isReadable()) {
            FolderImportResult unreadable;
            unreadable.folder = source;
            unreadable.error = QStringLiteral("%1 is not a readable folder").arg(QDir::toNativeSeparators(source));
            LogSingleton()->writeLog(QStringLiteral("Import: ") + unreadable.error);
            done << unreadable;
            continue;
        }
        QStringList undecodable;
        const QStringList names = folderNames(source, &undecodable);
        for (const QString &name : names) {
            // Case-sensitive: only the monitor's own export names.
            if (!name.startsWith(QLatin1String(Prefix)) || !QFileInfo(dir.filePath(name)).isDir())
                continue;
            // A folder is kept only when it resolves inside its source; one linking elsewhere is
            // reported and skipped.
            if (CheckedFile::staysInside(dir.filePath(name), source)) {
                deviceFolders << dir.filePath(name);
                continue;
            }
            FolderImportResult skipped;
            skipped.folder = dir.filePath(name);
            skipped.error = QStringLiteral("%1 links out of %2, folder skipped")
                                .arg(QDir::toNativeSeparators(skipped.folder), QDir::toNativeSeparators(source));
            LogSingleton()->writeLog(QStringLiteral("Import: ") + skipped.error);
            done << skipped;
        }
        // Undecodable names are filtered by the prefix too; they are logged and recorded but never
        // imported.
        for (const QString &name : qAsConst(undecodable)) {
            if (!name.startsWith(QLatin1String(Prefix)))
                continue;
            // No path of the program can name it: said and counted, never passed over in silence.
            FolderImportResult skipped;
            skipped.folder = dir.filePath(name);
            skipped.error = QStringLiteral("%1: the folder name is not valid UTF-8, folder skipped")
                                .arg(QDir::toNativeSeparators(skipped.folder));
            LogSingleton()->writeLog(QStringLiteral("Import: ") + skipped.error);
            done << skipped;
        }
    }
    // progress counts only the folders imported, not the failed results recorded above: three
    // folders give 1/3, 2/3 and 3/3.
    for (int i = 0; i < deviceFolders.size(); ++i) {
        const FolderImportResult result = importDevice(deviceFolders.at(i));
        done << result;
        emit progress(i + 1, deviceFolders.size(), result);
    }
    finished = true;
    emit importFinished();
}

FolderImportResult ImportModel::importDevice(const QString &path)
{
    FolderImportResult result;
    result.folder = path;
    // A trailing '/' for joining names; result.folder keeps the path as found.
    const QString folder = path + QLatin1Char('/');
    const QString deviceFile = folder + QLatin1String(kz::ExportDeviceInfoFileName);
    DeviceInfo info;
    // The device file is refused when it links out of the folder and is read without a branch
    // code; the failure text is the refusal or, without one, the generic line.
    QString refusal = CheckedFile::linkOutRefusal(deviceFile, path);
    if (!refusal.isEmpty() || !DeviceInfo::readDeviceFile(deviceFile, &info, nullptr, &refusal)) {
        result.error = refusal.isEmpty()
                           ? QCoreApplication::translate("SyncMessages", "%1 holds no readable %2")
                                 .arg(QDir::toNativeSeparators(path), QLatin1String(kz::ExportDeviceInfoFileName))
                           : refusal;
        LogSingleton()->writeLog(QStringLiteral("Import: ") + result.error);
        return result;
    }
    result.serialNumber = info.serialNumber();
    // The serial names the device's folder of the data directory, like a downloaded one.
    if (!KelvoDevice::isAcceptableSerial(result.serialNumber)) {
        result.error = QCoreApplication::translate("SyncMessages",
                                                   "%1: the serial number \"%2\" is not acceptable, folder skipped")
                           .arg(QDir::toNativeSeparators(path), result.serialNumber);
        LogSingleton()->writeLog(QStringLiteral("Import: ") + result.error);
        return result;
    }
    // read becomes true once the serial is accepted, so a later archive or store failure leaves
    // read true with an error: allRead counts such a folder, allDone does not.
    result.read = true;
    // Kept as it came before anything of it is stored, as a download is.
    QString archiveError;
    // With archiving off this step is skipped.
    if (archiving && !RawArchive::keep(path, dataDirectory, result.serialNumber, archiveLimit, &archiveError)) {
        result.error = QCoreApplication::translate("SyncMessages", "%1; nothing was stored").arg(archiveError);
        LogSingleton()->writeLog(QStringLiteral("Import: ") + result.error);
        return result;
    }
    const QString target = dataDirectory + QLatin1Char('/') + result.serialNumber;
    // The device's folder of the data directory, which the copied detail files go into.
    QDir().mkpath(target);
    // A device known already keeps its row (and the branch code its downloads stored).
    if (!store.isDeviceExist(result.serialNumber) && !store.insertDevice(info, QString())) {
        result.error =
            QCoreApplication::translate("SyncMessages", "the device %1 could not be stored").arg(result.serialNumber);
        return result;
    }
    // setReadFolder ties the strategy to the exported folder. storeUsers must come before the type
    // folders, because importType takes the owners of per-user lists from strategy.users() and
    // xUsers().
    KelvoProSyncStrategy strategy(store);
    strategy.setSerialNumber(result.serialNumber);
    strategy.setModelCode(info.hwMajor);
    strategy.setReadFolder(path);
    strategy.storeUsers(folder);
    // Types import in table order, and an absent type folder is skipped.
    for (int i = 0; i < int(sizeof(typeFolders) / sizeof(typeFolders[0])); ++i) {
        const QString typeFolder = folder + QLatin1String(typeFolders[i].name) + QLatin1Char('/');
        if (QFileInfo(typeFolder).isDir())
            importType(strategy, typeFolder, i, &result);
    }
    result.report = strategy.report();
    // List, copy and read problems are joined into one error with "; "; it stays empty when there
    // are none, and the folder then counts as done.
    QStringList problems;
    if (result.report.failedLists > 0)
        problems << result.report.failureText(result.serialNumber);
    if (result.filesFailed > 0)
        problems << QCoreApplication::translate("SyncMessages",
                                                "%n file(s) could not be copied into the data directory: %1", nullptr,
                                                result.filesFailed)
                        .arg(result.firstCopyProblem);
    if (result.filesUnread > 0)
        problems << QCoreApplication::translate("SyncMessages", "%n file(s) could not be read: %1", nullptr,
                                                result.filesUnread)
                        .arg(result.firstReadProblem);
    result.error = problems.join(QStringLiteral("; "));
    return result;
}

void ImportModel::importType(KelvoProSyncStrategy &strategy, const QString &typeFolder, int typeIndex,
                             FolderImportResult *result)
{
    const TypeFolder &type = typeFolders[typeIndex];
    const QString serial = result->serialNumber;
    // The check type's list file name in its export form.
    const QString listName = checkTypeFileName(type.checkType, CheckTypeFileForm::ImportForm);
    QVector<QPair<QString, User>> lists; // list file and owner
    switch (type.owners) {
    case Owners::Device:
        // One list for the whole device, owned by no user.
        lists.append({typeFolder + listName, User()});
        break;
    case Owners::UserList:
        for (const UserRecord &rec : strategy.users())
            lists.append({typeFolder + QString::number(rec.id) + listName, User::fromUserRecord(rec, serial)});
        break;
    case Owners::XUserList:
    case Owners::NibpFolder:
        for (const XUserRecord &rec : strategy.xUsers()) {
            const User user = User::fromXUserRecord(rec, serial);
            QString folder = typeFolder;
            if (type.owners == Owners::NibpFolder) {
                // A medical id that is not a single folder name is passed over, so no list path
                // leaves the NIBP folder through it.
                if (!isFolderName(user.medicalId))
                    continue;
                folder += user.medicalId + QLatin1Char('/');
            }
            lists.append({folder + QString::number(rec.id) + listName, user});
        }
        break;
    }
    const QString target = dataDirectory + QLatin1Char('/') + serial + QLatin1Char('/');
    // The exported device folder: cleanPath drops the trailing '/' and path() takes the parent, so
    // "/x/Kelvo_1/ECG/" gives "/x/Kelvo_1".
    const QString deviceFolder = QFileInfo(QDir::cleanPath(typeFolder)).path();
    for (const auto &list : qAsConst(lists)) {
        // An owner without a list of this type is skipped.
        if (!QFileInfo::exists(list.first))
            continue;
        // Returns the bytes of each record stored from the list.
        const QVector<QByteArray> records = strategy.storeListFile(type.checkType, list.first, list.second);
        if (!type.detailFiles)
            continue;
        for (const QByteArray &record : records) {
            bool ok = false;
            // Each record begins with its device time, whose text names its detail files; a record
            // without a valid time gets no files and no details.
            const DeviceDateTime time = DeviceDateTime::fromBytes(record, 0, &ok);
            if (!ok || !time.isValid())
                continue;
            // Files are copied before the patient details are applied; a failure in either is
            // counted, and the next record still goes on.
            copyDetailFiles(deviceFolder, typeFolder, time.toText(), target, result);
            applyIni(typeFolder, time.toText(), serial, type.iniKeys, list.second, result);
        }
    }
}

void ImportModel::copyDetailFiles(const QString &deviceFolder, const QString &typeFolder, const QString &time,
                                  const QString &target, FolderImportResult *result)
{
    const struct
    {
        QString name;
        qint64 maxSize;
    } files[] = {
        // The detail file: an ECG waveform or a sleep record's oxygen series.
        {time, qMax(EcgDetailHeader::MaxFileSize, OxygenSeries::MaxFileSize)},
        {time + QStringLiteral(".wav"), MaxCompanionSize},
        {time + QStringLiteral(".o"), MaxCompanionSize},
    };
    // The detail file's cap is the larger of the ECG and oxygen-series limits, since both kinds
    // share the bare time as their name.
    for (const auto &file : files) {
        const QString from = typeFolder + file.name;
        const QString to = target + file.name;
        const QFileInfo source(from);
        // A dangling link does not exist, yet it is still checked, so it is reported rather than
        // passed over.
        if (!source.exists() && !source.isSymLink())
            continue;
        QString error;
        // Links are judged against the whole exported device folder, not only the type folder.
        if (!CheckedFile::staysInside(from, deviceFolder))
            error = QStringLiteral("%1 links out of its folder, not copied").arg(QDir::toNativeSeparators(from));
        else if (QFileInfo::exists(to) && DownloadFolder::sameContent(from, to))
            continue;
        else if (copyFile(from, to, file.maxSize, &error)) {
            // Identical copies already in place are skipped above and counted nowhere, so a rerun
            // counts only what changed.
            ++result->filesCopied;
            continue;
        }
        // Every failure is logged and counted; only the first reason is kept for the summary.
        LogSingleton()->writeLog(QStringLiteral("Import: ") + error);
        ++result->filesFailed;
        if (result->firstCopyProblem.isEmpty())
            result->firstCopyProblem = error;
    }
}

bool ImportModel::copyFile(const QString &from, const QString &to, qint64 maxSize, QString *error)
{
    QFile source;
    // Opened with maxSize as a cap; when CheckedFile gives no reason, the file is taken to be
    // gone.
    if (CheckedFile::open(source, from, maxSize, error) != CheckedFile::Status::Ok) {
        if (error->isEmpty())
            *error = QCoreApplication::translate("SyncMessages", "%1 is gone, not copied")
                         .arg(QDir::toNativeSeparators(from));
        return false;
    }
    // Written under another name first: a run cut off (or a full disk) never leaves half a file
    // under the real one.
    const QString part = to + QStringLiteral(".part");
    // A leftover ".part" from an earlier run is removed, so that NewOnly can create it.
    QFile::remove(part);
    QFile copy(part);
    bool written = copy.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    constexpr qint64 ChunkSize = 1 << 16;
    // Copied in chunks of 64 KiB; an empty read before the end counts as a failure.
    while (written && !source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        written = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
    }
    written = written && copy.flush();
    // The reason is taken before close, which may flush and set an error of its own; that error is
    // checked after close.
    const QString why = copy.errorString();
    copy.close();
    written = written && copy.error() == QFileDevice::NoError;
    if (!written) {
        QFile::remove(part);
        *error = QCoreApplication::translate("SyncMessages", "%1 could not be copied to %2: %3")
                     .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), why);
        return false;
    }
    // A differing copy placed before (cut by a full disk, say) is kept aside, not lost.
    if (QFileInfo::exists(to)) {
        const QString aside = DownloadFolder::setAside(to);
        if (aside.isEmpty()) {
            QFile::remove(part);
            *error = QCoreApplication::translate("SyncMessages", "%1 differs from %2, which could not be set aside")
                         .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to));
            return false;
        }
        LogSingleton()->writeLog(
            QStringLiteral("Import: %1 differs from %2: the placed copy is kept as %3.").arg(from, to, aside));
    }
    // The finished copy takes the real name only now.
    if (!QFile::rename(part, to)) {
        QFile::remove(part);
        *error = QCoreApplication::translate("SyncMessages", "%1 could not be renamed to %2")
                     .arg(part, QDir::toNativeSeparators(to));
        return false;
    }
    return true;
}

void ImportModel::applyIni(const QString &typeFolder, const QString &time, const QString &serial, int iniKeys,
                           const User &owner, FolderImportResult *result)
{
    // The record's ".ini" sits beside its detail file and is named by its time.
    const QString path = typeFolder + time + QStringLiteral(".ini");
    // Types without ini keys, and records without the file, get no patient details.
    if (iniKeys == NoIni || !QFileInfo::exists(path))
        return;
    QMap<QString, QString> values;
    // The file is read only when it does not link out of the type folder.
    QString refusal = CheckedFile::linkOutRefusal(path, typeFolder);
    if (refusal.isEmpty())
        refusal = readBaseInfo(path, &values);
    if (!refusal.isEmpty()) {
        // The record stays, without these details; the import says it was not whole.
        LogSingleton()->writeLog(QStringLiteral("Import: ") + refusal);
        ++result->filesUnread;
        if (result->firstReadProblem.isEmpty())
            result->firstReadProblem = refusal;
        return;
    }
    // What the .ini does not carry stays unknown (no name, gender -1, no date), never a default:
    // the views show the list owner's details there, or "--" without one.
    ReportUser user;
    // Keyed by the record time followed by the serial.
    user.flowid = time + serial;
    user.userId = owner.userId;
    user.sex = -1;
    // A key counts only when the type reads it and the file holds it; a Spot Check file's Birth is
    // ignored, since that type reads only Name, Remark and Gender.
    const auto carried = [&](int key, const char *name) {
        return (iniKeys & key) && values.contains(QLatin1String(name));
    };
    if (carried(Name, "Name"))
        user.name = values.value(QStringLiteral("Name"));
    // Birth must have the form "yyyy/MM/dd"; "1980/02/30" or any other form leaves the birthday
    // unset.
    const QDate birth = QDate::fromString(values.value(QStringLiteral("Birth")), QStringLiteral("yyyy/MM/dd"));
    if (carried(Birth, "Birth") && birth.isValid())
        user.birthday = birth;
    if (carried(Remark, "Remark"))
        user.remarks = values.value(QStringLiteral("Remark"));
    // "##" in a remark stands for a line break and is written as "\r\n".
    user.remarks.replace(QLatin1String("##"), QLatin1String("\r\n"));
    const QString gender = values.value(QStringLiteral("Gender"));
    // Female gives 1 and Male 0; any other text keeps -1.
    if (carried(Gender, "Gender") && (gender == QLatin1String("Female") || gender == QLatin1String("Male")))
        user.sex = gender == QLatin1String("Female") ? 1 : 0;
    // A report patient edited since (or imported before) is kept: the import never writes over it.
    if (store.queryReportUser(user.flowid, nullptr))
        return;
    // Stored as text through bound values: the names come from files.
    if (!store.saveReportUser(user))
        LogSingleton()->writeLog(QStringLiteral("Import: the patient of %1 could not be stored.").arg(path));
}
