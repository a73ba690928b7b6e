/*
 * Resolves a device type code, with its serial and branch code, to a translated model name and the
 * display texts built on it. It also answers, from a mask table, which record kinds a model
 * supports. displayName builds on modelPrefix, which builds on modelName, and a serial accepted by
 * isRD70() short-circuits all three.
 */
#include "records/DevFilter.h"

namespace {

struct TranslatableName
{
    const char *source;
    // Passed to tr() as its second argument, so one source text can carry a different translation;
    // it is null for most entries.
    const char *disambiguation;
};

struct ModelEntry
{
    int type;
    TranslatableName name;
    const char *branchCode; // the entry applies only to this branch code when set
};

// Walked in order: the first entry whose type (and branch code, when given) matches wins.
const ModelEntry Models[] = {
    {0, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Tarn"), nullptr}, nullptr},
    {7, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Tarn"), nullptr}, nullptr},
    {1, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Wisp HV"), nullptr}, nullptr},
    {2, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Cairn"), nullptr}, nullptr},
    {54, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Cairn"), nullptr}, nullptr},
    {3, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Fell"), nullptr}, nullptr},
    {4, {QT_TRANSLATE_NOOP("DevFilter", "Ardwin"), nullptr}, nullptr},
    {5, {QT_TRANSLATE_NOOP("DevFilter", "Corvane"), nullptr}, nullptr},
    {6, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Wisp UB"), nullptr}, nullptr},
    {8, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Tarn A"), nullptr}, nullptr},
    {9, {QT_TRANSLATE_NOOP("DevFilter", "Petlyn"), nullptr}, nullptr},
    {17, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Regis(0X11)"), nullptr}, nullptr},
    {18, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Tarn X"), nullptr}, nullptr},
    {19, QT_TRANSLATE_NOOP3("DevFilter", "Kelvo Tarn", "zh_cn_ver"), nullptr},
    {49, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Cardis"), nullptr}, nullptr},
    {53, {QT_TRANSLATE_NOOP("DevFilter", "Kelvo Vanta"), nullptr}, DevFilter::TravixBranchCode},
    {53, {QT_TRANSLATE_NOOP("DevFilter", "Travix Vanta"), nullptr}, nullptr},
};

struct KindMask
{
    int type;
    unsigned mask;
};

const KindMask KindMasks[] = {
    {0, 0x14DF}, {1, 0x0013},  {2, 0x007F},  {5, 0x0200},  {6, 0x0013},  {7, 0x007F},  {8, 0x003F},
    {9, 0x007F}, {18, 0x007F}, {19, 0x6107}, {49, 0x0001}, {53, 0x0010}, {54, 0x0800},
};

} // namespace

QString DevFilter::modelName(int type, const QString &serial, const QString &branchCode)
{
    // This serial check comes before the type lookup, so such a device gets this name whatever its
    // type code.
    if (isRD70(serial))
        return tr("RD70");
    for (const ModelEntry &entry : Models) {
        if (entry.type != type)
            continue;
        // An entry tied to a branch code is skipped for other branches. Because type 53's
        // branch-specific entry comes before its general one, the matching branch takes the first
        // and every other branch the second.
        if (entry.branchCode && branchCode != QLatin1String(entry.branchCode))
            continue;
        return tr(entry.name.source, entry.name.disambiguation);
    }
    return QString();
}

QString DevFilter::modelPrefix(int type, const QString &serial, const QString &branchCode)
{
    const QString name = modelName(type, serial, branchCode);
    // An unknown type gives an empty prefix, so displayName shows the bare serial; otherwise " - "
    // follows the name.
    if (isRD70(serial) || name.isEmpty())
        return name;
    return name + QStringLiteral(" - ");
}

QString DevFilter::displayName(int type, const QString &serial, const QString &branchCode)
{
    if (isRD70(serial))
        return modelName(type, serial, branchCode);
    return modelPrefix(type, serial, branchCode) + serial;
}

bool DevFilter::isRD70(const QString &serial)
{
    return serial.startsWith(QLatin1String(RD70SerialPrefix));
}

QString DevFilter::displaySerial(const QString &serial)
{
    // Removes exactly the prefix's length and leaves other serials untouched.
    return isRD70(serial) ? serial.mid(int(qstrlen(RD70SerialPrefix))) : serial;
}

bool DevFilter::isTravix(const QString &branchCode)
{
    return branchCode == QLatin1String(TravixBranchCode);
}

bool DevFilter::supportsKind(int type, unsigned kindBit)
{
    for (const KindMask &entry : KindMasks) {
        if (entry.type == type)
            return (entry.mask & kindBit) != 0;
    }
    // A listed type supports only the kinds whose bit is in its mask, while an unlisted type
    // supports any nonzero bit. A kindBit of 0 is therefore never supported.
    return kindBit != 0;
}
