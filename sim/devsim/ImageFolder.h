#pragma once

#include <QByteArray>
#include <QString>

// The folder an image is written to. Both image makers go through it, so that a mistyped
// --out never costs anybody's files: only a folder that already holds an image is emptied.
class ImageFolder
{
public:
    // Creates the folder. A folder with entries is refused unless replace is set and it holds
    // an earlier image ("device.json"); then its files are removed, nothing else.
    static bool prepare(const QString &path, bool replace, QString *error);
    static bool writeFile(const QString &folder, const QString &name, const QByteArray &content, QString *error);
};
