#include "ui/ReportDispatch.h"

#include "records/CheckType.h"
#include "ui/MyMessageBox.h"

#include <QCoreApplication>

namespace {

using ReportAction = void (*)(const ReportSelection &selection, QWidget *parent);

void notAvailableYet(const ReportSelection &, QWidget *parent)
{
    MyMessageBox::information(parent, QCoreApplication::translate("ReportDispatch", "Message"),
                              QCoreApplication::translate("ReportDispatch", "This report is not available yet."));
}

// Record reports (ECG, Daily and Spot Check, ZoravAdure, Multi Test), the sleep report and the
// Holter report each get their painter here.
struct Entry
{
    int checkType;
    ReportAction print;
    ReportAction pdf;
};

const Entry Entries[] = {
    {CheckType::Ecg, notAvailableYet, notAvailableYet},
    {CheckType::DailyCheck, notAvailableYet, notAvailableYet},
    {CheckType::SpotCheck, notAvailableYet, notAvailableYet},
    {CheckType::SleepMonitor, notAvailableYet, notAvailableYet},
    {CheckType::TravixDailyCheck, notAvailableYet, notAvailableYet},
    {CheckType::Holter, notAvailableYet, notAvailableYet},
    {CheckType::MultiTest, notAvailableYet, notAvailableYet},
};

const Entry *find(int checkType)
{
    for (const Entry &entry : Entries) {
        if (entry.checkType == checkType)
            return &entry;
    }
    return nullptr;
}

} // namespace

bool ReportDispatch::isPrintable(int checkType)
{
    return find(checkType) != nullptr;
}

void ReportDispatch::run(Output output, const ReportSelection &selection, QWidget *parent)
{
    const Entry *entry = find(selection.checkType);
    if (!entry || selection.records.isEmpty())
        return;
    (output == Output::Print ? entry->print : entry->pdf)(selection, parent);
}
