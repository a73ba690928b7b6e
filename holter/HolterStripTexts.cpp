/*
 * Formats one strip's figures and findings as display texts, showing the shared placeholder for
 * any figure the device did not give. headerLine joins the time, the figures and any findings with
 * wide gaps.
 */
#include "holter/HolterStripTexts.h"

#include "presentation/ValueTexts.h"

#include <QStringList>

QString HolterStripTexts::value(quint16 figure)
{
    return HolterStrip::isValue(figure) ? QString::number(figure) : ValueTexts::placeholder();
}

QString HolterStripTexts::headerLine(const HolterStrip &strip, const QDateTime &start)
{
    // The time comes first as @HH:MM, built from the start's hour and minute.
    QStringList parts{QString::asprintf("@%02d:%02d", start.time().hour(), start.time().minute()),
                      tr("HR: %1").arg(value(strip.heartRate)),
                      tr("PVCs: %1").arg(value(strip.pvcs)),
                      tr("QT: %1").arg(value(strip.qt)),
                      tr("QTc: %1").arg(value(strip.qtc)),
                      tr("QRS: %1").arg(value(strip.qrs))};
    const QString found = findings(strip);
    // Findings are appended only when there is at least one, so the line does not end in a gap.
    if (!found.isEmpty())
        parts << found;
    return parts.join(QStringLiteral("   "));
}

QString HolterStripTexts::findings(const HolterStrip &strip)
{
    return findingList(strip).join(QStringLiteral("   "));
}

QStringList HolterStripTexts::findingList(const HolterStrip &strip)
{
    QStringList found;
    if (strip.irregular())
        found << tr("Irregular R-R");
    if (strip.pause())
        found << tr("Pause(>3s) : Detected");
    return found;
}

QString HolterStripTexts::reportName(const QDateTime &start)
{
    // Uses the clock time only, to the minute, with no date.
    return QStringLiteral("ECG@") + start.toString(QStringLiteral("HH:mm"));
}
