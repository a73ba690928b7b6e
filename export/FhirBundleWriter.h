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

    Outcome open();
    bool add(const QJsonObject &entry);
    // Closes the bundle and puts the file in place; the file's failure when anything failed.
    Outcome commit();

private:
    bool put(const QByteArray &bytes);
    Outcome failure() const;

    AtomicFile file;
    int entries = 0;
    bool failed = false;
};
