/*
 * Checks CrashHandler::formatStamp, which writes seconds since the epoch as a 14-character UTC
 * stamp, year to second, into a caller's char buffer, across 1970, a date before it, leap days and
 * year ends. It also checks that crashOnPurpose with an unknown kind returns instead of killing
 * the process.
 */
#include "common/platform/CrashHandler.h"

#include <QtTest>

#include <cstring>

class TestCrashStamp : public QObject
{
    Q_OBJECT
private slots:
    void formatStamp_data()
    {
        QTest::addColumn<QDateTime>("wallClock");
        QTest::addColumn<QString>("stamp");
        auto at = [](int y, int mo, int d, int h, int mi, int s) {
            // UTC makes toSecsSinceEpoch give the same seconds on any machine's time zone.
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
        };
        QTest::newRow("09:05:07 on 2 March 2026") << at(2026, 3, 2, 9, 5, 7) << "20260302090507";
        QTest::newRow("start of 1970") << at(1970, 1, 1, 0, 0, 0) << "19700101000000";
        // One second before 1970, a negative count of seconds.
        QTest::newRow("before 1970") << at(1969, 12, 31, 23, 59, 59) << "19691231235959";
        QTest::newRow("leap day 2024") << at(2024, 2, 29, 23, 59, 59) << "20240229235959";
        QTest::newRow("leap day 2000") << at(2000, 2, 29, 12, 0, 0) << "20000229120000";
        // 2100 is not a leap year, so the day after 28 February is 1 March.
        QTest::newRow("no leap day 2100") << at(2100, 3, 1, 0, 0, 1) << "21000301000001";
        QTest::newRow("new year's eve") << at(2025, 12, 31, 23, 59, 59) << "20251231235959";
    }

    void formatStamp()
    {
        QFETCH(QDateTime, wallClock);
        QFETCH(QString, stamp);
        char out[16];
        // The buffer starts as 'x', so a missing terminator shows as trailing x's, and out[14]
        // must be '\0'.
        std::memset(out, 'x', sizeof(out));
        CrashHandler::formatStamp(wallClock.toSecsSinceEpoch(), out);
        QCOMPARE(QString::fromLatin1(out), stamp);
        QCOMPARE(out[14], '\0');
    }

    // Passes by returning: if crashOnPurpose faulted here, the whole test process would die.
    void unknownKindDoesNotCrash() { CrashHandler::crashOnPurpose("nothing"); }
};

QTEST_GUILESS_MAIN(TestCrashStamp)
#include "tst_crashstamp.moc"
