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
    return records == 1 ? tr("1 record") : tr("%1 records").arg(records);
}

QString RecordListCaption::text(const QString &device, const QString &type, const QString &user, int shown, int total)
{
    const QString counted = shown == total ? count(total) : tr("%1 of %2 records").arg(shown).arg(total);
    return tr("%1: %2").arg(whose(device, type, user), counted);
}
