#include "common/utility/LogTag.h"

#include <QThread>

QString logTag(const char *file, int line)
{
    const auto id = reinterpret_cast<quintptr>(QThread::currentThreadId());
    const QString thread = QStringLiteral("%1").arg(quint32(id & 0xFFFFFFFFu), 8, 16, QLatin1Char('0')).toUpper();
    // One multi-argument call: a "%" in the file path is not mistaken for a place marker.
    return QStringLiteral("[0x%1][%2][%3]").arg(thread, QString::fromUtf8(file), QString::number(line));
}
