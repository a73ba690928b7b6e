#pragma once

#include <QStringList>

// The forms and report pages name the families "Arial", "Microsoft YaHei UI" and Source Han
// Sans, which the Linux distributions do not ship. Each is mapped to a metric-compatible or
// same-coverage family that is installed with the program's packages (Liberation Sans, Noto
// Sans CJK SC), so that no text falls back to whatever font happens to be there.
class FontSubstitutes
{
public:
    // Installs the substitutions (needs a QGuiApplication). Returns the substitute families
    // that are missing on this machine; empty when all are installed.
    static QStringList install();
    // The family the program draws for a requested one.
    static QString substituteFor(const QString &family);
};
