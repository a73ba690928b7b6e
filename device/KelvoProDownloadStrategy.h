#pragma once

#include "device/DeviceFileDownloadStrategy.h"
#include "device/DownloadStep.h"
#include "records/UserRecord.h"
#include "records/XUserRecord.h"

#include <QVector>

// The download of the main device family: the user lists, then the steps of steps() in
// order, each only when the model's capability mask has its check type.
class KelvoProDownloadStrategy : public DeviceFileDownloadStrategy
{
    Q_OBJECT
public:
    // Reply blocks per large-file exchange: 10 x 640 bytes carry 6,395 bytes of the recording.
    static constexpr int LargeFileBlockCount = 10;

    explicit KelvoProDownloadStrategy(QObject *parent = nullptr);

    Outcome download(QString folder) override;

    static const QVector<DownloadStep> &steps();

private:
    Outcome runStep(const QString &folder, const DownloadStep &step);
    Outcome fetchList(const QString &folder, const QString &name, const DownloadStep &step);
    Outcome fetchDetails(const QString &folder, const QString &listName, const DownloadStep &step);
    Outcome fetchLargeFile(const QString &folder, const DownloadStep &step);
    QVector<quint8> userIds(DownloadStep::Users users) const;
    static QVector<quint8> readUserIds(const QString &path, int recordSize);

    QVector<quint8> userIdList;
    QVector<quint8> xUserIdList;
};
