#pragma once

#include "records/ListRecords.h"

#include <QObject>
#include <QString>

// The value and result texts of one multi-test record, for the multi-test list item and its
// report page. Where an operation takes a unit output, the main result holds the number alone
// and the unit goes there; without it the unit follows the number directly ("72/min").
// A value outside its valid range is "--", never a number.
class MultiTestDataDecorator : public QObject
{
    Q_OBJECT
public:
    // celsius: the temperature-unit setting (true: Celsius, false: Fahrenheit).
    MultiTestDataDecorator(const MultiTestRecord &record, bool celsius, QObject *parent = nullptr);
    ~MultiTestDataDecorator() override;

    QString ecgHeartRate(QString *unit = nullptr) const;
    QString pulseRate(QString *unit = nullptr) const;
    QString qrs(QString *unit = nullptr) const;
    QString qtQtc(QString *unit = nullptr) const;
    QString spo2(QString *unit = nullptr) const;
    QString bloodPressure(QString *unit = nullptr) const;
    QString temperature(QString *unit = nullptr) const;
    QString glucose(QString *unit = nullptr) const;

    QString glucoseResult() const;
    QString bloodPressureResult() const;
    QString oximetryResult() const;
    QString temperatureResult() const;
    QString ecgResult() const;

    static QString placeholder() { return QStringLiteral("--"); }

private:
    static QString withUnit(const QString &number, const QString &unitText, QString *unit);

    const MultiTestRecord record;
    const bool celsius;
};
