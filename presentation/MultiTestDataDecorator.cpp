#include "presentation/MultiTestDataDecorator.h"

#include "presentation/ResultTexts.h"

namespace {

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

MultiTestDataDecorator::MultiTestDataDecorator(const MultiTestRecord &value, bool celsiusSetting, QObject *parent)
    : QObject(parent), record(value), celsius(celsiusSetting)
{
}

MultiTestDataDecorator::~MultiTestDataDecorator() = default;

QString MultiTestDataDecorator::withUnit(const QString &number, const QString &unitText, QString *unit)
{
    if (unit) {
        *unit = unitText;
        return number;
    }
    return number + unitText;
}

QString MultiTestDataDecorator::ecgHeartRate(QString *unit) const
{
    if (!within(record.ecg_hr, 28, 255))
        return placeholder();
    return withUnit(QString::number(record.ecg_hr), QStringLiteral("/min"), unit);
}

QString MultiTestDataDecorator::pulseRate(QString *unit) const
{
    if (!within(record.oxi_pr, 25, 250))
        return placeholder();
    return withUnit(QString::number(record.oxi_pr), QStringLiteral("/min"), unit);
}

QString MultiTestDataDecorator::qrs(QString *unit) const
{
    if (!within(record.ecg_qrs, 25, 205))
        return placeholder();
    return withUnit(QString::number(record.ecg_qrs), QStringLiteral("ms"), unit);
}

QString MultiTestDataDecorator::qtQtc(QString *unit) const
{
    const bool qtValid = within(record.ecg_qt, 181, 900);
    const bool qtcValid = within(record.ecg_qtc, 241, 600);
    if (!qtValid && !qtcValid)
        return placeholder();
    const QString text = QStringLiteral("%1/%2").arg(qtValid ? QString::number(record.ecg_qt) : placeholder(),
                                                     qtcValid ? QString::number(record.ecg_qtc) : placeholder());
    return withUnit(text, QStringLiteral("ms"), unit);
}

QString MultiTestDataDecorator::spo2(QString *unit) const
{
    if (!within(record.oxi_spo2, 58, 100))
        return placeholder();
    return withUnit(QString::number(record.oxi_spo2), QStringLiteral("%"), unit);
}

QString MultiTestDataDecorator::bloodPressure(QString *unit) const
{
    if (record.bp_sys == 0 && record.bp_dia == 0)
        return QStringLiteral("--/--");
    const auto side = [](int value) { return value ? QString::number(value) : placeholder(); };
    return withUnit(QStringLiteral("%1/%2").arg(side(record.bp_sys), side(record.bp_dia)), QStringLiteral("mmHg"),
                    unit);
}

QString MultiTestDataDecorator::temperature(QString *unit) const
{
    const int tenths = record.temp_temperature;
    if (tenths == 0)
        return placeholder();
    if (celsius)
        return withUnit(QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10), QStringLiteral("\u2103"), unit);
    // Whole tenths of a degree Fahrenheit first, as the monitors round.
    const int fahrenheitTenths = tenths * 9 / 5 + 320;
    return withUnit(QString::number(fahrenheitTenths / 10.0, 'f', 1), QStringLiteral("\u2109"), unit);
}

QString MultiTestDataDecorator::glucose(QString *unit) const
{
    const int value = record.glucose_glucose;
    if (value == 0)
        return placeholder();
    switch (record.glucose_deviceType) {
    case 0:
        return withUnit(QString::number(value / 10.0, 'f', 1), QStringLiteral(" mmol/L"), unit);
    case 1:
        return withUnit(QString::number(value), QStringLiteral(" mg/dL"), unit);
    default:
        return QString();
    }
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
    if (record.temp_temperature == 0)
        return placeholder();
    return record.temp_face ? tr("exception temp") : tr("normal temp");
}

QString MultiTestDataDecorator::ecgResult() const
{
    return ResultTexts::ecgAnalysisTexts(record.ecg_result, 7).join(QLatin1Char(','));
}
