#pragma once

#include "DeviceImage.h"
#include "SimHandle.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

class SimMonitor;

// The process-wide list of simulated monitors: the folders of KELVO_SIM_DEVICES (read again on
// every call, so tests may change it) and the monitors that currently have open handles.
class SimRegistry
{
public:
    static SimRegistry &instance();

    // Images of the attached monitors, in the order of KELVO_SIM_DEVICES. Folders whose image
    // cannot be read are left out; the reason lands in *error.
    QList<DeviceImage> attachedImages(QString *error) const;

    // Null with *error set when the folder is not a listed and attached monitor, or when it is already
    // open and its image asks for exclusive opening.
    SimHandle *open(const QString &folder, QString *error);
    void close(SimHandle *handle);

private:
    SimRegistry() = default;
    static QStringList configuredFolders();
    static bool isListed(const QString &absolutePath);

    QMutex m_mutex;
    QHash<QString, std::shared_ptr<SimMonitor>> m_monitors; // by absolute folder path
};
