/*
 * Checks logTag(file, line). The tag starts with "[0x" followed by eight uppercase hex digits and
 * "]", a part that stays the same within one thread and differs in another thread. After it come
 * the file and the line, each in brackets, as given.
 */
#include "common/utility/LogTag.h"

#include <QtTest>

#include <thread>

class TestLogTag : public QObject
{
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("rest");
        QTest::newRow("plain path") << QByteArray("/src/device/HidClass.cpp") << 42 << "[/src/device/HidClass.cpp][42]";
        // Percent signs in the file name come out literally, not as format placeholders.
        QTest::newRow("percent signs kept") << QByteArray("/tmp/a%2b%3.cpp") << 7 << "[/tmp/a%2b%3.cpp][7]";
    }

    void format()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, line);
        QFETCH(QString, rest);
        const QString tag = logTag(file.constData(), line);
        QVERIFY2(QRegularExpression("^\\[0x[0-9A-F]{8}\\]").match(tag).hasMatch(), qPrintable(tag));
        // 12 is the width of the thread part: three characters for "[0x", eight digits and the
        // closing bracket.
        QCOMPARE(tag.mid(12), rest);
    }

    void threadPartIsStablePerThread()
    {
        const QString here = logTag("f", 1).left(12);
        QCOMPARE(logTag("g", 2).left(12), here);
        QString other;
        std::thread([&other] { other = logTag("f", 1).left(12); }).join();
        QVERIFY(other != here);
    }
};

QTEST_GUILESS_MAIN(TestLogTag)
#include "tst_logtag.moc"
