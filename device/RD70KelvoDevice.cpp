#include "device/RD70KelvoDevice.h"

#include "common/utility/LogHelper.h"
#include "device/hid/HIDComm.h"
#include "device/rd70/HIDCommDamrik.h"
#include "device/rd70/RD70Dev.h"

#include <QDir>
#include <QMutexLocker>

#include <cerrno>

namespace {

constexpr int SerialOffset = 5;
constexpr int SerialMaxLength = 13;
constexpr int VersionOffset = 20;
constexpr int VersionBytes = 4;

} // namespace

DEVINFO RD70KelvoDevice::buildDevInfo(const QString &version)
{
    QByteArray bytes(DevInfo::Size, '\0');
    bytes[0] = char(DeviceType);
    const QByteArray serial = QByteArray(Serial).left(SerialMaxLength);
    bytes.replace(SerialOffset, serial.size(), serial);
    // Read from the last part backwards, so a.b.c puts the major number a where the handheld
    // identity keeps its major version (byte 22) and b at the minor one (byte 21).
    const QStringList parts = version.split(QLatin1Char('.'));
    for (int i = 0; i < VersionBytes && i < parts.size(); ++i)
        bytes[VersionOffset + i] = char(parts.at(parts.size() - 1 - i).toInt());
    return DevInfo::fromBytes(reinterpret_cast<const unsigned char *>(bytes.constData()));
}

RD70KelvoDevice::RD70KelvoDevice(QObject *parent) : KelvoDevice(parent) {}

RD70KelvoDevice::~RD70KelvoDevice()
{
    // A download still running would otherwise keep the wait below going for every record left.
    if (engine)
        engine->interrupt();
    if (worker) {
        worker->quit();
        if (QThread::currentThread() != worker.get()) {
            worker->wait();
        } else {
            // The last reference was dropped on the worker itself: it cannot wait for its own
            // end, and the thread object may only go once the thread has finished.
            QThread *self = worker.release();
            QObject::connect(self, &QThread::finished, self, &QObject::deleteLater);
        }
    }
    // A transport left open would keep its HID handle and its claim on the path for good.
    for (const QSharedPointer<RD70Dev> &held : {engine, refused}) {
        if (held)
            held->lockedClose();
    }
    engine.reset();
    refused.reset();
}

QString RD70KelvoDevice::downloadFolder(const QString &dataDir)
{
    return dataDir + QLatin1Char('/') + QLatin1String(Serial) + QStringLiteral("/temp");
}

int RD70KelvoDevice::connectDevice()
{
    if (engine && engine->lockedIsOpen()) {
        setState(Connected);
        return 1;
    }
    const HidDeviceEntryList found = HIDComm::enumerate(VendorId, ProductId);
    if (found.isEmpty()) {
        setState(Disconnected);
        return 0;
    }
    const HidDeviceEntry &first = found.first();
    auto transport = QSharedPointer<HIDCommDamrik>::create(first.vendorId, first.productId, first.path);
    if (!transport->open()) {
        setState(Disconnected);
        return 0;
    }
    if (engine)
        engine->lockedClose();
    engine = QSharedPointer<RD70Dev>::create(transport);

    QString firstVersion, secondVersion;
    if (!engine->ping() || !engine->setTime(QDateTime::currentDateTime()) ||
        !engine->readVersions(firstVersion, secondVersion)) {
        if (refused)
            refused->lockedClose();
        refused = engine;
        engine.reset();
        setState(Disconnected);
        return 0;
    }

    const QString serial = QLatin1String(Serial);
    setSerialNumber(serial);
    setDisplayName(QLatin1String(DisplayName));
    setVersion(QStringLiteral("V") + secondVersion);
    setBranchCode(QString());
    setDevInfo(buildDevInfo(secondVersion));
    if (!worker) {
        worker = std::make_unique<QThread>();
        moveToThread(worker.get());
        worker->start(QThread::InheritPriority);
    }
    setState(Connected);
    return 1;
}

int RD70KelvoDevice::ping()
{
    if (!engine) {
        setState(Disconnected);
        return 0;
    }
    QString identity;
    const int answered = engine->readIdentity(identity) ? 1 : 0;
    setState(answered);
    return answered;
}

int RD70KelvoDevice::disconnectDevice()
{
    // The close waits for the command mutex, which a download holds for its whole walk: the walk
    // is asked to stop first, so the program's end does not wait for every record still to come.
    if (engine && state() == Downloading)
        engine->interrupt();
    if (!engine || engine->lockedClose())
        setState(Disconnected);
    return state();
}

void RD70KelvoDevice::reportProgress(float overall, int count)
{
    if (count <= 0)
        return;
    // A record just finished must count as done even when the mean of the stages rounds low.
    const int done = qBound(0, int(overall * count + 1e-4f), count);
    emit fileDownloadProgress(done, count);
    const int percent = qBound(0, int((overall - float(done) / count) * count * 100), 100);
    emit singleFileDownloadProgress(percent, 100);
}

void RD70KelvoDevice::downloadAllFile()
{
    const DEVINFO info = devInfo();
    const Outcome gone(Outcome::Status::Io, tr("the RD70 is no longer connected"));
    if (!engine) {
        // Whoever asked waits in its downloading state until this signal comes.
        setState(Disconnected);
        emit downloadEnd(false, info, QString(), gone);
        return;
    }
    if (!engine->lockedIsOpen()) {
        emit downloadEnd(false, info, QString(), gone);
        return;
    }
    {
        QMutexLocker locker(&deviceStateMutex());
        setState(Downloading);
    }
    int count = 0;
    int other = 0;
    if (!engine->readStorage(count, other)) {
        // The monitor is still there; leave it ready for another try.
        setState(Connected);
        emit downloadEnd(false, info, QString(),
                         Outcome(Outcome::Status::TimeOut, tr("the RD70 did not say how many records it holds")));
        return;
    }

    const DownloadOptions options = downloadOptions();
    const QString folder = downloadFolder(options.dataDirectory);
    if (options.dataDirectory.isEmpty() || (!QDir(folder).exists() && !QDir().mkpath(folder))) {
        const int error = errno;
        // Nothing fetched could be saved, so the monitor is not walked at all.
        LogSingleton()->writeLog(folder + QStringLiteral(" created failed."));
        setState(Connected);
        emit downloadEnd(false, info, QString(),
                         options.dataDirectory.isEmpty()
                             ? Outcome(Outcome::Status::Refused, tr("no data directory is set"))
                             : Outcome::fromErrno(
                                   error, tr("the folder %1 could not be made").arg(QDir::toNativeSeparators(folder))));
        return;
    }

    // The record store keeps whole seconds; so does the monitor's record list.
    QList<QDateTime> known;
    for (const QDateTime &time : options.knownRecordTimes) {
        const QTime t = time.time();
        known.append(QDateTime(time.date(), QTime(t.hour(), t.minute(), t.second()), time.timeSpec()));
    }
    const bool result = engine->downloadEcgRecords(
        folder, count, [&known](const QDateTime &time) { return !known.contains(time); },
        [](bool, const QDateTime &, int, const QString &) {},
        [this, count](float overall) { reportProgress(overall, count); });
    // A walk cut short by a disconnect leaves the state to the disconnect.
    const bool interrupted = engine->wasInterrupted();
    if (!interrupted)
        setState(Connected);
    // A walk that ran to its end hands over what it saved, saying what it left behind and why.
    const Outcome outcome = result ? engine->walkOutcome()
                                   : Outcome(Outcome::Status::Cancelled, tr("the download of the RD70 was stopped"));
    emit downloadEnd(result, info, folder, outcome);
}
