#pragma once

#include <QString>

// The text of a style sheet resource (":/res/qss/..."); empty when it cannot be read.
class StyleSheet
{
public:
    static QString load(const QString &path);
};
