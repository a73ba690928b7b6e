#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// CSV as RFC 4180 writes it: fields joined by commas, a field holding a comma, a quote or a line
// break quoted with its quotes doubled, lines ended by CRLF, UTF-8.
class CsvText
{
public:
    // A text field that a spreadsheet would run as a formula ("=", "+", "-", "@" first) gets a
    // leading apostrophe; numbers and the "--" placeholder stay as they are.
    static QString field(const QString &text);
    static QByteArray line(const QStringList &fields);
};
