#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures by resource path, each made once: a QIcon built from its file looks up
// the file's type and renders the SVG again for every tree node and list item that shows it,
// which was most of the cost of building the record tree. The GUI thread's only, as QPixmap is.
class IconCache
{
public:
    // The icon of path (a null icon for an empty path), the same object on every call.
    static QIcon icon(const QString &path);
    // The icon of path rendered at size x size (a null pixmap for an empty path), made once per
    // path, size and device pixel ratio.
    static QPixmap pixmap(const QString &path, int size);
};
