#include "app/Config.h"

#include <QtTest>

class TestConfig : public QObject
{
    Q_OBJECT
private slots:
    void defaultsFromMissingFile()
    {
        QFile::remove(Config::settingsFile());
        Config cfg;
        QCOMPARE(cfg.getTemp(), true);
        QCOMPARE(cfg.getDistance(), true);
        QCOMPARE(cfg.getLanguage(), 1);
        QCOMPARE(cfg.isFirstStart(), true);
        QCOMPARE(cfg.getTotalLinesPerPage(), 30);
        QCOMPARE(cfg.isMaxSize(), false);
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
