/*
 * Maps check-type codes to the record tree's type nodes and to translated type names. entries()
 * gives each node's order, user mode and icon from a table built once on first call. typeName()
 * searches a separate name table. Both tables list the same fifteen codes, so every code with a
 * node also has a name.
 */
#include "presentation/TypeNodeTable.h"

#include "records/CheckType.h"

namespace {

struct TypeName
{
    int checkType;
    const char *name;
};

// The source texts are only marked for extraction under the TypeNodeTable context. typeName()
// translates them at call time through tr() of the same context, so the current language applies.
// The user and plain variants of blood pressure and of glucose share one text.
const TypeName TypeNames[] = {
    {CheckType::TravixDailyCheck, QT_TRANSLATE_NOOP("TypeNodeTable", "ZoravAdure")},
    {CheckType::Ecg, QT_TRANSLATE_NOOP("TypeNodeTable", "ECG Recorder")},
    {CheckType::Oximeter, QT_TRANSLATE_NOOP("TypeNodeTable", "Pulse Oximeter")},
    {CheckType::Thermometer, QT_TRANSLATE_NOOP("TypeNodeTable", "Thermometer")},
    {CheckType::SleepMonitor, QT_TRANSLATE_NOOP("TypeNodeTable", "Sleep Monitor")},
    {CheckType::Spo2Temp, QT_TRANSLATE_NOOP("TypeNodeTable", "History")},
    {CheckType::Pedometer, QT_TRANSLATE_NOOP("TypeNodeTable", "Pedometer")},
    {CheckType::Nibp, QT_TRANSLATE_NOOP("TypeNodeTable", "Blood Pressure")},
    {CheckType::NibpUser, QT_TRANSLATE_NOOP("TypeNodeTable", "Blood Pressure")},
    {CheckType::DailyCheck, QT_TRANSLATE_NOOP("TypeNodeTable", "Daily Check")},
    {CheckType::SpotCheck, QT_TRANSLATE_NOOP("TypeNodeTable", "Spot Check")},
    {CheckType::Holter, QT_TRANSLATE_NOOP("TypeNodeTable", "ECG Holter")},
    {CheckType::GlucoseUser, QT_TRANSLATE_NOOP("TypeNodeTable", "Blood Glucose")},
    {CheckType::Glucose, QT_TRANSLATE_NOOP("TypeNodeTable", "Blood Glucose")},
    {CheckType::MultiTest, QT_TRANSLATE_NOOP("TypeNodeTable", "Multi Test")},
};

} // namespace

const QVector<TypeNodeTable::Entry> &TypeNodeTable::entries()
{
    using U = Users;
    // Its order is the order of the nodes under a device. The function-local static is built once,
    // on the first call, and the returned reference stays valid afterwards.
    static const QVector<Entry> table{
        {CheckType::TravixDailyCheck, U::None, ":/treeEcg"},
        {CheckType::Ecg, U::None, ":/treeEcg"},
        {CheckType::Oximeter, U::None, ":/treeOxi"},
        {CheckType::Thermometer, U::None, ":/treeTemp"},
        {CheckType::SleepMonitor, U::None, ":/treeSlm"},
        {CheckType::Spo2Temp, U::None, ":/podHistory"},
        {CheckType::Pedometer, U::Users, ":/treePedo"},
        {CheckType::Nibp, U::None, ":/treeNibp"},
        {CheckType::NibpUser, U::Users, ":/treeNibp"},
        {CheckType::DailyCheck, U::Users, ":/treeDaily"},
        {CheckType::SpotCheck, U::PatientList, ":/treeDaily"},
        {CheckType::Holter, U::Users, ":/treeEcg"},
        {CheckType::GlucoseUser, U::Users, ":/treeGlucose"},
        {CheckType::Glucose, U::None, ":/treeGlucose"},
        {CheckType::MultiTest, U::PatientList, "://res/node_multitest.png"},
    };
    return table;
}

QString TypeNodeTable::typeName(int checkType)
{
    // A linear search over unique codes. A combined mask such as 3 matches no entry and gives an
    // empty text.
    for (const TypeName &entry : TypeNames) {
        if (entry.checkType == checkType)
            return tr(entry.name);
    }
    return QString();
}
