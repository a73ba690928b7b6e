#pragma once

#include <QString>

// A text for a header that holds printable ASCII only (the EDF+ patient and recording fields):
// transliterated where a transliteration exists ("Ωmega" gives "Omega", "Müller" "Muller",
// "张伟" "zhang wei"), and "X" for each character that has none, never a question mark.
class AsciiText
{
public:
    static QString of(const QString &text);
};
