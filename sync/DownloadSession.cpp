/*
 * Drives one download and then its import. start() finds the device in the manager's list, ties
 * progress relays and a destroyed watch to a context object, and asks the manager to download with
 * a request built from the record store. onDownloadEnd, queued from the manager, accepts only the
 * awaited serial, drops those connections and imports: at once when there is no folder, else on a
 * worker QThread whose result reaches finish() on this thread. onDeviceGone ends the wait instead
 * when the device object goes first. busy, waitingForDevice, serial and context are the state
 * these steps share.
 */
#include "sync/DownloadSession.h"

#include "db/DbOperator.h"
#include "device/DeviceManager.h"
#include "device/DownloadStrategy.h"
#include "device/KelvoDevice.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "sync/DownloadImporter.h"

#include <QCoreApplication>
#include <QThread>

DownloadSession::DownloadSession(DeviceManager *deviceManager, DbOperator &recordStore,
                                 const DownloadOptions &downloadOptions, QObject *parent)
    : QObject(parent), manager(deviceManager), store(recordStore), options(downloadOptions)
{
    // Registered so that queued connections can carry the device types and the import result.
    registerDeviceMetaTypes();
    qRegisterMetaType<DownloadImportResult>();
    // The manager relays the end of every device's download from its own threads.
    connect(manager, &DeviceManager::deviceDownloadEnd, this, &DownloadSession::onDownloadEnd, Qt::QueuedConnection);
}

DownloadSession::~DownloadSession()
{
    delete context;
    if (importThread) {
        // importThread is a QPointer that turns null once a finished import thread has been
        // deleted, so only a thread still alive is waited for.
        importThread->wait();
        delete importThread;
    }
}

bool DownloadSession::start(const std::shared_ptr<KelvoDevice> &device)
{
    if (busy || !device)
        return false;
    // The manager's list may have changed since the caller read it: the index is looked up now.
    const int index = manager->devices().indexOf(device);
    if (index < 0)
        return false;

    busy = true;
    // Guards the single end: whichever of onDownloadEnd and onDeviceGone comes first clears it,
    // and the other then returns.
    waitingForDevice = true;
    serial = device->serialNumber();
    // A child of the session, so it also goes with the session if the download never ends.
    context = new QObject(this);
    connect(
        device.get(), &KelvoDevice::fileDownloadProgress, context,
        [this](int done, int total) { emit fileProgress(done, total); }, Qt::QueuedConnection);
    connect(
        device.get(), &KelvoDevice::singleFileDownloadProgress, context,
        [this](int current, int total) { emit byteProgress(current, total); }, Qt::QueuedConnection);
    // A device object released before its end reached us (the program is closing) ends the wait.
    connect(
        device.get(), &QObject::destroyed, context, [this] { onDeviceGone(); }, Qt::QueuedConnection);
    manager->downloadDevice(index, requestFor(*device));
    return true;
}

DownloadOptions DownloadSession::requestFor(const KelvoDevice &device) const
{
    DownloadOptions request = options;
    // RD70 gets the times of the ECG records already stored, Travix the flowids already synced;
    // other models get the options unchanged.
    if (DevFilter::isRD70(device.serialNumber())) {
        for (const StoredRecord &record : store.queryRecords(CheckType::Ecg, device.serialNumber()))
            request.knownRecordTimes << record.time.toDateTime();
    } else if (device.devInfo().deviceType == TravixModelCode) {
        request.syncedFlowids = store.syncedFlowids(device.serialNumber());
    }
    return request;
}

void DownloadSession::onDownloadEnd(const DEVINFO &devInfo, const QString &path, const Outcome &outcome)
{
    // Ends of other devices, or an end arriving after onDeviceGone, are ignored.
    if (!waitingForDevice || DevInfo::serialText(devInfo) != serial)
        return;
    waitingForDevice = false;
    delete context;
    context = nullptr;
    emit downloadEnded(devInfo, path);
    if (path.isEmpty()) {
        // Nothing is imported without a folder, so this runs here without a worker thread.
        finish(DownloadImporter(store, options.dataDirectory).importDownload(devInfo, path, outcome));
        return;
    }

    // Shared between the worker, which fills it, and the finished slot, which reads it after the
    // thread has ended.
    auto result = std::make_shared<DownloadImportResult>();
    // Copied now, so a setOptions call during the import does not reach it; archiving keeps the
    // importer's default, on.
    const QString dataDir = options.dataDirectory;
    const qint64 archiveLimit = options.archiveLimit;
    DbOperator *db = &store;
    QThread *thread = QThread::create([result, db, dataDir, archiveLimit, devInfo, path, outcome] {
        DownloadImporter importer(*db, dataDir);
        importer.setArchiveLimit(archiveLimit);
        *result = importer.importDownload(devInfo, path, outcome);
    });
    thread->setObjectName(QStringLiteral("import"));
    importThread = thread;
    // finished is emitted by the ending thread; the result is taken over on ours.
    connect(thread, &QThread::finished, this, [this, thread, result] {
        // The thread object goes later, and importThread then turns null.
        thread->deleteLater();
        finish(*result);
    });
    thread->start();
}

void DownloadSession::onDeviceGone()
{
    if (!waitingForDevice)
        return;
    waitingForDevice = false;
    // Called through a connection that context receives: it goes once this call is over.
    context->deleteLater();
    context = nullptr;
    // downloaded stays false: nothing was imported.
    DownloadImportResult result;
    result.serialNumber = serial;
    result.outcome = Outcome(
        Outcome::Status::Io,
        QCoreApplication::translate("SyncMessages", "the monitor went away during the download; nothing was stored"));
    finish(result);
}

void DownloadSession::finish(const DownloadImportResult &result)
{
    // busy and serial are cleared before finished is emitted, so a slot may start the next
    // download at once.
    busy = false;
    serial.clear();
    emit finished(result);
}
