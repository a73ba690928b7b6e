/*
 * Appends one line per report to the trace file named by an environment variable, reopening the
 * file whenever that name changes. Nothing is written while the variable is unset or empty.
 */
#include "SimTrace.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>

void SimTrace::write(const QString &name, char direction, const unsigned char *data, std::size_t length)
{
    const char *path = std::getenv("KELVO_SIM_TRACE");
    if (!path || !*path)
        return;
    static QMutex mutex;
    static QFile file;
    QMutexLocker locker(&mutex);
    // Tests point the trace at a new file between cases, so the open file follows the variable.
    const QString wanted = QString::fromLocal8Bit(path);
    // If opening fails, the line is dropped, and the open is tried again on the next call.
    if (file.fileName() != wanted || !file.isOpen()) {
        file.close();
        file.setFileName(wanted);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
    }
    QByteArray line = name.toUtf8();
    line += ' ';
    line += direction;
    line += ' ';
    line += QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(length)).toHex();
    line += '\n';
    file.write(line);
    // Every line is flushed, so a test can read the file while the monitor still runs.
    file.flush();
}
