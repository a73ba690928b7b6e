#pragma once

#include <QByteArray>
#include <QString>

// Leaves a crash report behind when the program dies from a fault and tells the user where
// it is. The report is "<reportDir>/yyyyMMddhhmmss.dmp" (local time of the crash); on Windows
// a minidump, elsewhere a text report with the signal, the faulting address and a backtrace,
// written to fallbackDir when reportDir is not writable. The process then ends as it would
// have without the handler.
class CrashHandler
{
public:
    // Once, early in main: everything the handler needs is prepared here, because a fault
    // handler may not allocate or lock.
    static void install(const QString &reportDir, const QString &fallbackDir);

    // "yyyyMMddhhmmss" of a wall-clock time given as seconds since 1970-01-01 00:00 in local
    // terms; out receives 14 digits and a terminating zero. Safe inside a signal handler.
    static void formatStamp(long long localSeconds, char *out);

    // Dies on purpose with the named fault ("segv", "abort", "fpe", "bus", "ill") so the whole
    // report path can be checked from outside; an unknown name returns.
    static void crashOnPurpose(const QByteArray &kind);
};
