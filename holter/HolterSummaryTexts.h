#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

class HolterReport;

// What the summary dialog shows of a loaded recording, as texts: the recording information,
// the general summary, the variability figures with their units, and the screening list.
class HolterSummaryTexts
{
    Q_DECLARE_TR_FUNCTIONS(HolterSummaryTexts)
public:
    explicit HolterSummaryTexts(const HolterReport &report) : report(report) {}

    QString recordDate() const;
    QString startTime() const;   // "HH:mm"
    QString totalStrips() const; // "20 (1 minute)"
    QString pauseStrips() const; // "2 Strips"
    QString lead() const;        // "CC5", "--" when the header names none
    QString withMs(const QString &figure) const;
    QString withPercent(const QString &figure) const;
    // A strip of the screening list: its start "d-MMM-yyyy h:mm" in the given locale.
    QString stripLine(int index, const QLocale &locale) const;
    static QString foundText(int count); // "3 strips found"

private:
    const HolterReport &report;
};
