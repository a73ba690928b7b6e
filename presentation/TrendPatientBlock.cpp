/*
 * Builds the patient block lines: name (or id when there is no name), an optional medical ID, and
 * the comma-separated monitors.
 */
#include "presentation/TrendPatientBlock.h"

QStringList TrendPatientBlock::lines(const PatientRow &patient)
{
    QStringList lines{tr("Patient: %1").arg(patient.name.isEmpty() ? patient.id : patient.name)};
    if (!patient.medicalId.isEmpty())
        lines << tr("Medical ID: %1").arg(patient.medicalId);
    lines << tr("Monitors: %1").arg(patient.serialNumbers.join(QStringLiteral(", ")));
    return lines;
}
