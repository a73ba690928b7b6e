/*
 * Turns figures of a HolterReport into the summary dialog's texts, adding units and counts. withMs
 * and withPercent pass the shared placeholder through unchanged, so no unit follows a missing
 * figure.
 */
#include "holter/HolterSummaryTexts.h"

#include "holter/HolterReport.h"
#include "presentation/ValueTexts.h"

QString HolterSummaryTexts::recordDate() const
{
    return report.dateText(report.startTime().date());
}

QString HolterSummaryTexts::startTime() const
{
    return report.startTime().toString(QStringLiteral("HH:mm"));
}

QString HolterSummaryTexts::totalStrips() const
{
    // The number of one-minute strips, e.g. 20 becomes "20 (1 minute)".
    return tr("%1 (1 minute)").arg(report.stripCount());
}

QString HolterSummaryTexts::pauseStrips() const
{
    // The count is passed as n, so a translation can choose its plural form.
    return tr("%n Strips", nullptr, report.pauseStripCount());
}

// A missing figure stays "--" without a unit after it.
QString HolterSummaryTexts::lead() const
{
    const QString name = report.leadName();
    return name.isEmpty() ? ValueTexts::placeholder() : name;
}

QString HolterSummaryTexts::withMs(const QString &figure) const
{
    // Compares against the same placeholder that ValueTexts produces; any other text gets " ms"
    // appended.
    return figure == ValueTexts::placeholder() ? figure : QStringLiteral("%1 ms").arg(figure);
}

QString HolterSummaryTexts::withPercent(const QString &figure) const
{
    return figure == ValueTexts::placeholder() ? figure : QStringLiteral("%1%").arg(figure);
}

QString HolterSummaryTexts::stripLine(int index, const QLocale &locale) const
{
    // The locale supplies the month abbreviation; the hour has no leading zero.
    return locale.toString(report.stripTime(index), QStringLiteral("d-MMM-yyyy h:mm"));
}

QString HolterSummaryTexts::foundText(int count)
{
    return tr("%n strips found", nullptr, count);
}
