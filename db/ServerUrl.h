#pragma once

#include <QString>

class QSqlDatabase;

// Where a record store on a PostgreSQL server is: "postgresql://user@host:port/database", the
// host also as a query item (e.g. "?host=/run/folder&port=5433" for a Unix socket folder), and
// libpq's service file by "?service=name". A password is never part of it: libpq reads it from
// ~/.pgpass or the service file, so that no file of ours holds one.
class ServerUrl
{
public:
    static bool isServerUrl(const QString &text);
    // Sets host, port, user, database and the allowed options on a QPSQL connection; false, with
    // the reason in *why, for a URL that is not one or holds a password or an unsafe value.
    // Without a connect_timeout of its own, a URL waits at most DefaultConnectTimeoutS for the
    // server, so that a server that is down is said rather than waited for.
    static bool configure(QSqlDatabase &db, const QString &url, QString *why);
    // Whether a new connection of its own to the URL opens now.
    static bool reachable(const QString &url);

    static constexpr int DefaultConnectTimeoutS = 10;
};
