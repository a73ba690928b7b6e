#pragma once

#include <QString>

#include <cstddef>

// Appends one line per report to the file named by KELVO_SIM_TRACE:
// serial, blank, "W" (written by the host) or "R" (handed to the host), blank, hex bytes.
class SimTrace
{
public:
    static void write(const QString &name, char direction, const unsigned char *data, std::size_t length);
};
