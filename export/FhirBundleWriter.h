#pragma once

#include "common/utility/AtomicFile.h"

#include <QJsonObject>
#include <QString>

// Writes a Bundle of type "collection" entry by entry, one entry a line, so that memory does not
// grow with the number of entries. The file appears only on commit(): a failed or abandoned
// export leaves no half file and keeps a file already there.
class FhirBundleWriter
{
public:
    explicit FhirBundleWriter(const QString &path);

    bool open(QString *error);
    bool add(const QJsonObject &entry);
    // Closes the bundle and puts the file in place; false with *error when anything failed.
    bool commit(QString *error);

private:
    bool put(const QByteArray &bytes);

    AtomicFile file;
    int entries = 0;
    bool failed = false;
};
