#pragma once

#include "common/utility/Outcome.h"
#include "device/DownloadOptions.h"

#include <QObject>
#include <QString>

#include <memory>

class XDumper2;

// The Travix line has its own download (and sync); every other model is of the main family.
constexpr int TravixModelCode = 5;

// Copies everything a handheld monitor holds into a download folder, file by file, through
// the monitor's command layer. The concrete strategies (which files, in which order) derive
// from this base; forModel() picks one.
class DownloadStrategy : public QObject
{
    Q_OBJECT
public:
    explicit DownloadStrategy(QObject *parent = nullptr);
    ~DownloadStrategy() override;

    // The strategy of a model: the Travix line's, or the main family's for every other model.
    static std::shared_ptr<DownloadStrategy> forModel(int modelCode);

    // Runs the whole download into folder ("<data dir>/temp_<serial>/"); the failure says why
    // in the user's words. The base has nothing to fetch and refuses.
    virtual Outcome download(QString folder);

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
