#pragma once

// End-to-end rig for the download and sync tests: device images from kelvo-devsim, the
// simulator behind hidapi, one data directory per case, a download driven through the device
// manager as the sync dialog and kelvo-cli drive it, and the wire trace read back as the file
// names the host asked for.

#include "common/config/Config.h"
#include "common/utility/LogHelper.h"
#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "device/KelvoDevice.h"
#include "records/CheckType.h"
#include "records/DeviceDateTime.h"
#include "records/HolterHeader.h"
#include "records/ListFileReader.h"
#include "records/UserRecord.h"
#include "records/XUserRecord.h"
#include "support/LogWatch.h"
#include "support/SimEnv.h"
#include "sync/DownloadFolder.h"
#include "sync/DownloadSession.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace SyncTest {

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The file names the host started a transfer of, in order (single and large files).
inline QStringList requestedFiles(const QString &tracePath)
{
    const QByteArray written = SimEnv::hostWritten(SimEnv::readTrace(tracePath));
    QStringList names;
    int offset = 0;
    while (offset < written.size()) {
        // The identify block is 640 bytes of 'C'; every other request is a 1152-byte frame.
        const bool identify = quint8(written.at(offset)) == 0x43;
        const QByteArray request = written.mid(offset, identify ? 640 : 1152);
        offset += request.size();
        if (identify || request.size() < 35)
            continue;
        const int code = quint8(request.at(1));
        if (code != 0x0B && code != 0x1E)
            continue;
        QByteArray name = request.mid(15, 20);
        const int nul = name.indexOf('\0');
        names << QString::fromLatin1(nul < 0 ? name : name.left(nul));
    }
    return names;
}

// Each case has its own data directory, so the support log is named once in a folder that
// outlives them all.
inline void pinLog()
{
    static QTemporaryDir logDir;
    overrideDataDir(logDir.path());
    if (LogSingleton()->path().isEmpty())
        LogSingleton()->setFile(LogHelper::fileIn(logDir.path()));
}

struct DownloadRun
{
    bool ended = false;
    DEVINFO info{};
    QString path;                // empty when the download failed
    QStringList requested;       // device files the host asked for
    DownloadImportResult result; // the import that followed
};

// One case: its own data directory, images and trace; language 1 unless set.
class Rig
{
public:
    Rig()
    {
        dataDir = root.path() + "/data";
        overrideDataDir(dataDir);
        DbSingleton()->setDataDirectory(dataDir);
        CfgSingleton()->setLanguage(1);
    }
    ~Rig()
    {
        manager.reset();
        SimEnv::setDevices({});
    }

    QTemporaryDir root;
    QString dataDir;
    QString tracePath;
    int downloads = 0;
    std::unique_ptr<DeviceManager> manager;

    QString makeImage(int model, const QString &serial, int records = 3, int holterMinutes = 1, int users = 2)
    {
        const QString folder = root.path() + "/img_" + serial;
        QString output;
        const bool made = SimEnv::makeImage({"--model", QString::number(model), "--serial", serial, "--out", folder,
                                             "--users", QString::number(users), "--records", QString::number(records),
                                             "--holter-minutes", QString::number(holterMinutes)},
                                            &output);
        if (!made)
            qWarning().noquote() << "kelvo-devsim failed:" << output;
        return made ? folder : QString();
    }

    // Attaches the images and adopts them with one refresh of a manager without a timer.
    QList<std::shared_ptr<KelvoDevice>> attach(const QStringList &folders)
    {
        SimEnv::useSimulator(folders);
        if (!manager)
            manager = std::make_unique<DeviceManager>(DeviceManager::defaultCandidates(), false);
        manager->refreshNow();
        return manager->devices();
    }

    QList<std::shared_ptr<KelvoDevice>> refresh()
    {
        manager->refreshNow();
        return manager->devices();
    }

    DownloadOptions options() const
    {
        DownloadOptions value;
        value.dataDirectory = dataDir;
        value.chineseEdition = CfgSingleton()->isChineseEdition();
        return value;
    }

