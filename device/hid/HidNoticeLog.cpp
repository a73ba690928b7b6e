/*
 * Keeps a mutex-guarded set of keys already written: logOnce writes to the support log only the
 * first time a key appears, and writeOnce adds a developer trace.
 */
#include "device/hid/HidNoticeLog.h"

#include "common/utility/LogHelper.h"
#include "common/utility/LogTag.h"

HidNoticeLog &HidNoticeLog::instance()
{
    static HidNoticeLog notices;
    return notices;
}

bool HidNoticeLog::writeOnce(const QString &key, const QString &message)
{
    if (!logOnce(key, message))
        return false;
    LOG_ERR << message;
    return true;
}

bool HidNoticeLog::logOnce(const QString &key, const QString &message)
{
    {
        QMutexLocker locker(&lock);
        // The check and the insert share one lock, so two threads racing with one key write a
        // single line.
        if (keys.contains(key))
            return false;
        keys.insert(key);
    }
    LogSingleton()->writeLog(message);
    return true;
}

bool HidNoticeLog::wasWritten(const QString &key) const
{
    QMutexLocker locker(&lock);
    return keys.contains(key);
}
