/*
 * Turns raw integer readings into display texts. Each value is first checked against a range
 * predicate of the header, and an invalid one yields the placeholder "--". The *Number methods
 * give the bare digits, and the unit forms wrap them through withUnit. fixed() renders scaled
 * integers as decimals without floating point.
 */
#include "presentation/ValueTexts.h"

#include "common/utility/DecimalDigits.h"

namespace {

QString numberIf(bool valid, int value)
{
    return valid ? QString::number(value) : ValueTexts::placeholder();
}

// Comparing with the placeholder keeps a unit from being appended to "--".
QString withUnit(const QString &number, const char *unit)
{
    return number == ValueTexts::placeholder() ? number : number + QString::fromUtf8(unit);
}

} // namespace

QString ValueTexts::heartRateNumber(int perMinute)
{
    return numberIf(isHeartRate(perMinute), perMinute);
}

QString ValueTexts::pulseRateNumber(int perMinute)
{
    return numberIf(isPulseRate(perMinute), perMinute);
}

QString ValueTexts::qrsNumber(int ms)
{
    return numberIf(within(ms, 25, 205), ms);
}

QString ValueTexts::qtNumber(int ms)
{
    return numberIf(within(ms, 181, 900), ms);
}

QString ValueTexts::qtcNumber(int ms)
{
    return numberIf(within(ms, 241, 600), ms);
}

QString ValueTexts::spo2Number(int percent)
{
    return numberIf(isSpo2(percent), percent);
}

QString ValueTexts::sleepSpo2Number(int percent)
{
    return numberIf(within(percent, 67, 100), percent);
}

QString ValueTexts::perfusionIndex(int tenths)
{
    return within(tenths, 1, 200) ? fixed(tenths, 1) : placeholder();
}

QString ValueTexts::fixed(qint64 units, int decimals)
{
    QChar buffer[32];
    QChar *end = buffer + 32;
    // Taking the magnitude in unsigned arithmetic also covers the most negative qint64, whose
    // signed negation would overflow.
    const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
    const quint64 scale = decimals == 1 ? 10 : 100;
    // Digits are written backwards from the buffer end. For -5 in tenths, the fraction 5 fills one
    // digit, then come the point, the whole part 0 and the sign, giving "-0.5". 32 characters hold
    // the 20 digits of the largest magnitude plus point and sign.
    QChar *begin = kz::putDigits(end, magnitude % scale, decimals);
    *--begin = QLatin1Char('.');
    begin = kz::putDigits(begin, magnitude / scale, 1);
    if (units < 0)
        *--begin = QLatin1Char('-');
    return QString(begin, int(end - begin));
}

QString ValueTexts::heartRate(int perMinute)
{
    return withUnit(heartRateNumber(perMinute), "/min");
}

QString ValueTexts::pulseRate(int perMinute)
{
    return withUnit(pulseRateNumber(perMinute), "/min");
}

QString ValueTexts::qrs(int ms)
{
    return withUnit(qrsNumber(ms), "ms");
}

QString ValueTexts::qtQtc(int qt, int qtc)
{
    // Unlike the other unit forms, "ms" is appended even when both sides are "--", as in
    // "--/--ms".
    return qtNumber(qt) + QLatin1Char('/') + qtcNumber(qtc) + QStringLiteral("ms");
}

QString ValueTexts::spo2(int percent)
{
    return withUnit(spo2Number(percent), "%");
}

QString ValueTexts::st(int hundredths)
{
    if (!within(hundredths, -90, 90))
        return placeholder();
    const QString number = fixed(hundredths, 2);
    // Zero gets a plus sign ("+0.00mV"); negative values carry the minus from fixed().
    return (hundredths >= 0 ? QStringLiteral("+") : QString()) + number + QStringLiteral("mV");
}

QString ValueTexts::temperatureNumber(int tenthsCelsius, bool celsius)
{
    if (!isTemperature(tenthsCelsius))
        return placeholder();
    if (celsius)
        return fixed(tenthsCelsius, 1); // "-0.5" keeps its sign, unlike whole and tenths apart
    // Integer arithmetic in tenths truncates toward zero: 365 gives 3285 / 5 = 657, plus 320 is
    // 977, shown as "97.7".
    const int fahrenheitTenths = tenthsCelsius * 9 / 5 + 320;
    return fixed(fahrenheitTenths, 1);
}

QString ValueTexts::temperatureUnit(bool celsius)
{
    return celsius ? QStringLiteral("\u2103") : QStringLiteral("\u2109");
}

QString ValueTexts::temperature(int tenthsCelsius, bool celsius)
{
    const QString number = temperatureNumber(tenthsCelsius, celsius);
    return number == placeholder() ? number : number + temperatureUnit(celsius);
}

QString ValueTexts::glucoseNumber(int value, int unit)
{
    if (isGlucose(value, unit))
        return unit == 0 ? fixed(value, 1) : QString::number(value);
    return value == 0 ? placeholder() : QString();
}

QString ValueTexts::glucoseUnit(int unit)
{
    switch (unit) {
    case 0:
        return QStringLiteral(" mmol/L");
    case 1:
        return QStringLiteral(" mg/dL");
    default:
        return QString();
    }
}

QString ValueTexts::glucose(int value, int unit)
{
    const QString number = glucoseNumber(value, unit);
    return number == placeholder() || number.isEmpty() ? number : number + glucoseUnit(unit);
}

QString ValueTexts::clock(qint64 seconds)
{
    if (seconds < 0)
        return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    QChar buffer[32];
    QChar *end = buffer + 32;
    // Each field is padded to two digits, but the hours can grow wider: 360000 seconds give
    // "100:00:00".
    QChar *begin = kz::putDigits(end, quint64(seconds % 60), 2);
    *--begin = QLatin1Char(':');
    begin = kz::putDigits(begin, quint64(seconds / 60 % 60), 2);
    *--begin = QLatin1Char(':');
    begin = kz::putDigits(begin, quint64(seconds / 3600), 2);
    return QString(begin, int(end - begin));
}

QString ValueTexts::length(qint64 seconds)
{
    if (seconds < 60)
        return QString::number(seconds) + QLatin1Char('s');
    if (seconds < 3600)
        return QString::number(seconds / 60) + QLatin1Char('m') + QString::number(seconds % 60) + QLatin1Char('s');
    // From an hour on, the seconds are dropped, and no field is zero-padded: 61 gives "1m1s", 3661
    // gives "1h1m".
    return QString::number(seconds / 3600) + QLatin1Char('h') + QString::number(seconds / 60 % 60) + QLatin1Char('m');
}
