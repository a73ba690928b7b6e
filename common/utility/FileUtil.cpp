/*
 * Creates a directory and any missing parents, tracing a failure instead of returning it.
 */
#include "common/utility/FileUtil.h"

#include "common/utility/LogTag.h"

#include <QDir>
#include <QFileInfo>

void createDir(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && info.isDir())
        return;
    if (!QDir().mkpath(info.absoluteFilePath()))
        LOG_ERR << "create dir," << path;
}
