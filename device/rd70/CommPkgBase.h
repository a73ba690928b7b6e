#pragma once

// What every received package knows about itself while the parser fills it.
class CommPkgBase
{
public:
    virtual ~CommPkgBase() = default;

    bool isComplete = false;
    // false only for a variable-length reply until its length byte has been read.
    bool isLengthKnown = true;
    // payload length + 1 (the checksum byte).
    int packageLength = 1;
};
