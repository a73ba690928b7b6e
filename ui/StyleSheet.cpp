/*
 * Reads a style sheet file as UTF-8 text, or empty.
 */
#include "ui/StyleSheet.h"

#include <QFile>

QString StyleSheet::load(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
