/*
 * Picks a download strategy by model code and holds what every strategy shares: the transfer,
 * model code, serial, options and the done and total counts. The base download refuses, so only a
 * subclass fetches files.
 */
#include "device/DownloadStrategy.h"

#include "device/KelvoProDownloadStrategy.h"
#include "device/TravixDownloadStrategy.h"
#include "device/XDumper2.h"

DownloadStrategy::DownloadStrategy(QObject *parent) : QObject(parent) {}

DownloadStrategy::~DownloadStrategy() = default;

std::shared_ptr<DownloadStrategy> DownloadStrategy::forModel(int modelCode)
{
    // Model code 5 gets the Travix strategy; every other code, 0 and unknown ones included, gets
    // the main family's.
    if (modelCode == TravixModelCode)
        return std::make_shared<TravixDownloadStrategy>();
    return std::make_shared<KelvoProDownloadStrategy>();
}

Outcome DownloadStrategy::download(QString folder)
{
    Q_UNUSED(folder)
    return {Outcome::Status::Refused, tr("this monitor has nothing to download")};
}

void DownloadStrategy::setTransfer(XDumper2 *value)
{
    // The old transfer's progress link is cut before the new one is made, so a strategy given two
    // transfers in turn re-emits progress from the current one only; a null value just unlinks.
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
