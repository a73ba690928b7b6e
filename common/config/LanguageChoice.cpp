#include "common/config/LanguageChoice.h"

#include "common/config/Config.h"

namespace {

struct Translation
{
    int code;
    QLocale::Language language;
    const char *file;
};

const Translation translations[] = {
    {3, QLocale::French, "://translations/france.qm"},
    {4, QLocale::German, "://translations/german.qm"},
    {5, QLocale::Italian, "://translations/italy.qm"},
    {6, QLocale::Spanish, "://translations/spain.qm"},
};

const char *const englishFile = "://translations/english.qm";

} // namespace

LanguageChoice LanguageChoice::forCode(int code)
{
    LanguageChoice choice;
    choice.code = code;
    choice.translationFile = QString::fromLatin1(englishFile);
    for (const Translation &t : translations) {
        if (t.code == code) {
            choice.language = t.language;
            choice.translationFile = QString::fromLatin1(t.file);
        }
    }
    return choice;
}

int LanguageChoice::codeForSystemLanguage(QLocale::Language systemLanguage)
{
    for (const Translation &t : translations) {
        if (t.language == systemLanguage)
            return t.code;
    }
    return 1;
}

LanguageChoice LanguageChoice::of(const Config &config, QLocale::Language systemLanguage)
{
    if (!config.isFirstStart())
        return forCode(config.getLanguage());
    // The user-interface language follows the translation chosen here, not the stored code
    // it replaces: dates in the month names of another language than the rest of the window
    // on the very first start only would be a fault.
    return forCode(codeForSystemLanguage(systemLanguage));
}

LanguageChoice LanguageChoice::choose(Config &config, QLocale::Language systemLanguage)
{
    const LanguageChoice choice = of(config, systemLanguage);
    if (!config.isFirstStart())
        return choice;
    config.setLanguage(choice.code);
    config.setFirstStart(false);
    return choice;
}
