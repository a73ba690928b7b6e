/*
 * Checks how LanguageChoice::choose turns the stored language code, the first-start flag and a
 * given system language into a translation file, a UI language and a new stored code. The data
 * rows show the mapping: codes 0, 1, 2 and unknown codes load English, and codes 3 to 6 load
 * French, German, Italian and Spanish. formatLongDate is checked per UI language, which is
 * process-wide state, so each row must begin and end in English. AlreadyRunMessage is checked
 * without any translator installed.
 */
#include "common/config/Config.h"
#include "common/config/LanguageChoice.h"
#include "common/config/UiLanguage.h"
#include "common/platform/AlreadyRunMessage.h"

#include <QtTest>

class TestLanguageChoice : public QObject
{
    Q_OBJECT
private slots:
    void choose_data()
    {
        QTest::addColumn<int>("storedCode");
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<int>("systemLanguage");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("uiLanguage");
        QTest::addColumn<int>("codeAfter");

        // The QLocale enum values are stored as ints so that they fit the int columns declared
        // above.
        const int en = QLocale::English, fr = QLocale::French, de = QLocale::German, it = QLocale::Italian,
                  es = QLocale::Spanish, ja = QLocale::Japanese;
        QTest::newRow("english 1") << 1 << false << de << "://translations/english.qm" << en << 1;
        QTest::newRow("chinese edition 2 loads english") << 2 << false << fr << "://translations/english.qm" << en << 2;
        QTest::newRow("customer edition 0 loads english")
            << 0 << false << fr << "://translations/english.qm" << en << 0;
        QTest::newRow("french 3") << 3 << false << en << "://translations/france.qm" << fr << 3;
        QTest::newRow("german 4") << 4 << false << en << "://translations/german.qm" << de << 4;
        QTest::newRow("italian 5") << 5 << false << en << "://translations/italy.qm" << it << 5;
        QTest::newRow("spanish 6") << 6 << false << en << "://translations/spain.qm" << es << 6;
        // When it is not the first start, the stored code is never rewritten. Even the unknown 9
        // stays 9 while English is loaded.
        QTest::newRow("unknown code 9 loads english") << 9 << false << de << "://translations/english.qm" << en << 9;
        // On a first start the system language decides, and the code is rewritten to match. For
        // example, a German system gives german.qm and code 4.
        QTest::newRow("first start, german system") << 1 << true << de << "://translations/german.qm" << de << 4;
        QTest::newRow("first start, french system") << 1 << true << fr << "://translations/france.qm" << fr << 3;
        QTest::newRow("first start, italian system") << 1 << true << it << "://translations/italy.qm" << it << 5;
        QTest::newRow("first start, spanish system") << 1 << true << es << "://translations/spain.qm" << es << 6;
        // Japanese has no translation here, so it falls back to English and code 1.
        QTest::newRow("first start, japanese system") << 1 << true << ja << "://translations/english.qm" << en << 1;
        // The stored 5 (Italian) is overridden by the Spanish system: spain.qm is loaded and the
        // code becomes 6.
        QTest::newRow("first start ignores stored code") << 5 << true << es << "://translations/spain.qm" << es << 6;
    }

    void choose()
    {
        QFETCH(int, storedCode);
        QFETCH(bool, firstStart);
        QFETCH(int, systemLanguage);
        QFETCH(QString, file);
        QFETCH(int, uiLanguage);
        QFETCH(int, codeAfter);

        Config cfg;
        cfg.setLanguage(storedCode);
        cfg.setFirstStart(firstStart);
        // The system language is passed in rather than read from the machine, so every row gives
        // the same result on any host.
        const LanguageChoice choice = LanguageChoice::choose(cfg, static_cast<QLocale::Language>(systemLanguage));
        QCOMPARE(choice.translationFile, file);
        QCOMPARE(int(choice.language), uiLanguage);
        QCOMPARE(cfg.getLanguage(), codeAfter);
        // Whatever the row, the first-start flag is cleared by choose.
        QCOMPARE(cfg.isFirstStart(), false);
        // choose changes the Config object only in memory: no settings file appears.
        QVERIFY(!QFile::exists(Config::settingsFile()));
    }

    void formatLongDate_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("text");
        QTest::newRow("english") << int(QLocale::English) << 3 << "Mar 2, 2026";
        // Each language in its own order, the day before the month.
        QTest::newRow("french") << int(QLocale::French) << 3 << "2 mars 2026";
        QTest::newRow("german") << int(QLocale::German) << 3 << QString::fromUtf8("2. M\u00e4rz 2026");
        QTest::newRow("italian") << int(QLocale::Italian) << 3 << "2 mar 2026";
        QTest::newRow("spanish") << int(QLocale::Spanish) << 3 << "2 mar 2026";
        // These two rows pin the exact month abbreviations: Spanish September has no full stop,
        // while German January keeps one.
        QTest::newRow("spanish september, no full stop") << int(QLocale::Spanish) << 9 << "2 sept 2026";
        QTest::newRow("german january keeps its full stop") << int(QLocale::German) << 1 << "2. Jan. 2026";
    }

    void formatLongDate()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        // Guards that the previous row restored English. A failed row would otherwise skew every
        // later one.
        QCOMPARE(uiLanguage(), int(QLocale::English));
        setUiLanguage(language);
        QFETCH(int, month);
        QCOMPARE(::formatLongDate(QDate(2026, month, 2)), text);
        // This restore is skipped if the compare above fails, which the check at the start of the
        // next row then reports.
        setUiLanguage(QLocale::English);
    }

    void alreadyRunTextsUntranslated()
    {
        // Made with no translator installed, so its title and texts are the source strings.
        const AlreadyRunMessage message;
        QCOMPARE(message.title, QString("Kelvo Zevuvuz Pro"));
        QCOMPARE(message.text, QString("Kelvo Zevuvuz Pro is already running..."));
        QCOMPARE(AlreadyRunMessage::okText(), QString("OK"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
