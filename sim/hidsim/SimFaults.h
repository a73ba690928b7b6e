#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Faults a test asks a monitor to show, read from the optional "faults.json" of its image.
// Every value off means a healthy monitor.
class SimFaults
{
public:
    bool load(const QJsonObject &object, QString *error);
    // A command (or acknowledge) code given as a number or as "0x.." text; -1 when it is neither.
    static int commandCode(const QJsonValue &value);

    // Monitor level (any kind of device).
    int stopAfterReports = -1;   // input reports handed out before the monitor falls silent
    int unplugAfterReports = -1; // input reports handed out before every call fails as if pulled
    int replyDelayMs = 0;        // how long each reply takes to become readable

    // Handheld level.
    QStringList refusedFiles;   // start requests for these names are refused like a missing file
    QHash<int, int> nackCodes;  // command code -> acknowledge code answered instead of the work
    int shortReplyCommand = -1; // the nth reply to this command is cut short
    int shortReplyNth = 1;
    int shortReplyReports = 0; // input reports of that reply that still arrive

    // RD70 level: the "rd70" object as it stands, read by the RD70 device side.
    QJsonObject rd70;
};