    // Downloads device index of the manager's list as the program does (a DownloadSession:
    // the download, then its import) and waits for the end of both.
    DownloadRun download(int index = 0)
    {
        DownloadRun run;
        startTrace();
        DownloadSession session(manager.get(), *DbSingleton(), options());
        QEventLoop loop;
        QObject::connect(&session, &DownloadSession::downloadEnded, [&](const DEVINFO &info, const QString &path) {
            run.ended = true;
            run.info = info;
            run.path = path;
        });
        QObject::connect(&session, &DownloadSession::finished, [&](const DownloadImportResult &result) {
            run.result = result;
            loop.quit();
        });
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        if (session.start(manager->devices().value(index)))
            loop.exec();
        run.requested = requestedFiles(tracePath);
        return run;
    }

    // Only the download, as if the program had been ended before its import: the download
    // folder is left as the device filled it.
    DownloadRun downloadWithoutImport(int index = 0)
    {
        DownloadRun run;
        startTrace();
        QEventLoop loop;
        QObject context;
        QObject::connect(manager.get(), &DeviceManager::deviceDownloadEnd, &context, [&](DEVINFO info, QString path) {
            run.ended = true;
            run.info = info;
            run.path = path;
            loop.quit();
        });
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        manager->downloadDevice(index, options());
        loop.exec();
        run.requested = requestedFiles(tracePath);
        return run;
    }

    // The import that followed the download.
    DownloadImportResult import(const DownloadRun &run) const { return run.result; }

    QString deviceDir(const QString &serial) const { return dataDir + "/" + serial; }

    // A new trace file per download: the simulator keeps the current one open.
    void startTrace()
    {
        tracePath = root.path() + QStringLiteral("/trace%1.txt").arg(++downloads);
        SimEnv::setTrace(tracePath);
    }
    QStringList filesIn(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// What an image holds, read back with the record readers: for every check type the number of
// records per list owner, and the names of the detail and voice files.
struct ImageContent
{
    QVector<UserRecord> users;
    QVector<XUserRecord> xUsers;
    QString folder;

    explicit ImageContent(const QString &imageFolder) : folder(imageFolder + "/")
    {
        users = UserRecord::readFile(folder + "usr.dat");
        xUsers = XUserRecord::readFile(folder + "xusr.dat");
    }

    // The per-user file names of a check type, with the user key each belongs to.
    QList<QPair<QString, QString>> listFiles(int checkType, const QString &serial) const
    {
        const CheckTypeInfo *info = checkTypeInfo(checkType);
        const QString base = QString::fromLatin1(info->listFile);
        QList<QPair<QString, QString>> files;
        if (!info->perUserFile) {
            files << qMakePair(base, QString());
        } else if (checkType == CheckType::SpotCheck || checkType == CheckType::MultiTest) {
            for (const XUserRecord &user : xUsers)
                files << qMakePair(QString::number(user.id) + base, serial + QString::fromUtf8(user.medicalId));
        } else {
            for (const UserRecord &user : users)
                files << qMakePair(QString::number(user.id) + base, serial + QString::fromUtf8(user.name));
        }
        return files;
    }

    QVector<QByteArray> records(int checkType, const QString &fileName) const
    {
        return ListFileReader::readCheckTypeList(checkType, folder + fileName).blocks;
    }

    int recordCount(int checkType, const QString &serial) const
    {
        int n = 0;
        for (const auto &file : listFiles(checkType, serial))
            n += records(checkType, file.first).size();
        return n;
    }

    // Detail file names of the records of a check type.
    QSet<QString> detailNames(int checkType, const QString &serial) const
    {
        QSet<QString> names;
        for (const auto &file : listFiles(checkType, serial)) {
            for (const QByteArray &record : records(checkType, file.first))
                names << DeviceDateTime::fromBytes(record).toText();
        }
        return names;
    }

    // Every file the image holds that a download keeps (no list file, no image settings).
    QSet<QString> keptFiles() const
    {
        QSet<QString> names;
        for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            if (name == "device.json" || name == "faults.json")
                continue;
            if (!name.contains('.') || name.contains(".wav"))
                names << name;
        }
        return names;
    }
};

} // namespace SyncTest
