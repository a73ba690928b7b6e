#include "db/ServerUrl.h"

#include <QSqlDatabase>
#include <QtTest>

// Where a record store on a server is: what a URL sets on the connection, and the URLs refused
// before anything connects (a password, an option that could slip more into libpq's string).
class TestServerUrl : public QObject
{
    Q_OBJECT
private slots:
    void configure_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("options");
        QTest::newRow("host and port") << "postgresql://kelvo@records.clinic:5433/kelvo" << true << "records.clinic"
                                       << 5433 << "kelvo"
                                       << "kelvo"
                                       << "connect_timeout=10";
        QTest::newRow("socket folder") << "postgresql://kelvo@/kz?host=/run/kz%20db&port=6000" << true << "/run/kz db"
                                       << 6000 << "kelvo"
                                       << "kz"
                                       << "connect_timeout=10";
        QTest::newRow("service file") << "postgres:///?service=clinic&sslmode=require" << true << "" << -1 << ""
                                      << ""
                                      << "service=clinic;sslmode=require;connect_timeout=10";
        QTest::newRow("own connect time-out")
            << "postgresql://kelvo@host/kz?connect_timeout=3" << true << "host" << -1 << "kelvo"
            << "kz"
            << "connect_timeout=3";
        QTest::newRow("password") << "postgresql://kelvo:secret@host/kz" << false << "" << -1 << ""
                                  << ""
                                  << "";
        QTest::newRow("password option") << "postgresql://kelvo@host/kz?password=secret" << false << "" << -1 << ""
                                         << ""
                                         << "";
        QTest::newRow("value with a space")
            << "postgresql://kelvo@host/kz?application_name=a%20password=x" << false << "" << -1 << ""
            << ""
            << "";
        QTest::newRow("port not a number") << "postgresql://kelvo@host/kz?port=54x" << false << "" << -1 << ""
                                           << ""
                                           << "";
        QTest::newRow("not a server") << "/home/kelvo/db_kelvo.db" << false << "" << -1 << ""
                                      << ""
                                      << "";
    }

    void configure()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(ServerUrl::isServerUrl(url), url.startsWith(QLatin1String("postgres")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("url"));
            QString why;
            QCOMPARE(ServerUrl::configure(db, url, &why), accepted);
            QCOMPARE(why.isEmpty(), accepted);
            if (accepted) {
                QTEST(db.hostName(), "host");
                QTEST(db.port(), "port");
                QTEST(db.userName(), "user");
                QTEST(db.databaseName(), "database");
                QTEST(db.connectOptions(), "options");
                QVERIFY(db.password().isEmpty());
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("url"));
    }
};

QTEST_GUILESS_MAIN(TestServerUrl)
#include "tst_serverurl.moc"
