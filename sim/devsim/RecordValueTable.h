#pragma once

#include "sync/records/RecordLayout.h"

class SeededRandom;

// Plausible values for the measurement columns of every list record, by column name, so that
// one routine fills any record type from its layout.
class RecordValueTable
{
public:
    // Fills every field of the record from the table (fields it does not know stay 0). With
    // outOfRange, one measurement field gets the device's "no value" marker (all bits set),
    // which the program must show as "--".
    static void fill(const RawLayout &layout, QByteArray &record, SeededRandom &random, bool outOfRange);
    // The marker written into out-of-range fields.
    static constexpr int NoValue = -1;
};
