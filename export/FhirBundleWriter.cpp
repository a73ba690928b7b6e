/*
 * Streams a Bundle into an AtomicFile: open() writes the head, add() writes each entry on its own
 * line, and commit() closes the array and places the file. put() latches the first short write in
 * failed and writes nothing after it, so commit() then returns failure() and cancels the file.
 */
#include "export/FhirBundleWriter.h"

#include <QJsonDocument>

FhirBundleWriter::FhirBundleWriter(const QString &path) : file(path) {}

Outcome FhirBundleWriter::open()
{
    if (!file.open(QIODevice::WriteOnly))
        return failure();
    put(QByteArrayLiteral("{\"resourceType\":\"Bundle\",\"type\":\"collection\",\"entry\":["));
    return failed ? failure() : Outcome::success();
}

bool FhirBundleWriter::add(const QJsonObject &entry)
{
    // Every entry but the first is preceded by a comma, which keeps the array valid JSON.
    const QByteArray separator = entries++ ? QByteArrayLiteral(",\n") : QByteArrayLiteral("\n");
    return put(separator + QJsonDocument(entry).toJson(QJsonDocument::Compact));
}

Outcome FhirBundleWriter::commit()
{
    const Outcome outcome = put(QByteArrayLiteral("\n]}\n")) ? file.commit() : failure();
    if (!outcome.ok())
        file.cancel();
    return outcome;
}

Outcome FhirBundleWriter::failure() const
{
    // A write refused without a fault of the file's own is still a file not written.
    return file.failed() ? file.outcome() : Outcome(Outcome::Status::Io, file.failure());
}

bool FhirBundleWriter::put(const QByteArray &bytes)
{
    if (!failed && file.write(bytes) != bytes.size())
        failed = true;
    return !failed;
}
