#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// This process's local time zone set to a TZ value ("CET-1CEST,M3.5.0,M10.5.0/3": a POSIX rule
// needs no zone files) for the life of the object; the zone before comes back at the end.
class LocalZone
{
public:
    explicit LocalZone(const QByteArray &tz) : before(qgetenv("TZ")), wasSet(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", tz);
        tzset();
    }
    ~LocalZone()
    {
        if (wasSet)
            qputenv("TZ", before);
        else
            qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

    // The zones of the tests: Berlin and New York (a skipped hour each spring, at 02:00), and
    // Lord Howe Island, whose clock skips half an hour.
    static QByteArray berlin() { return "CET-1CEST,M3.5.0,M10.5.0/3"; }
    static QByteArray newYork() { return "EST5EDT,M3.2.0,M11.1.0"; }
    static QByteArray lordHowe() { return "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0"; }

private:
    QByteArray before;
    bool wasSet;
};
