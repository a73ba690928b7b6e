#include "holter/HolterStripTexts.h"

#include "presentation/ValueTexts.h"

#include <QStringList>

QString HolterStripTexts::value(quint16 figure)
{
    return HolterStrip::isValue(figure) ? QString::number(figure) : ValueTexts::placeholder();
}

QString HolterStripTexts::headerLine(const HolterStrip &strip, const QDateTime &start)
{
    QStringList parts{QString::asprintf("@%02d:%02d", start.time().hour(), start.time().minute()),
                      tr("HR:") + QLatin1Char(' ') + value(strip.heartRate),
                      tr("PVCs:") + QLatin1Char(' ') + value(strip.pvcs),
                      tr("QT:") + QLatin1Char(' ') + value(strip.qt),
                      tr("QTc:") + QLatin1Char(' ') + value(strip.qtc),
                      tr("QRS:") + QLatin1Char(' ') + value(strip.qrs)};
    const QString found = findings(strip);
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
    return QStringLiteral("ECG@") + start.toString(QStringLiteral("HH:mm"));
}
