#pragma once

#include "presentation/RecordItemView.h"

#include <QString>
#include <QVector>

// The values of a record's item that its report prints, under the report's own labels, after
// the patient and the measuring time: one table for every report page, so that what a page asks
// of the item is known (and tested) without painting it.
class ReportItemLines
{
public:
    struct Entry
    {
        const char *context; // of the label's translation: the page's painter
        const char *label;   // untranslated
        ItemField field;
    };

    // The entries of a check type's page, in the order they are printed.
    static QVector<Entry> of(int checkType);
    // The check types that have entries.
    static QVector<int> checkTypes();

    struct Line
    {
        QString label; // translated
        QString value; // as the item shows it; "--" when the item has no such field
    };
    static QVector<Line> lines(int checkType, const RecordItemView &view);
};
