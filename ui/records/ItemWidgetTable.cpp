#include "ui/records/ItemWidgetTable.h"

#include "records/CheckType.h"
#include "ui/records/BodyCheckWidget.h"
#include "ui/records/DailyWidget.h"
#include "ui/records/EcgWidget.h"
#include "ui/records/GluWidget.h"
#include "ui/records/HolterWidget.h"
#include "ui/records/MultiTestWidget.h"
#include "ui/records/NibpWidget.h"
#include "ui/records/OxiWidget.h"
#include "ui/records/PedoWidget.h"
#include "ui/records/SlmWidget.h"
#include "ui/records/Spo2TempWidget.h"
#include "ui/records/SpotWidget.h"
#include "ui/records/TempWidget.h"

#include <algorithm>
#include <iterator>

namespace {

template <typename Item> CheckItemBase *make(int)
{
    return new Item;
}

template <typename Item> CheckItemBase *makeFor(int checkType)
{
    return new Item(checkType);
}

const ItemWidgetTable::Kind kinds[] = {
    {CheckType::Ecg, 185, make<EcgWidget>},
    {CheckType::Oximeter, 140, make<OxiWidget>},
    {CheckType::Thermometer, 100, make<TempWidget>},
    {CheckType::Pedometer, 140, make<PedoWidget>},
    {CheckType::DailyCheck, 210, make<DailyWidget>},
    {CheckType::SpotCheck, 250, make<SpotWidget>},
    {CheckType::SleepMonitor, 150, make<SlmWidget>},
    {CheckType::NibpUser, 150, makeFor<NibpWidget>},
    {CheckType::Nibp, 150, makeFor<NibpWidget>},
    {CheckType::TravixDailyCheck, 210, make<BodyCheckWidget>},
    {CheckType::Holter, 120, make<HolterWidget>},
    {CheckType::Spo2Temp, 120, make<Spo2TempWidget>},
    {CheckType::GlucoseUser, 120, makeFor<GluWidget>},
    {CheckType::Glucose, 120, makeFor<GluWidget>},
    {CheckType::MultiTest, 230, make<MultiTestWidget>},
};

} // namespace

const ItemWidgetTable::Kind *ItemWidgetTable::find(int checkType)
{
    const auto it =
        std::find_if(std::begin(kinds), std::end(kinds), [&](const Kind &kind) { return kind.checkType == checkType; });
    return it == std::end(kinds) ? nullptr : it;
}

QWidget *ItemWidgetTable::widgetOf(CheckItemBase *item)
{
    return dynamic_cast<QWidget *>(item);
}
