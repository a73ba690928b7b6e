#pragma once

#include "device/DownloadOptions.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class XDumper2;

// Copies everything a handheld monitor holds into a download folder, file by file, through
// the monitor's command layer. The concrete strategies (which files, in which order) live
// with the synchronisation code; the device layer only knows this base and the factory hook.
class DownloadStrategy : public QObject
{
    Q_OBJECT
public:
    explicit DownloadStrategy(QObject *parent = nullptr);
    ~DownloadStrategy() override;

    // Runs the whole download into folder ("<data dir>/temp_<serial>/"); the base has
    // nothing to fetch and returns false.
    virtual bool download(QString folder);

    // Not owned. The transfer's per-file byte progress is re-emitted as singleFileDownloadProgress.
    void setTransfer(XDumper2 *transfer);
    void setModelCode(int modelCode);
    void setSerialNumber(const QString &serialNumber);
    void setOptions(const DownloadOptions &value) { options = value; }

    XDumper2 *getTransfer() const { return transfer; }
    int getModelCode() const { return modelCode; }
    QString getSerialNumber() const { return serialNumber; }
    int getTotalCount() const { return totalCount; }
    int getDoneCount() const { return doneCount; }

signals:
    void fileDownloadProgress(int done, int total);
    void singleFileDownloadProgress(int current, int total);

protected:
    XDumper2 *transfer = nullptr;
    int modelCode = 0;
    QString serialNumber;
    DownloadOptions options;
    int totalCount = 0;
    int doneCount = 0;
};

// Creates the strategy for a model code; may return null for a model that has none.
using DownloadStrategyFactory = std::function<std::shared_ptr<DownloadStrategy>(int modelCode)>;

// Installs the process-wide factory (the synchronisation layer does this at start-up). An
// empty function removes it; without a factory every download ends with result false.
void setDownloadStrategyFactory(DownloadStrategyFactory factory);
// The strategy for modelCode from the installed factory, or null.
std::shared_ptr<DownloadStrategy> createDownloadStrategy(int modelCode);
