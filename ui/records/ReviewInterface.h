#pragma once

#include "records/EcgDetailHeader.h"

#include <QtGlobal>

// A record item whose record has a waveform that can be reviewed and printed.
class ReviewInterface
{
public:
    virtual const EcgDetailHeader &waveHeader() const = 0;
    virtual const qint16 *waveSamples() const = 0;
    virtual int waveSampleCount() const = 0;

protected:
    ~ReviewInterface() = default;
};
