#include "export/FhirBundleExport.h"

bool FhirBundleExport::write(const Selection &, const QString &, QString *error)
{
    if (error)
        *error = QStringLiteral("FHIR bundles are not available yet");
    return false;
}
