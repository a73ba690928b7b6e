/*
 * Reads a faults object into fields. Unknown keys, at the top level or inside "rd70", fail the
 * load before any field is set. Each fault then gets a default that means off, and the "rd70" part
 * is kept as raw JSON for the device side to read.
 */
#include "SimFaults.h"

#include <QJsonArray>

int SimFaults::commandCode(const QJsonValue &value)
{
    // Command codes may be written as numbers or as "0x1B" text, which reads better in a file.
    bool ok = value.isDouble();
    // Text is parsed with base 0, so "0x1B" and "27" both give 27 and "033" is read as octal. Text
    // that does not parse, or a value that is neither number nor text, leaves ok false.
    const int code = ok ? value.toInt(-1) : value.toString().toInt(&ok, 0);
    // Anything outside 0..255 collapses to -1, the one value callers test for.
    return ok && code >= 0 && code <= 255 ? code : -1;
}

bool SimFaults::load(const QJsonObject &object, QString *error)
{
    static const QStringList known = {
        "stopAfterReports", "unplugAfterReports", "replyDelayMs", "refuseFiles", "nack", "shortReply", "rd70"};
    static const QStringList knownRd70 = {"corruptChecksum", "headerForChecksum", "wrongSequence", "failWaveBlock"};
    // A misspelt fault must not pass silently: the test would run against a healthy monitor.
    for (const QString &key : object.keys()) {
        if (!known.contains(key)) {
            *error = QStringLiteral("faults.json: unknown key \"%1\"").arg(key);
            return false;
        }
    }
    // A missing "rd70" key reads as an empty object, so this loop then has nothing to check.
    for (const QString &key : object.value("rd70").toObject().keys()) {
        if (!knownRd70.contains(key)) {
            *error = QStringLiteral("faults.json: unknown key \"rd70\".\"%1\"").arg(key);
            return false;
        }
    }
    // Missing keys give -1, which the monitor reads as "never".
    stopAfterReports = object.value("stopAfterReports").toInt(-1);
    unplugAfterReports = object.value("unplugAfterReports").toInt(-1);
    // A negative delay is clamped to 0.
    replyDelayMs = qMax(0, object.value("replyDelayMs").toInt(0));
    rd70 = object.value("rd70").toObject();

    const QJsonValue refuse = object.value("refuseFiles");
    // Accepts one name or an array of names. A string has no array form, so at most one of these
    // two paths adds anything.
    if (refuse.isString())
        refusedFiles << refuse.toString();
    for (const QJsonValue &name : refuse.toArray())
        refusedFiles << name.toString();

    for (const QJsonValue &entry : object.value("nack").toArray()) {
        const QJsonObject nack = entry.toObject();
        const int command = commandCode(nack.value("command"));
        const int ack = commandCode(nack.value("ack"));
        // A zero ack is refused as firmly as a missing one. If an entry fails here, the fields
        // read above are already set. A later entry for the same command replaces the earlier one.
        if (command < 0 || ack <= 0) {
            *error = QStringLiteral("faults.json: \"nack\" entries need a command and a non-zero ack");
            return false;
        }
        nackCodes.insert(command, ack);
    }

    if (object.contains("shortReply")) {
        const QJsonObject cut = object.value("shortReply").toObject();
        shortReplyCommand = commandCode(cut.value("command"));
        if (shortReplyCommand < 0) {
            *error = QStringLiteral("faults.json: \"shortReply\" needs a command");
            return false;
        }
        // nth counts from 1. A reports value of 0 means no input report of that reply arrives.
        shortReplyNth = qMax(1, cut.value("nth").toInt(1));
        shortReplyReports = qMax(0, cut.value("reports").toInt(0));
    }
    return true;
}
