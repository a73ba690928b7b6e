/*
 * Keeps one monitor per absolute folder path while handles are open on it. open checks that the
 * folder is listed and attached, then reuses or creates its monitor and hands out a new handle.
 * close frees the handle and drops the monitor once no live handle is left. The folder list is
 * read again from the environment on every call.
 */
#include "SimRegistry.h"

#include "SimMonitor.h"

#include <QFileInfo>
#include <QMutexLocker>

#include <cstdlib>

SimRegistry &SimRegistry::instance()
{
    static SimRegistry registry;
    return registry;
}

QStringList SimRegistry::configuredFolders()
{
    const char *value = std::getenv("KELVO_SIM_DEVICES");
    if (!value)
        return {};
    // Empty parts are skipped, so "a::b" names two folders.
    return QString::fromLocal8Bit(value).split(':', Qt::SkipEmptyParts);
}

bool SimRegistry::isListed(const QString &absolutePath)
{
    // A folder that KELVO_SIM_DEVICES does not name is no monitor, even when it holds an image.
    for (const QString &folder : configuredFolders()) {
        // Both sides are compared as absolute paths, so a relative entry, taken from the current
        // directory, still matches.
        if (QFileInfo(folder).absoluteFilePath() == absolutePath)
            return true;
    }
    return false;
}

QList<DeviceImage> SimRegistry::attachedImages(QString *error) const
{
    QList<DeviceImage> images;
    for (const QString &folder : configuredFolders()) {
        // Folders that are not attached are skipped quietly. Each failed load overwrites *error,
        // so only the last reason is kept.
        if (!DeviceImage::isAttached(folder))
            continue;
        DeviceImage image;
        if (image.load(folder))
            images << image;
        else
            *error = image.errorString();
    }
    return images;
}

SimHandle *SimRegistry::open(const QString &folder, QString *error)
{
    const QString path = QFileInfo(folder).absoluteFilePath();
    if (!isListed(path) || !DeviceImage::isAttached(path)) {
        *error = QStringLiteral("No monitor is attached at %1.").arg(path);
        return nullptr;
    }
    QMutexLocker locker(&m_mutex);
    std::shared_ptr<SimMonitor> monitor = m_monitors.value(path);
    // A monitor nobody holds any more is plugged in afresh: its image is read again and its
    // device side starts from a clean state.
    if (monitor && !monitor->hasLiveHandle())
        monitor.reset();
    // Without lockOnOpen, further opens share the existing monitor and its state.
    if (monitor && monitor->image().lockOnOpen()) {
        *error = QStringLiteral("The monitor at %1 is already open.").arg(path);
        return nullptr;
    }
    if (!monitor) {
        DeviceImage image;
        if (!image.load(path)) {
            *error = image.errorString();
            return nullptr;
        }
        monitor = SimMonitor::create(image, error);
        if (!monitor)
            return nullptr;
        m_monitors.insert(path, monitor);
    }
    // The handle holds the monitor through its shared_ptr, so the monitor outlives its map entry
    // for as long as the handle is open.
    auto *handle = new SimHandle;
    handle->monitor = monitor;
    monitor->addHandle(handle);
    return handle;
}

void SimRegistry::close(SimHandle *handle)
{
    QMutexLocker locker(&m_mutex);
    const std::shared_ptr<SimMonitor> monitor = handle->monitor;
    monitor->removeHandle(handle);
    delete handle;
    const QString path = monitor->image().folder();
    // The entry is removed only when it still is this monitor. If open has already replaced it,
    // the newer one stays.
    if (!monitor->hasLiveHandle() && m_monitors.value(path) == monitor)
        m_monitors.remove(path);
}
