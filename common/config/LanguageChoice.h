#pragma once

#include <QLocale>
#include <QString>

class Config;

// Which translation the program starts with. The configuration's language code picks the
// file and the user-interface language; on the very first start the system language picks
// them instead and becomes the stored code.
class LanguageChoice
{
public:
    int code = 1;                                  // language code as stored in config.ini
    QLocale::Language language = QLocale::English; // becomes uiLanguage
    QString translationFile;                       // "://translations/<name>.qm"

    // Any code without a translation of its own (1, and the edition marks 0 and 2) is English.
    static LanguageChoice forCode(int code);
    static int codeForSystemLanguage(QLocale::Language systemLanguage);

    // The choice the window would make, without changing the configuration: kelvo-cli shows its
    // texts in the window's language but writes no key but dataDir.
    static LanguageChoice of(const Config &config, QLocale::Language systemLanguage);

    // Applies the first-start rule to the configuration (memory only: language and
    // firstStart reach the file when the program saves at exit).
    static LanguageChoice choose(Config &config, QLocale::Language systemLanguage);
};
