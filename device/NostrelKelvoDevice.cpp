/*
 * The HID monitor object, which talks to the device through an XDumper2 transfer. connectDevice
 * identifies the device and checks its serial. The first time a device is accepted, the object
 * moves to its own worker thread, so downloads queued by startDownloadAll run there.
 * downloadAllFile makes the temp folder, writes the device-info file, picks a strategy by model
 * code and runs it with transferMutex held. disconnectDevice interrupts a running download and
 * waits for that mutex before closing the link. The state becomes Downloading under the
 * process-wide state lock and returns to Connected whenever a download ends.
 */
#include "device/NostrelKelvoDevice.h"

#include "common/Constants.h"
#include "common/DataDirNames.h"
#include "common/utility/LogHelper.h"
#include "common/utility/LogTag.h"
#include "device/DownloadStrategy.h"
#include "device/HidClass.h"
#include "device/XDumper2.h"
#include "device/hid/HidNoticeLog.h"
#include "records/DevFilter.h"
#include "records/DeviceInfo.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <cerrno>

namespace {

// Serial text fit for one log line: anything outside printable ASCII shown as \xNN.
QString printable(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Printable ASCII is kept as it is, and anything else becomes \x with at least two hex
        // digits; a tab becomes "\x09".
        if (u >= 0x20 && u < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

NostrelKelvoDevice::NostrelKelvoDevice(QObject *parent)
    : KelvoDevice(parent), dumper(new XDumper2(this)), strategyFactory(&DownloadStrategy::forModel)
{
}

NostrelKelvoDevice::~NostrelKelvoDevice()
{
    if (workerThread) {
        workerThread->quit();
        // The thread is told to quit first, and only a thread other than the worker waits for it
        // to finish.
        if (QThread::currentThread() != workerThread.get()) {
            workerThread->wait();
        } else {
            // The last reference was dropped on the worker itself, which cannot wait for its own
            // end; the thread object goes once the thread has really finished, never before.
            QThread *running = workerThread.release();
            connect(running, &QThread::finished, running, &QObject::deleteLater);
        }
    }
    strategy.reset();
}

QString NostrelKelvoDevice::defaultSerial(int deviceType)
{
    // Only used when the device reports an empty serial: type 1 gets seven zeros, type 4 gets six,
    // and every other type gets eight.
    switch (deviceType) {
    case 1:
        return QStringLiteral("0000000");
    case 4:
        return QStringLiteral("000000");
    default:
        return QStringLiteral("00000000");
    }
}

int NostrelKelvoDevice::connectDevice()
{
    DEVINFO info = devInfo();
    if (!dumper->identify(info)) {
        setState(Disconnected);
        return 0;
    }
    QString code;
    dumper->getBranchCode(code);
    if (info.serialNumber[0] == '\0')
        DevInfo::setSerialText(info, defaultSerial(info.deviceType));
    const QString serial = DevInfo::serialText(info);
    if (!DevInfo::hasWholeSerial(info)) {
        // The notice key joins the device path and the serial, so each monitor and serial pair has
        // its own entry in the notice log.
        HidNoticeLog::instance().writeOnce(
            QStringLiteral("serial:") + QString::fromLocal8Bit(dumper->hidClass()->path()) + QLatin1Char('/') + serial,
            QStringLiteral(
                "Device serial number starting \"%1\" refused: longer than the %2 characters a record keeps.")
                .arg(printable(serial))
                .arg(DeviceInfo::SerialSize - 1));
        setState(Disconnected);
        return 0;
    }
    if (!isAcceptableSerial(serial)) {
        // Left open until the candidate is released, so that the manager's further attempts
        // of this refresh move on to the next monitor.
        HidNoticeLog::instance().writeOnce(
            QStringLiteral("serial:") + QString::fromLocal8Bit(dumper->hidClass()->path()) + QLatin1Char('/') + serial,
            (DataDirNames::isReserved(serial)
                 ? QStringLiteral("Device serial number \"%1\" refused: the data directory keeps that name for its "
                                  "own folders.")
                 : QStringLiteral(
                       "Device serial number \"%1\" refused: only letters, digits, \"_\" and \"-\" are allowed."))
                .arg(printable(serial)));
        setState(Disconnected);
        return 0;
    }
    // The identity is stored only after every check has passed, so a refused monitor leaves the
    // object's earlier values unchanged.
    setDevInfo(info);
    setBranchCode(code);
    setSerialNumber(serial);
    setDisplayName(DevFilter::displayName(info.deviceType, serial, code));
    setVersion(QStringLiteral("V%1.%2").arg(info.swMajor).arg(info.swMinor));
    setState(Connected);
    // The worker thread is made on the first successful connect only; later reconnects reuse it
    // and do not move the object again.
    if (!workerThread) {
        workerThread = std::make_unique<QThread>();
        moveToThread(workerThread.get());
        workerThread->start(QThread::InheritPriority);
    }
    return 1;
}

int NostrelKelvoDevice::ping()
{
    const int answered = dumper->ping() ? 1 : 0;
    // The state becomes 1 (Connected) when the device answered and 0 (Disconnected) when it did
    // not.
    setState(answered);
    return answered;
}

int NostrelKelvoDevice::disconnectDevice()
{
    // Closing the handle under a running transfer would pull it from under the worker thread.
    const bool downloading = state() == Downloading;
    // The interrupt makes the running transfer fail at its next write. The lock then waits until
    // the download has returned, and clearing the flag lets later transfers work again.
    if (downloading)
        dumper->hidClass()->interrupt();
    QMutexLocker transfers(&transferMutex);
    if (downloading)
        dumper->hidClass()->clearInterrupt();
    // The state becomes Disconnected only when the dumper reports success; otherwise the earlier
    // state is returned.
    if (dumper->disconnectDevice())
        setState(Disconnected);
    return state();
}

bool NostrelKelvoDevice::writeDeviceInfoFile(const QString &folder) const
{
    QFile file(folder + QLatin1String(kz::DeviceInfoFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // File layout: the device-info bytes, then the branch code in Latin-1, then one zero byte.
    QByteArray bytes = DevInfo::toBytes(devInfo());
    bytes += branchCode().toLatin1();
    bytes += '\0';
    return file.write(bytes) == bytes.size() && file.flush();
}

void NostrelKelvoDevice::downloadAllFile()
{
    const DEVINFO info = devInfo();
    LogSingleton()->writeLog(DevInfo::serialText(info) + QStringLiteral(" start download."));
    const DownloadOptions options = downloadOptions();
    // Example: data directory "/data" and serial "AB12" give "/data/temp_AB12/".
    const QString folder = QStringLiteral("%1/temp_%2/").arg(options.dataDirectory, serialNumber());
    Outcome outcome;
    if (options.dataDirectory.isEmpty()) {
        LogSingleton()->writeLog(QStringLiteral("Downloading error: no data directory given."));
        outcome = Outcome(Outcome::Status::Refused, tr("no data directory is set"));
    } else {
        outcome = runDownload(folder, options);
    }
    const bool result = outcome.ok();
    LogSingleton()->writeLog(QStringLiteral("Download result:") + QString::number(result ? 1 : 0));
    if (!result)
        LogSingleton()->writeLog(QStringLiteral("Download failed: ") + outcome.text());
    // Reset on every path, including failures that happen before runDownload has entered
    // Downloading.
    setState(Connected);
    emit downloadEnd(result, info, folder, outcome);
}

Outcome NostrelKelvoDevice::runDownload(const QString &folder, const DownloadOptions &options)
{
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        // errno is copied at once, before the log call has a chance to change it.
        const int error = errno;
        LogSingleton()->writeLog(folder + QStringLiteral(" created failed."));
        return Outcome::fromErrno(error, tr("the folder %1 could not be made").arg(QDir::toNativeSeparators(folder)));
    }
    {
        // Taken as the state lock requires, so the manager cannot be in the middle of a ping when
        // the state turns to Downloading.
        QMutexLocker locker(&deviceStateMutex());
        setState(Downloading);
    }
    // Cleared first, so that a write failure which does not set errno is not reported with an
    // older value.
    errno = 0;
    if (!writeDeviceInfoFile(folder)) {
        const int error = errno;
        LogSingleton()->writeLog(QStringLiteral("Can't save device information."));
        return Outcome::fromErrno(error,
                                  tr("%1 could not be written")
                                      .arg(QDir::toNativeSeparators(folder + QLatin1String(kz::DeviceInfoFileName))));
    }
    const int type = devInfo().deviceType;
    // A missing factory and a factory that returns null both end as Refused for this model code.
    std::shared_ptr<DownloadStrategy> chosen = strategyFactory ? strategyFactory(type) : nullptr;
    if (!chosen) {
        LogSingleton()->writeLog(QStringLiteral("No download strategy for device type %1.").arg(type));
        return {Outcome::Status::Refused, tr("the monitor's model %1 cannot be downloaded").arg(type)};
    }
    chosen->setModelCode(type);
    chosen->setSerialNumber(serialNumber());
    chosen->setTransfer(dumper);
    chosen->setOptions(options);
    // File progress is passed on directly on the thread that runs the download; the byte progress
    // link uses Qt's automatic connection.
    connect(chosen.get(), &DownloadStrategy::fileDownloadProgress, this, &KelvoDevice::fileDownloadProgress,
            Qt::DirectConnection);
    connect(chosen.get(), &DownloadStrategy::singleFileDownloadProgress, this,
            &KelvoDevice::singleFileDownloadProgress);
    // Held as a member, so the strategy outlives this call and is released by the next download or
    // by the destructor.
    strategy = chosen;
    // Held for the whole download, so disconnectDevice cannot close the link until the strategy
    // returns.
    QMutexLocker transfers(&transferMutex);
    return strategy->download(folder);
}
