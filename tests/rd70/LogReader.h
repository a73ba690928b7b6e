#pragma once

#include "common/utility/LogHelper.h"

#include <QFile>

// Counts the log lines written since the last mark, so a test can ask whether a line was logged.
class LogReader
{
public:
    LogReader() { mark(); }
    void mark() { start = contents().size(); }
    QString since()
    {
        const QByteArray all = contents();
        return QString::fromUtf8(all.mid(start));
    }
    int count(const QString &text) { return since().count(text); }

private:
    static QByteArray contents()
    {
        LogSingleton()->flush();
        QFile file(LogSingleton()->path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int start = 0;
};
