#include "device/DownloadStrategy.h"

#include "device/XDumper2.h"

#include <QMutex>
#include <QMutexLocker>

DownloadStrategy::DownloadStrategy(QObject *parent) : QObject(parent) {}

DownloadStrategy::~DownloadStrategy() = default;

bool DownloadStrategy::download(QString folder)
{
    Q_UNUSED(folder)
    return false;
}

void DownloadStrategy::setTransfer(XDumper2 *value)
{
    if (transfer)
        disconnect(transfer, &XDumper2::downloadProgress, this, &DownloadStrategy::singleFileDownloadProgress);
    transfer = value;
    if (transfer)
        connect(transfer, &XDumper2::downloadProgress, this, &DownloadStrategy::singleFileDownloadProgress);
}

void DownloadStrategy::setModelCode(int value)
{
    modelCode = value;
}

void DownloadStrategy::setSerialNumber(const QString &value)
{
    serialNumber = value;
}

namespace {

QMutex &factoryLock()
{
    static QMutex lock;
    return lock;
}

DownloadStrategyFactory &installedFactory()
{
    static DownloadStrategyFactory factory;
    return factory;
}

} // namespace

void setDownloadStrategyFactory(DownloadStrategyFactory factory)
{
    QMutexLocker locker(&factoryLock());
    installedFactory() = std::move(factory);
}

std::shared_ptr<DownloadStrategy> createDownloadStrategy(int modelCode)
{
    DownloadStrategyFactory factory;
    {
        QMutexLocker locker(&factoryLock());
        factory = installedFactory();
    }
    return factory ? factory(modelCode) : nullptr;
}
