#include "db/DbConnections.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "support/PgTestDatabase.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The transaction guard on a real database, a SQLite file and a PostgreSQL server's: what a scope
// commits stays, what it leaves without commit() is gone, and a guard inside another is a
// savepoint of its own.
class TestTransaction : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<DbConnections> connections;
    std::unique_ptr<PgTestDatabase> serverDatabase;
    bool onServer = false;

    bool addDevice(const QString &serial)
    {
        Statement *insert = connections->statement(QStringLiteral("insert into tb_device (sn) values (?)"));
        if (!insert)
            return false;
        insert->bind(0, serial);
        return insert->run("insert failed: ");
    }

    QStringList devices()
    {
        QStringList serials;
        Statement *list = connections->statement(QStringLiteral("select sn from tb_device order by sn"));
        for (bool row = list && list->first(); row; row = list->next())
            serials << list->text(0);
        if (list)
            list->reset();
        return serials;
    }

private slots:
    void initTestCase_data() { PgTestDatabase::engineRows(); }

    void init()
    {
        KZ_ENGINE_INIT(onServer)
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        connections = std::make_unique<DbConnections>();
        if (onServer) {
            serverDatabase = std::make_unique<PgTestDatabase>();
            QVERIFY(serverDatabase->isValid());
            connections->setDatabaseFile(serverDatabase->url());
        } else {
            connections->setDatabaseFile(dir->filePath(QStringLiteral("db_kelvo.db")));
        }
        QVERIFY(connections->isOpen());
        QVERIFY(connections->applySchema());
    }

    void cleanup()
    {
        connections.reset();
        serverDatabase.reset();
        dir.reset();
    }

    void nestedGuards_data()
    {
        QTest::addColumn<bool>("commitInner");
        QTest::addColumn<bool>("commitOuter");
        QTest::addColumn<QStringList>("kept");
        const QStringList both{QStringLiteral("INNER"), QStringLiteral("OUTER")};
        QTest::newRow("both committed") << true << true << both;
        QTest::newRow("inner left, outer committed") << false << true << QStringList{QStringLiteral("OUTER")};
        QTest::newRow("inner committed, outer left") << true << false << QStringList();
        QTest::newRow("both left") << false << false << QStringList();
    }

    void nestedGuards()
    {
        QFETCH(bool, commitInner);
        QFETCH(bool, commitOuter);
        QFETCH(QStringList, kept);
        {
            Transaction outer(*connections);
            QVERIFY(outer.isOpen());
            QVERIFY(addDevice(QStringLiteral("OUTER")));
            {
                Transaction inner(*connections);
                QVERIFY(inner.isOpen());
                QCOMPARE(connections->transactionDepth(), 2);
                QVERIFY(addDevice(QStringLiteral("INNER")));
                if (commitInner)
                    QVERIFY(inner.commit());
            }
            QCOMPARE(connections->transactionDepth(), 1);
            // What the inner scope undid is gone at once; the outer scope's row is still there.
            QCOMPARE(devices().contains(QStringLiteral("INNER")), commitInner);
            QVERIFY(devices().contains(QStringLiteral("OUTER")));
            if (commitOuter)
                QVERIFY(outer.commit());
        }
        QCOMPARE(connections->transactionDepth(), 0);
        QCOMPARE(devices(), kept);
        // Read again from a fresh connection: the file holds the same.
        connections->closeAll();
        QCOMPARE(devices(), kept);
    }

    // A guard that could not begin commits nothing and undoes nothing around it.
    void guardWithoutDatabase()
    {
        DbConnections none;
        Transaction guard(none);
        QVERIFY(!guard.isOpen());
        QVERIFY(!guard.commit());
        QCOMPARE(none.transactionDepth(), 0);
    }

    // A guard inside a transaction that spans calls undoes only its own part.
    void guardInsideACallSpanningTransaction()
    {
        QVERIFY(Transaction::begin(*connections));
        QVERIFY(addDevice(QStringLiteral("KEPT")));
        {
            Transaction guard(*connections);
            QVERIFY(addDevice(QStringLiteral("UNDONE")));
        }
        QVERIFY(Transaction::commit(*connections));
        QCOMPARE(devices(), QStringList{QStringLiteral("KEPT")});
    }
};

QTEST_GUILESS_MAIN(TestTransaction)
#include "tst_transaction.moc"
