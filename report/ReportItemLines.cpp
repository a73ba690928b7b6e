/*
 * Keeps one static table from check type to the item fields that type's report page prints, each
 * with an untranslated label and the translation context of the painter that shows it. `of`
 * filters the table by check type in table order. `checkTypes` lists the distinct types in the
 * order they first appear. `lines` turns one type's entries into translated labels paired with the
 * values a `RecordItemView` gives for their fields. Nothing here paints, so a page's lines can be
 * checked from the table alone.
 */
#include "report/ReportItemLines.h"

#include "records/CheckType.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A check type with several lines takes several rows, and the order of its rows is the order its
// page prints them; rows of one type need not be adjacent, since `of` scans the whole table.
struct Row
{
    int checkType;
    ReportItemLines::Entry entry;
};

// Check type → the item's values its page prints, in order.
const Row rows[] = {
    {CheckType::DailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "HR:"), ItemField::HeartRate}},
    {CheckType::DailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "QRS:"), ItemField::Qrs}},
    {CheckType::DailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "QT/QTc:"), ItemField::Qt}},
    {CheckType::DailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "SpO2:"), ItemField::Spo2}},
    {CheckType::DailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "PI:"), ItemField::Pi}},
    {CheckType::DailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "Lead:"), ItemField::Lead}},
    {CheckType::DailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "Cable:"), ItemField::Cable}},
    {CheckType::SpotCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "Pulse Rate:"), ItemField::HeartRate}},
    {CheckType::SpotCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "QRS:"), ItemField::Qrs}},
    {CheckType::SpotCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "QT/QTc:"), ItemField::Qt}},
    {CheckType::SpotCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "SpO2:"), ItemField::Spo2}},
    {CheckType::SpotCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "Temperature:"), ItemField::Temperature}},
    {CheckType::TravixDailyCheck, {"ReportHelper", QT_TRANSLATE_NOOP("ReportHelper", "Lead:"), ItemField::Lead}},
    {CheckType::SleepMonitor,
     {"SlmReportHelper", QT_TRANSLATE_NOOP("SlmReportHelper", "Total Duration:"), ItemField::Duration}},
    {CheckType::SleepMonitor,
     {"SlmReportHelper", QT_TRANSLATE_NOOP("SlmReportHelper", "<90% Statistics:"), ItemField::Drops}},
    {CheckType::SleepMonitor,
     {"SlmReportHelper", QT_TRANSLATE_NOOP("SlmReportHelper", "Average:"), ItemField::Average}},
    {CheckType::SleepMonitor, {"SlmReportHelper", QT_TRANSLATE_NOOP("SlmReportHelper", "Lowest:"), ItemField::Lowest}},
};

} // namespace

// A linear scan over every row. An unknown check type gives an empty vector, so its page prints no
// item lines. For example, SpotCheck gives five entries, starting with "Pulse Rate:" for the
// heart-rate field.
QVector<ReportItemLines::Entry> ReportItemLines::of(int checkType)
{
    QVector<Entry> entries;
    for (const Row &row : rows) {
        if (row.checkType == checkType)
            entries.append(row.entry);
    }
    return entries;
}

// `contains` keeps each type once, at the position of its first row; with this table the result is
// DailyCheck, SpotCheck, TravixDailyCheck, SleepMonitor.
QVector<int> ReportItemLines::checkTypes()
{
    QVector<int> types;
    for (const Row &row : rows) {
        if (!types.contains(row.checkType))
            types.append(row.checkType);
    }
    return types;
}

QVector<ReportItemLines::Line> ReportItemLines::lines(int checkType, const RecordItemView &view)
{
    QVector<Line> lines;
    for (const Entry &entry : of(checkType))
        lines.append({QCoreApplication::translate(entry.context, entry.label), view.value(entry.field)});
    return lines;
}
