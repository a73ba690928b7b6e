#pragma once

#include <QDebug>
#include <QString>

// "[0x0000ABCD][file][line]": where a developer trace came from.
QString logTag(const char *file, int line);

#define KZ_TAG logTag(__FILE__, __LINE__)
#define LOG_ERR qCritical().noquote() << QStringLiteral("[ERR]") + KZ_TAG
#define LOG_INFO qDebug().noquote() << QStringLiteral("[INFO]") + KZ_TAG
