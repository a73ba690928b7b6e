#include "export/FhirBundleWriter.h"

#include <QJsonDocument>

FhirBundleWriter::FhirBundleWriter(const QString &path) : file(path) {}

bool FhirBundleWriter::open(QString *error)
{
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.failure();
        return false;
    }
    return put(QByteArrayLiteral("{\"resourceType\":\"Bundle\",\"type\":\"collection\",\"entry\":["));
}

bool FhirBundleWriter::add(const QJsonObject &entry)
{
    const QByteArray separator = entries++ ? QByteArrayLiteral(",\n") : QByteArrayLiteral("\n");
    return put(separator + QJsonDocument(entry).toJson(QJsonDocument::Compact));
}

bool FhirBundleWriter::commit(QString *error)
{
    if (put(QByteArrayLiteral("\n]}\n")) && file.commit())
        return true;
    if (error)
        *error = file.failure();
    file.cancel();
    return false;
}

bool FhirBundleWriter::put(const QByteArray &bytes)
{
    if (!failed && file.write(bytes) != bytes.size())
        failed = true;
    return !failed;
}
