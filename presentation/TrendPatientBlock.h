#pragma once

#include "presentation/PatientDirectory.h"

#include <QCoreApplication>
#include <QStringList>

// The patient block of a patient's trends, the same in the window's dialog, its report and
// kelvo-cli: who (name, medical ID) and which monitors the readings come from.
class TrendPatientBlock
{
    Q_DECLARE_TR_FUNCTIONS(TrendReport)
public:
    static QStringList lines(const PatientRow &patient);
    // The monitor whose logo heads the report (the first of the patient's monitors).
    static QString logoSerial(const PatientRow &patient) { return patient.serialNumbers.value(0); }
};
