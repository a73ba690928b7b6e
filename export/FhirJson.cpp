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
    return time.isoText();
}

QJsonObject FhirJson::entry(const QString &id, QJsonObject resource)
{
    resource.insert(QStringLiteral("id"), id);
    return {{QStringLiteral("fullUrl"), fullUrl(id)}, {QStringLiteral("resource"), resource}};
}
