#pragma once

#include "common/config/Config.h"
#include "common/utility/LogHelper.h"

#include <QFile>
#include <QStringList>

// Reads back what the support log received after a mark, so a test can ask whether (and how
// often) a line was written. Messages are returned without their "yyyy-MM-dd HH:mm:ss " stamp.
// A test that has not named the log's file yet gets it in the configured data directory, as
// the program's start-up names it.
class LogWatch
{
public:
    LogWatch()
    {
        if (LogSingleton()->path().isEmpty())
            LogSingleton()->setFile(LogHelper::fileIn(CfgSingleton()->getDataDir()));
        mark();
    }

    void mark() { start = contents().size(); }

    // The raw text written since the mark, stamps and line ends included.
    QString since() const { return QString::fromUtf8(contents().mid(start)); }

    QStringList lines() const
    {
        QStringList out;
        for (const QString &line : since().split(QLatin1Char('\n'))) {
            const QString text = line.trimmed();
            if (text.size() > StampLength)
                out << text.mid(StampLength);
        }
        return out;
    }

    // Lines that are exactly this message.
    int count(const QString &message) const { return lines().count(message); }

    int countContaining(const QString &part) const
    {
        int n = 0;
        for (const QString &line : lines())
            n += line.contains(part) ? 1 : 0;
        return n;
    }

    bool contains(const QString &part) const { return countContaining(part) > 0; }

    // How often a text occurs in the raw log, also across line breaks inside one message.
    int occurrences(const QString &text) const { return since().count(text); }

private:
    static constexpr int StampLength = 20;

    static QByteArray contents()
    {
        LogSingleton()->flush();
        QFile file(LogSingleton()->path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int start = 0;
};
