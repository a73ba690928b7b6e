/*
 * Guards the folder an image is written to. prepare refuses a non-empty folder unless replace is
 * set and device.json marks it as an earlier image. It then removes that folder's files and
 * creates the path. writeFile writes one file in full. Both report failure through *error, which
 * they write to without a check.
 */
#include "ImageFolder.h"

#include <QDir>
#include <QFile>

bool ImageFolder::prepare(const QString &path, bool replace, QString *error)
{
    QDir dir(path);
    // Hidden entries count too, so a folder holding only hidden files is still refused.
    if (dir.exists() && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) {
        if (!replace || !dir.exists(QStringLiteral("device.json"))) {
            *error = QStringLiteral("%1 is not empty (use --replace to overwrite an earlier image)").arg(path);
            return false;
        }
        // Only plain files are removed and subfolders stay; a failed removal stops with some files
        // already gone.
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            if (!dir.remove(name)) {
                *error = QStringLiteral("cannot remove %1").arg(dir.filePath(name));
                return false;
            }
        }
    }
    if (!QDir().mkpath(path)) {
        *error = QStringLiteral("cannot create %1").arg(path);
        return false;
    }
    return true;
}

bool ImageFolder::writeFile(const QString &folder, const QString &name, const QByteArray &content, QString *error)
{
    QFile file(QDir(folder).filePath(name));
    // A short write counts as failure just like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        *error = QStringLiteral("cannot write %1").arg(file.fileName());
        return false;
    }
    return true;
}
