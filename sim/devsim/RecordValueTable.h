#pragma once

#include "records/RecordLayout.h"

class SeededRandom;

// Plausible values for the measurement columns of every list record, by column name, so that
// one routine fills any record type from its layout.
class RecordValueTable
{
public:
    // Fills every field of the record from the table (fields it does not know stay 0). With
    // outOfRange, one reading gets the device's "no value" marker, which the program must show
    // as "--": all bits set for readings the views check against a range, 0 for those (body
    // temperature, blood pressure, glucose) where a zero reading means none.
    static void fill(const RawLayout &layout, QByteArray &record, SeededRandom &random, bool outOfRange);
    // The all-bits-set marker, as a signed value of any width.
    static constexpr int AllBitsSet = -1;
};
