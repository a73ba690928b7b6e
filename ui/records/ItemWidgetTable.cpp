/*
 * Maps each check type code to a Kind that holds a number and a factory for its item, found by a
 * linear search of a fixed table. widgetOf() recovers the QWidget side of an item.
 */
#include "ui/records/ItemWidgetTable.h"

#include "records/CheckType.h"
#include "ui/records/RecordItemWidgets.h"

#include "ui_BodyCheckWidget.h"
#include "ui_DailyWidget.h"
#include "ui_EcgWidget.h"
#include "ui_GluWidget.h"
#include "ui_HolterWidget.h"
#include "ui_MultiTestWidget.h"
#include "ui_NibpWidget.h"
#include "ui_OxiWidget.h"
#include "ui_PedoWidget.h"
#include "ui_SlmWidget.h"
#include "ui_Spo2TempWidget.h"
#include "ui_SpotWidget.h"
#include "ui_TempWidget.h"

#include <algorithm>
#include <iterator>

namespace {

// An item for the code of the row (a form may serve two codes).
template <typename Item> CheckItemBase *make(int checkType)
{
    // The code goes to the constructor; GluWidget keeps it as its type, which lets one form serve
    // both glucose codes.
    return new Item(checkType);
}

// NibpUser and Nibp share a form, as do GlucoseUser and Glucose; find() returns the first entry
// with a matching code.
const ItemWidgetTable::Kind kinds[] = {
    {CheckType::Ecg, 185, make<EcgWidget>},
    {CheckType::Oximeter, 140, make<OxiWidget>},
    {CheckType::Thermometer, 100, make<TempWidget>},
    {CheckType::Pedometer, 140, make<PedoWidget>},
    {CheckType::DailyCheck, 210, make<DailyWidget>},
    {CheckType::SpotCheck, 250, make<SpotWidget>},
    {CheckType::SleepMonitor, 150, make<SlmWidget>},
    {CheckType::NibpUser, 150, make<NibpWidget>},
    {CheckType::Nibp, 150, make<NibpWidget>},
    {CheckType::TravixDailyCheck, 210, make<BodyCheckWidget>},
    {CheckType::Holter, 120, make<HolterWidget>},
    {CheckType::Spo2Temp, 120, make<Spo2TempWidget>},
    {CheckType::GlucoseUser, 120, make<GluWidget>},
    {CheckType::Glucose, 120, make<GluWidget>},
    {CheckType::MultiTest, 230, make<MultiTestWidget>},
};

} // namespace

const ItemWidgetTable::Kind *ItemWidgetTable::find(int checkType)
{
    const auto it =
        std::find_if(std::begin(kinds), std::end(kinds), [&](const Kind &kind) { return kind.checkType == checkType; });
    // A code missing from the table gives nullptr.
    return it == std::end(kinds) ? nullptr : it;
}

QWidget *ItemWidgetTable::widgetOf(CheckItemBase *item)
{
    // The cast crosses from one base to its sibling; an item that is no QWidget gives nullptr.
    return dynamic_cast<QWidget *>(item);
}
