#pragma once

// What a store call did with the records it was given: stored for the first time, stored
// before with other values and written again, or stored before with the same values and so
// left as they were (not written). Records passed over (no real date, a key another record
// holds) are in none of them.
struct StoreCounts
{
    int added = 0;
    int changed = 0;
    int unchanged = 0;

    int total() const { return added + changed + unchanged; }
    StoreCounts &operator+=(const StoreCounts &other)
    {
        added += other.added;
        changed += other.changed;
        unchanged += other.unchanged;
        return *this;
    }
};
