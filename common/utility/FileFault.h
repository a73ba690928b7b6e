#pragma once

#include <QString>

// The one wording of why a file could not be read or written: an errno value as a short,
// lower-case reason ("the disk is full", "permission denied"), ready to follow
// "<path> could not be written: " on one line and in a message box.
class FileFault
{
public:
    static QString reason(int errnoValue);
};
