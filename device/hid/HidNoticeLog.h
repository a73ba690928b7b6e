#pragma once

#include <QMutex>
#include <QSet>
#include <QString>

// Support-log lines about one USB device that would otherwise repeat on every refresh of the
// device manager (a monitor this user may not open, a monitor refused for its identity):
// each key is written once per run.
class HidNoticeLog
{
public:
    static HidNoticeLog &instance();

    // Writes message to the log (and as a developer trace to stderr) unless a line was already
    // written for key; true when written.
    bool writeOnce(const QString &key, const QString &message);
    // The same, to the log only: for faults whose reason the user reads in the caller's words.
    bool logOnce(const QString &key, const QString &message);
    bool wasWritten(const QString &key) const;

private:
    HidNoticeLog() = default;

    mutable QMutex lock;
    QSet<QString> keys;
};
