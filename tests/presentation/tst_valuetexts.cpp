/*
 * Tests ValueTexts, which formats integer readings as text. fixed and clock are compared with
 * QString::asprintf over wide sweeps of values, while length and temperature are checked against
 * hand-written rows.
 */
#include "presentation/ValueTexts.h"

#include <QtTest>

#include <climits>

// The numbers of the views are written from the integers by hand; they must be what printf
// wrote from the same values divided out.
class TestValueTexts : public QObject
{
    Q_OBJECT
private slots:
    void fixedIsPrintf_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::newRow("tenths") << 1;
        QTest::newRow("hundredths") << 2;
    }

    void fixedIsPrintf()
    {
        QFETCH(int, decimals);
        // One decimal means tenths and two mean hundredths, matching the value divided out for
        // printf.
        const double scale = decimals == 1 ? 10.0 : 100.0;
        // The int limits and values near a billion check the sign and carry at the extremes. Every
        // integer in -30000..30000 covers small values and a sign below one unit, such as -5
        // tenths printed as -0.5.
        QVector<qint64> values{INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, 999999999, -1000000000};
        for (qint64 v = -30000; v <= 30000; ++v)
            values << v;
        for (const qint64 v : values)
            QCOMPARE(ValueTexts::fixed(v, decimals), QString::asprintf("%.*f", decimals, double(v) / scale));
    }

    void clockIsPrintf()
    {
        // Negative inputs are compared with C++ truncating division and remainder, so clock must
        // give whatever printf prints for them. 86400*400 checks hours longer than two digits.
        QVector<qint64> values{0, 59, 60, 3599, 3600, 359999, 360000, 86400LL * 400, -1, -61, -3601};
        for (qint64 v = 0; v < 400000; v += 7)
            values << v;
        for (const qint64 v : values)
            QCOMPARE(ValueTexts::clock(v), QString::asprintf("%02lld:%02lld:%02lld", v / 3600, v / 60 % 60, v % 60));
    }

    void length_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("no time") << qint64(0) << "0s";
        QTest::newRow("under a minute") << qint64(59) << "59s";
        QTest::newRow("a minute") << qint64(60) << "1m0s";
        QTest::newRow("under an hour") << qint64(3599) << "59m59s";
        QTest::newRow("an hour") << qint64(3600) << "1h0m";
        // Hours are not rolled into days: 90061 s is 25 h and 61 s, shown as 25h1m with the
        // seconds dropped.
        QTest::newRow("over a day") << qint64(90061) << "25h1m";
    }

    void length()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(ValueTexts::length(seconds), text);
    }

    // An object can be colder than 0 °C: the sign stays, also under one degree.
    void temperature_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("text");
        QTest::newRow("36.5 C") << 365 << true << QString::fromUtf8("36.5\u2103");
        QTest::newRow("-0.5 C") << -5 << true << QString::fromUtf8("-0.5\u2103");
        QTest::newRow("-0.1 C") << -1 << true << QString::fromUtf8("-0.1\u2103");
        QTest::newRow("-1.5 C") << -15 << true << QString::fromUtf8("-1.5\u2103");
        QTest::newRow("-20.0 C") << -200 << true << QString::fromUtf8("-20.0\u2103");
        // A zero reading means no value and prints "--", not 0.0.
        QTest::newRow("no value") << 0 << true << "--";
        QTest::newRow("36.5 C in F") << 365 << false << QString::fromUtf8("97.7\u2109");
        // -0.5 °C × 1.8 + 32 = 31.1 °F. In the next rows, -18.0 °C gives -0.4 °F, and -40 is the
        // same in both scales.
        QTest::newRow("-0.5 C in F") << -5 << false << QString::fromUtf8("31.1\u2109");
        QTest::newRow("-18.0 C in F") << -180 << false << QString::fromUtf8("-0.4\u2109");
        QTest::newRow("-40.0 C in F") << -400 << false << QString::fromUtf8("-40.0\u2109");
    }

    void temperature()
    {
        QFETCH(int, tenths);
        QFETCH(bool, celsius);
        QFETCH(QString, text);
        QCOMPARE(ValueTexts::temperature(tenths, celsius), text);
    }
};

QTEST_GUILESS_MAIN(TestValueTexts)
#include "tst_valuetexts.moc"
