#include "SimFaults.h"

#include <QJsonArray>

namespace {
// Command codes may be written as numbers or as "0x1B" text, which reads better in a file.
bool readCode(const QJsonValue &value, int *code)
{
    if (value.isDouble()) {
        *code = value.toInt(-1);
        return *code >= 0 && *code <= 255;
    }
    bool ok = false;
    *code = value.toString().toInt(&ok, 0);
    return ok && *code >= 0 && *code <= 255;
}
} // namespace

bool SimFaults::load(const QJsonObject &object, QString *error)
{
    static const QStringList known = {"stopAfterReports", "unplugAfterReports", "replyDelayMs", "refuseFiles",
                                      "nack", "shortReply", "rd70"};
    for (const QString &key : object.keys()) {
        if (!known.contains(key)) {
            *error = QStringLiteral("faults.json: unknown key \"%1\"").arg(key);
            return false;
        }
    }
    stopAfterReports = object.value("stopAfterReports").toInt(-1);
    unplugAfterReports = object.value("unplugAfterReports").toInt(-1);
    replyDelayMs = qMax(0, object.value("replyDelayMs").toInt(0));
    rd70 = object.value("rd70").toObject();

    const QJsonValue refuse = object.value("refuseFiles");
    if (refuse.isString())
        refusedFiles << refuse.toString();
    for (const QJsonValue &name : refuse.toArray())
        refusedFiles << name.toString();

    for (const QJsonValue &entry : object.value("nack").toArray()) {
        const QJsonObject nack = entry.toObject();
        int command = 0;
        int ack = 0;
        if (!readCode(nack.value("command"), &command) || !readCode(nack.value("ack"), &ack) || ack == 0) {
            *error = QStringLiteral("faults.json: \"nack\" entries need a command and a non-zero ack");
            return false;
        }
        nackCodes.insert(command, ack);
    }

    if (object.contains("shortReply")) {
        const QJsonObject cut = object.value("shortReply").toObject();
        if (!readCode(cut.value("command"), &shortReplyCommand)) {
            *error = QStringLiteral("faults.json: \"shortReply\" needs a command");
            return false;
        }
        shortReplyNth = qMax(1, cut.value("nth").toInt(1));
        shortReplyReports = qMax(0, cut.value("reports").toInt(0));
    }
    return true;
}
