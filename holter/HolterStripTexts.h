#pragma once

#include "holter/HolterStrip.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

// The header line of one strip in the detail dialog and the one-strip report: its time, rate,
// PVCs, QT, QTc and QRS ("--" for a value the device did not give) and its findings.
class HolterStripTexts
{
    Q_DECLARE_TR_FUNCTIONS(HolterStripTexts)
public:
    static QString value(quint16 figure); // the number or "--"
    // "@14:05  HR: 72  PVCs: 0  QT: 380  QTc: 410  QRS: 96", then the findings.
    static QString headerLine(const HolterStrip &strip, const QDateTime &start);
    static QString findings(const HolterStrip &strip);        // "Irregular R-R", "Pause(>3s) : Detected"
    static QStringList findingList(const HolterStrip &strip); // the same, one finding each
    static QString reportName(const QDateTime &start);        // "ECG@14:05"
};
