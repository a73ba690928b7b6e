#include "common/utility/LogTag.h"

#include <QThread>

QString logTag(const char *file, int line)
{
    const auto id = reinterpret_cast<quintptr>(QThread::currentThreadId());
    return QStringLiteral("[0x%1][%2][%3]")
        .arg(QString::number(quint32(id & 0xFFFFFFFFu), 16).toUpper(), 8, QLatin1Char('0'))
        .arg(QString::fromUtf8(file))
        .arg(line);
}
