#pragma once

#include "device/DeviceFileDownloadStrategy.h"

// The download of the Travix line: its one list "1dlc.dat", then the detail file of every
// record the record store does not hold yet (the options' syncedFlowids). Progress counts
// records, not files.
class TravixDownloadStrategy : public DeviceFileDownloadStrategy
{
    Q_OBJECT
public:
    static constexpr const char *ListFileName = "1dlc.dat";

    explicit TravixDownloadStrategy(QObject *parent = nullptr);

    Outcome download(QString folder) override;
};
