#include "export/AsciiText.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace {

// Any script to Latin, then Latin to ASCII; built once per thread (building reads ICU's rule
// data, and a transliterator is not to be shared between threads). Null when ICU has no rules.
icu::Transliterator *transliterator()
{
    thread_local const std::unique_ptr<icu::Transliterator> instance([] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Transliterator *made =
            icu::Transliterator::createInstance(icu::UnicodeString("Any-Latin; Latin-ASCII"), UTRANS_FORWARD, status);
        if (U_FAILURE(status)) {
            delete made;
            return static_cast<icu::Transliterator *>(nullptr);
        }
        return made;
    }());
    return instance.get();
}

} // namespace

QString AsciiText::of(const QString &text)
{
    QString latin = text;
    if (icu::Transliterator *rules = transliterator()) {
        icu::UnicodeString buffer(reinterpret_cast<const UChar *>(text.utf16()), text.size());
        rules->transliterate(buffer);
        latin = QString(reinterpret_cast<const QChar *>(buffer.getBuffer()), buffer.length());
    }
    // What is left outside printable ASCII: one "X" per character (a surrogate pair is one).
    QString ascii;
    ascii.reserve(latin.size());
    for (int i = 0; i < latin.size(); ++i) {
        const QChar c = latin.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            ascii += c;
        } else {
            if (c.isHighSurrogate() && i + 1 < latin.size() && latin.at(i + 1).isLowSurrogate())
                ++i;
            ascii += QLatin1Char('X');
        }
    }
    return ascii;
}
