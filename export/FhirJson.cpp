#include "export/FhirJson.h"

#include <QUuid>

namespace {

// The namespace of every resource id of this program's bundles; never to change, or a second
// export would no longer update the resources of the first.
const QUuid IdNamespace(QStringLiteral("{e6d8c1cd-dff7-40dc-a2d6-da0ecd0e75cc}"));

} // namespace

QString FhirJson::resourceId(const QString &system, const QString &value)
{
    return QUuid::createUuidV5(IdNamespace, system + QLatin1Char('|') + value).toString(QUuid::WithoutBraces);
}

QJsonObject FhirJson::identifier(const QString &system, const QString &value)
{
    return {{QStringLiteral("system"), system}, {QStringLiteral("value"), value}};
}

QJsonObject FhirJson::coding(const QString &system, const QString &code, const QString &display)
{
    return {{QStringLiteral("system"), system}, {QStringLiteral("code"), code}, {QStringLiteral("display"), display}};
}

QJsonObject FhirJson::reference(const QString &fullUrl)
{
    return {{QStringLiteral("reference"), fullUrl}};
}

QString FhirJson::dateTime(const DeviceDateTime &time)
{
    const QDateTime local = time.toDateTime();
    if (!local.isValid())
        return QString();
    // The record's own fields, not the QDateTime's: a time in the hour skipped at the start of
    // summer time stays as the monitor wrote it.
    const int offset = local.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", time.year, time.month, time.day, time.hour,
                             time.minute, time.second, offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

QJsonObject FhirJson::entry(const QString &id, QJsonObject resource)
{
    resource.insert(QStringLiteral("id"), id);
    return {{QStringLiteral("fullUrl"), fullUrl(id)}, {QStringLiteral("resource"), resource}};
}
