/*
 * Escapes text for CSV cells: field guards formula-like text with an apostrophe, then quotes it
 * when needed; line escapes each field and joins them into one CRLF-ended UTF-8 line.
 */
#include "export/CsvText.h"

namespace {

bool looksLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first != QLatin1Char('=') && first != QLatin1Char('+') && first != QLatin1Char('-') &&
        first != QLatin1Char('@') && first != QLatin1Char('\t') && first != QLatin1Char('\r'))
        return false;
    bool number = false;
    // A signed number such as "-3.5" or "+2" is data, not a formula, so it stays as it is.
    text.toDouble(&number);
    if (number)
        return false;
    for (const QChar c : text) {
        if (c != QLatin1Char('-'))
            return true;
    }
    return false; // "--", the placeholder of a value not measured
}

} // namespace

QString CsvText::field(const QString &text)
{
    // The apostrophe goes in before quoting, so a quoted formula reads quote, apostrophe, text.
    QString value = looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n')) ||
        value.contains(QLatin1Char('\r'))) {
        value.replace(QLatin1String("\""), QLatin1String("\"\""));
        value = QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

QByteArray CsvText::line(const QStringList &fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString &f : fields)
        out << field(f);
    return out.join(QLatin1Char(',')).toUtf8() + "\r\n";
}
