#include "presentation/RecordListCaption.h"

#include <QStringList>

QString RecordListCaption::text(const QString &device, const QString &type, const QString &user, int shown, int total)
{
    QStringList whose;
    for (const QString &part : {device, type, user}) {
        if (!part.trimmed().isEmpty())
            whose << part.trimmed();
    }
    const QString count = shown == total ? (total == 1 ? tr("1 record") : tr("%1 records").arg(total))
                                         : tr("%1 of %2 records").arg(shown).arg(total);
    return tr("%1: %2").arg(whose.join(QStringLiteral(" \u203a ")), count);
}
