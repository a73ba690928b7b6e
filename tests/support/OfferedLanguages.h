#pragma once

// The languages the program offers, as the rows of a data table, and one of them installed for
// the length of a test (its translation and the user-interface language that goes with it).
// Besides the offered languages a row "longer texts" lengthens every text by about 40 %, as a
// translation into a wordier language does, so that a layout is tried on texts no translation
// holds yet.

#include "common/config/LanguageChoice.h"
#include "common/config/UiLanguage.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <QtTest>

namespace OfferedLanguages {

constexpr int LongerTexts = -1;

// Adds the column "languageCode" and a row per language (and one of longer texts).
inline void addRows()
{
    QTest::addColumn<int>("languageCode");
    QStringList files;
    for (int code = 0; code < 16; ++code) {
        const LanguageChoice choice = LanguageChoice::forCode(code);
        if (files.contains(choice.translationFile))
            continue;
        files << choice.translationFile;
        QTest::newRow(qPrintable(QLocale::languageToString(choice.language))) << code;
    }
    QTest::newRow("longer texts") << LongerTexts;
}

// Every text 40 % longer by its own first letters; texts with place markers stay as they are.
class LongerTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (text.isEmpty() || text.contains(QLatin1Char('%')))
            return QString();
        return text + text.left(qMax(2, text.size() * 2 / 5));
    }
};

class Installed
{
public:
    explicit Installed(int code) : previous(uiLanguage())
    {
        if (code == LongerTexts) {
            translator = new LongerTranslator;
            loaded = true;
        } else {
            const LanguageChoice choice = LanguageChoice::forCode(code);
            translator = new QTranslator;
            loaded = translator->load(choice.translationFile, QString(), QString(), QString());
            setUiLanguage(choice.language);
        }
        QCoreApplication::installTranslator(translator);
    }
    ~Installed()
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        setUiLanguage(previous);
    }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

    bool isLoaded() const { return loaded; }

private:
    QTranslator *translator = nullptr;
    bool loaded = false;
    int previous;
};

} // namespace OfferedLanguages
