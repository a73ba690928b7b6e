#include "ModelCapabilities.h"

namespace {
struct ModelMask
{
    int model;
    int mask;
};

const ModelMask masks[] = {
    {0, 0x14DF}, {1, 0x0013},  {2, 0x007F},  {5, 0x0200},  {6, 0x0013},  {7, 0x007F},  {8, 0x003F},
    {9, 0x007F}, {18, 0x007F}, {19, 0x6107}, {49, 0x0001}, {53, 0x0010}, {54, 0x0800},
};
} // namespace

int ModelCapabilities::mask(int model)
{
    for (const ModelMask &entry : masks) {
        if (entry.model == model)
            return entry.mask;
    }
    // Every kind but the Travix list: its "1dlc.dat" would take the name of user 1's Daily Checks,
    // and only the Travix model reads it as such.
    return 0x7FFF & ~0x0200;
}
