#include "presentation/RecordListCaption.h"

#include <QStringList>

QString RecordListCaption::whose(const QString &device, const QString &type, const QString &user)
{
    QStringList parts;
    for (const QString &part : {device, type, user}) {
        if (!part.trimmed().isEmpty())
            parts << part.trimmed();
    }
    return parts.join(QStringLiteral(" \u203a "));
}

QString RecordListCaption::count(int records)
{
    // "1 record" of its own keeps English right without a translation; every other count takes
    // its language's plural form (French: "0 enregistrement").
    return records == 1 ? tr("1 record") : tr("%n records", nullptr, records);
}

QString RecordListCaption::text(const QString &device, const QString &type, const QString &user, int shown, int total)
{
    const QString counted = shown == total ? count(total) : tr("%1 of %n records", nullptr, total).arg(shown);
    return tr("%1: %2").arg(whose(device, type, user), counted);
}
