#pragma once

#include "db/ServerUrl.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QtTest>

// A fresh, empty database on the PostgreSQL test server that scripts/test.sh starts (its URL in
// KZ_TEST_PG_URL), dropped again at the end. Suites run on both engines by a global data row
// (see engineRows()); without a server the PostgreSQL rows are skipped.
class PgTestDatabase
{
public:
    static QString serverUrl() { return qEnvironmentVariable("KZ_TEST_PG_URL"); }

    // The global rows of a suite that runs on both engines: column "server".
    static void engineRows()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("SQLite") << false;
        QTest::newRow("PostgreSQL") << true;
    }

    PgTestDatabase()
    {
        static int count = 0;
        name = QStringLiteral("kz_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++count);
        valid = admin(QStringLiteral("create database %1").arg(name));
    }

    ~PgTestDatabase()
    {
        if (valid)
            admin(QStringLiteral("drop database if exists %1 with (force)").arg(name));
    }

    bool isValid() const { return valid; }

    // The server URL with this database in place of the one it names.
    QString url() const
    {
        const QString server = serverUrl();
        const int scheme = server.indexOf(QLatin1String("://")) + 3;
        const int query = server.indexOf(QLatin1Char('?'), scheme);
        const QString authority = server.mid(scheme, (query < 0 ? server.size() : query) - scheme).section('/', 0, 0);
        return server.left(scheme) + authority + QLatin1Char('/') + name + (query < 0 ? QString() : server.mid(query));
    }

private:
    // One statement on the server's own database, on a connection of its own.
    static bool admin(const QString &sql)
    {
        const QString connection = QStringLiteral("kz_test_admin");
        bool ok = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
            QString why;
            if (!ServerUrl::configure(db, serverUrl(), &why))
                qWarning() << why;
            else if (!db.open())
                qWarning() << db.lastError().text();
            else {
                QSqlQuery query(db);
                ok = query.exec(sql);
                if (!ok)
                    qWarning() << query.lastError().text() << sql;
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return ok;
    }

    QString name;
    bool valid = false;
};

// Skips the PostgreSQL row of a test when no test server runs; in init().
#define KZ_ENGINE_INIT(serverVar)                                                                                      \
    QFETCH_GLOBAL(bool, server);                                                                                       \
    serverVar = server;                                                                                                \
    if (server && PgTestDatabase::serverUrl().isEmpty())                                                               \
        QSKIP("no PostgreSQL test server (KZ_TEST_PG_URL is not set; scripts/test.sh starts one)");
