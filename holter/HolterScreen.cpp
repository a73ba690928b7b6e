/*
 * Maps each screening box to its command-line key, its translated label and its threshold, and
 * records which boxes are checked. run turns the checked set into the limits and flags that
 * HolterReport::matchingStrips takes. Every lookup and setter ignores an index outside 0 ..
 * BoxCount - 1.
 */
#include "holter/HolterScreen.h"

#include "holter/HolterReport.h"

#include <QCoreApplication>

namespace {

struct BoxInfo
{
    const char *key;
    const char *label;
    int threshold; // of the numeric criteria; 0 for the two flags
};

// Kept in the order of the Box enum, because the array index is the box.
const BoxInfo boxes[HolterScreen::BoxCount] = {
    {"hr120", QT_TRANSLATE_NOOP("HolterScreen", "HR≥120"), 120},
    {"hr50", QT_TRANSLATE_NOOP("HolterScreen", "HR≤50"), 50},
    {"qrs120", QT_TRANSLATE_NOOP("HolterScreen", "QRS≥120ms"), 120},
    {"qtc480", QT_TRANSLATE_NOOP("HolterScreen", "QTc≥480ms"), 480},
    {"pvc2", QT_TRANSLATE_NOOP("HolterScreen", "PVCs≥2"), 2},
    {"irregular", QT_TRANSLATE_NOOP("HolterScreen", "Irregular R-R"), 0},
    {"pause", QT_TRANSLATE_NOOP("HolterScreen", "Pause"), 0},
};

} // namespace

QString HolterScreen::key(int box)
{
    return box >= 0 && box < BoxCount ? QString::fromLatin1(boxes[box].key) : QString();
}

QString HolterScreen::label(int box)
{
    // The labels are marked with QT_TRANSLATE_NOOP in this same "HolterScreen" context, so
    // translate finds their translations here.
    return box >= 0 && box < BoxCount ? QCoreApplication::translate("HolterScreen", boxes[box].label) : QString();
}

int HolterScreen::boxOf(const QString &key)
{
    for (int box = 0; box < BoxCount; ++box) {
        if (key == QLatin1String(boxes[box].key))
            return box;
    }
    return -1;
}

void HolterScreen::setChecked(int box, bool on)
{
    if (box >= 0 && box < BoxCount)
        checked[box] = on;
}

bool HolterScreen::isChecked(int box) const
{
    return box >= 0 && box < BoxCount && checked[box];
}

QVector<int> HolterScreen::run(HolterReport &report) const
{
    // A checked box passes its threshold and an unchecked one passes -1. The two flag boxes pass
    // their checked state directly.
    const auto limit = [this](int box) { return checked[box] ? boxes[box].threshold : -1; };
    // The rate limits go in Hr50 then Hr120 order, which is not the enum's order.
    return report.matchingStrips(limit(Hr50), limit(Hr120), limit(Qrs120), limit(Qtc480), limit(Pvc2),
                                 checked[Irregular], checked[Pause]);
}
