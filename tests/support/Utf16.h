#pragma once

#include <QString>

#include <initializer_list>

// A text of the given UTF-16 units, lone surrogates included (QString's own constructors would
// mend or refuse them).
inline QString utf16(std::initializer_list<ushort> units)
{
    QString text;
    for (const ushort unit : units)
        text.append(QChar(unit));
    return text;
}
