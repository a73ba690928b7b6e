#pragma once

// Which kinds of record (check-type bits) each handheld model keeps.
class ModelCapabilities
{
public:
    // The model's mask; a model without an entry keeps every kind but the Travix list.
    static int mask(int model);
    static bool supports(int model, int checkType) { return (mask(model) & checkType) != 0; }
    // The Travix line keeps one list, "1dlc.dat", and no user lists.
    static bool isTravix(int model) { return model == 5; }
    // Daily Check details of this model carry the 44-byte header.
    static bool hasWideDailyCheckHeader(int model) { return model == 53; }
};
