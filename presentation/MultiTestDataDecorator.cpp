/*
 * Formats one stored multi-test record as texts. Each value goes through its ValueTexts number
 * function and then through withUnit, which appends the unit, hands it back through the
 * out-parameter, or leaves it off the placeholder. The result texts come from ResultTexts, except
 * the temperature verdict, which is translated here. The record and the Celsius setting are fixed
 * at construction.
 */
#include "presentation/MultiTestDataDecorator.h"

#include "presentation/ResultTexts.h"
#include "presentation/ValueTexts.h"

MultiTestDataDecorator::MultiTestDataDecorator(const MultiTestRecord &value, bool celsiusSetting, QObject *parent)
    : QObject(parent), record(value), celsius(celsiusSetting)
{
}

MultiTestDataDecorator::~MultiTestDataDecorator() = default;

QString MultiTestDataDecorator::withUnit(const QString &number, const QString &unitText, QString *unit)
{
    // The placeholder never carries a unit; *unit is then left as the caller set it.
    if (number == placeholder())
        return number;
    if (unit) {
        *unit = unitText;
        return number;
    }
    return number + unitText;
}

QString MultiTestDataDecorator::ecgHeartRate(QString *unit) const
{
    return withUnit(ValueTexts::heartRateNumber(record.ecg_hr), QStringLiteral("/min"), unit);
}

QString MultiTestDataDecorator::pulseRate(QString *unit) const
{
    return withUnit(ValueTexts::pulseRateNumber(record.oxi_pr), QStringLiteral("/min"), unit);
}

QString MultiTestDataDecorator::qrs(QString *unit) const
{
    return withUnit(ValueTexts::qrsNumber(record.ecg_qrs), QStringLiteral("ms"), unit);
}

QString MultiTestDataDecorator::qtQtc(QString *unit) const
{
    const QString qt = ValueTexts::qtNumber(record.ecg_qt);
    const QString qtc = ValueTexts::qtcNumber(record.ecg_qtc);
    // The pair collapses to a single "--" only when both halves are invalid. With one half valid
    // the other shows "--" and the unit still follows, as in "<qt>/--ms".
    if (qt == placeholder() && qtc == placeholder())
        return placeholder();
    return withUnit(qt + QLatin1Char('/') + qtc, QStringLiteral("ms"), unit);
}

QString MultiTestDataDecorator::spo2(QString *unit) const
{
    return withUnit(ValueTexts::spo2Number(record.oxi_spo2), QStringLiteral("%"), unit);
}

QString MultiTestDataDecorator::bloodPressure(QString *unit) const
{
    // When neither side is a cuff reading the text is "--/--" with no unit. With one side valid
    // the other side shows "--" and "mmHg" still follows, so a valid systolic 120 with an invalid
    // diastolic gives "120/--mmHg".
    if (!ValueTexts::isCuffReading(record.bp_sys) && !ValueTexts::isCuffReading(record.bp_dia))
        return QStringLiteral("--/--");
    const auto side = [](int value) {
        return ValueTexts::isCuffReading(value) ? QString::number(value) : placeholder();
    };
    return withUnit(QStringLiteral("%1/%2").arg(side(record.bp_sys), side(record.bp_dia)), QStringLiteral("mmHg"),
                    unit);
}

QString MultiTestDataDecorator::temperature(QString *unit) const
{
    return withUnit(ValueTexts::temperatureNumber(record.temp_temperature, celsius),
                    ValueTexts::temperatureUnit(celsius), unit);
}

QString MultiTestDataDecorator::glucose(QString *unit) const
{
    const QString number = ValueTexts::glucoseNumber(record.glucose_glucose, record.glucose_deviceType);
    // An empty glucose number passes through without a unit; withUnit only catches the "--"
    // placeholder.
    if (number.isEmpty())
        return number;
    return withUnit(number, ValueTexts::glucoseUnit(record.glucose_deviceType), unit);
}

QString MultiTestDataDecorator::glucoseResult() const
{
    return ResultTexts::glucoseClass(record.glucose_glucose, record.glucose_deviceType).text;
}

QString MultiTestDataDecorator::bloodPressureResult() const
{
    return ResultTexts::bloodPressureResult(record.bp_sys, record.bp_dia);
}

QString MultiTestDataDecorator::oximetryResult() const
{
    return ResultTexts::bloodOxygenResult(record.oxi_face);
}

QString MultiTestDataDecorator::temperatureResult() const
{
    // Without a valid temperature the verdict is the placeholder; otherwise a nonzero temp_face
    // picks the exception text.
    if (!ValueTexts::isTemperature(record.temp_temperature))
        return placeholder();
    return record.temp_face ? tr("exception temp") : tr("normal temp");
}

QString MultiTestDataDecorator::ecgResult() const
{
    // The analysis texts are joined by bare commas, with no space after them.
    return ResultTexts::ecgAnalysisTexts(record.ecg_result, 7).join(QLatin1Char(','));
}
