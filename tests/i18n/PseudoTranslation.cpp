#include "PseudoTranslation.h"

#include <cmath>

namespace {

// Each plain letter and the accented one that stands for it.
const char16_t plain[] = u"aceinosuyzACEINOSUYZ";
const char16_t accented[] = u"áçéíñöšüýžÁÇÉÍÑÖŠÜÝŽ";

QChar accent(QChar c)
{
    for (int i = 0; plain[i]; ++i) {
        if (c == QChar(plain[i]))
            return QChar(accented[i]);
    }
    return c;
}

// The length of a token at i that is copied as it is: a place marker, an accelerator, an HTML
// tag or entity; 0 for an ordinary character.
int keptLength(const QString &s, int i, bool html)
{
    const QChar c = s.at(i);
    const int rest = s.size() - i;
    if (c == QLatin1Char('%') && rest > 1) {
        int end = i + 1;
        if (s.at(end) == QLatin1Char('L') && rest > 2)
            ++end;
        if (s.at(end) == QLatin1Char('n'))
            return end + 1 - i;
        while (end < s.size() && s.at(end).isDigit())
            ++end;
        return end > i + 1 && s.at(end - 1).isDigit() ? end - i : 0;
    }
    if (c == QLatin1Char('&') && rest > 1) {
        const int semicolon = s.indexOf(QLatin1Char(';'), i);
        if (semicolon > i + 1 && semicolon - i <= 8) {
            bool entity = true;
            for (int k = i + 1; k < semicolon; ++k)
                entity = entity && (s.at(k).isLetterOrNumber() || s.at(k) == QLatin1Char('#'));
            if (entity)
                return semicolon + 1 - i;
        }
        return 2; // "&&" or an accelerator with its letter
    }
    if (html && c == QLatin1Char('<')) {
        const int close = s.indexOf(QLatin1Char('>'), i);
        return close < 0 ? 0 : close + 1 - i;
    }
    return 0;
}

} // namespace

QString PseudoTranslation::text(const QString &source)
{
    const bool html = source.contains(QLatin1Char('<')) && source.contains(QLatin1Char('>'));
    QString out;
    QString letters; // the visible letters, accented: the lengthening repeats them
    int visible = 0;
    int endOfVisible = 0;
    for (int i = 0; i < source.size();) {
        const int kept = keptLength(source, i, html);
        if (kept > 0) {
            out += source.mid(i, kept);
            i += kept;
            continue;
        }
        const QChar c = accent(source.at(i));
        out += c;
        if (!c.isSpace()) {
            ++visible;
            endOfVisible = out.size();
            if (c.isLetter())
                letters += c;
        }
        ++i;
    }
    if (letters.isEmpty())
        return out;
    // 40 % more, put after the last visible character (inside any closing tags).
    const int more = int(std::ceil(visible * 0.4));
    QString extra;
    while (extra.size() < more)
        extra += letters.left(more - extra.size());
    out.insert(endOfVisible, extra);
    return out;
}
