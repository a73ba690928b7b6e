/*
 * Turns a PostgreSQL URL into the settings of a QPSQL connection and checks whether such a URL
 * opens. configure matches the whole URL with one expression and percent-decodes its parts. Query
 * items host, port and dbname then override the parts before the path. Only listed libpq options
 * with plain values go on, joined into the driver's option string, and a default connect timeout
 * is added. reachable opens a short-lived connection of its own under a name made from the current
 * thread's ID.
 */
#include "db/ServerUrl.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStringList>
#include <QThread>
#include <QUrl>

namespace {

// The libpq options a URL may carry besides host and port; anything else (a password above
// all) is refused rather than passed on.
const char *const AllowedOptions[] = {
    "service", "sslmode", "sslrootcert", "sslcert", "sslkey", "connect_timeout", "application_name",
};

bool allowedOption(const QString &key)
{
    // Keys are compared case-sensitively, so "SSLMODE" is refused.
    for (const char *allowed : AllowedOptions) {
        if (key == QLatin1String(allowed))
            return true;
    }
    return false;
}

// Qt's driver pastes options into libpq's connection string unquoted: only plain values pass.
bool plainValue(const QString &value)
{
    // The "*" lets an empty value through; anything with a space, quote, "=" or ";" fails.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:+~-]*$"));
    return plain.match(value).hasMatch();
}

QString decoded(const QString &part)
{
    // Escapes are taken as UTF-8 bytes: "%C3%A9" becomes "é".
    return QUrl::fromPercentEncoding(part.toUtf8());
}

} // namespace

bool ServerUrl::isServerUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
}

bool ServerUrl::configure(QSqlDatabase &db, const QString &url, QString *why)
{
    static const QRegularExpression form(
        QStringLiteral("^postgres(?:ql)?://(?:([^@/?]*)@)?([^/:?]*)(?::(\\d+))?(?:/([^?]*))?(?:\\?(.*))?$"));
    const QRegularExpressionMatch parts = form.match(url);
    if (!parts.hasMatch()) {
        *why = QStringLiteral("not a server URL: %1").arg(url);
        return false;
    }
    const QString user = decoded(parts.captured(1));
    // A ":" in the decoded user part is taken as user:password.
    if (user.contains(QLatin1Char(':'))) {
        *why = QStringLiteral("a password has no place in the server URL: keep it in ~/.pgpass");
        return false;
    }
    // The host, port and database from the URL's main parts are only defaults here; a later query
    // item of the same name replaces them. Such a port was never checked for digits, which is why
    // the port is checked after the loop.
    QString host = decoded(parts.captured(2));
    QString port = parts.captured(3);
    QString database = decoded(parts.captured(4));
    QStringList options;
    // Empty items, as in "a=1&&b=2" or a trailing "&", are skipped.
    const QStringList items = parts.captured(5).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        // An item without "=" gives -1 here. left(-1) then takes the whole item as the key, and
        // the value is empty.
        const int equals = item.indexOf(QLatin1Char('='));
        const QString key = decoded(item.left(equals));
        const QString value = equals < 0 ? QString() : decoded(item.mid(equals + 1));
        // host, port and dbname go through the QSqlDatabase setters, not the option string, so
        // they skip the plain-value test; "/run/folder" is one such host.
        if (key == QLatin1String("host")) {
            host = value;
        } else if (key == QLatin1String("port")) {
            port = value;
        } else if (key == QLatin1String("dbname")) {
            database = value;
        } else if (!allowedOption(key)) {
            *why = QStringLiteral("server URL option not allowed: %1").arg(key);
            return false;
        } else if (!plainValue(value)) {
            *why = QStringLiteral("server URL option %1 has an unsafe value").arg(key);
            return false;
        } else {
            options << key + QLatin1Char('=') + value;
        }
    }
    bool portOk = true;
    // An empty port stays 0 and is never set, leaving the driver's default. "0", "70000" and "5x"
    // are refused.
    const int portNumber = port.isEmpty() ? 0 : port.toInt(&portOk);
    if (!port.isEmpty() && (!portOk || portNumber <= 0 || portNumber > 65535)) {
        *why = QStringLiteral("server URL port not a port: %1").arg(port);
        return false;
    }
    db.setHostName(host);
    if (!port.isEmpty())
        db.setPort(portNumber);
    db.setUserName(user);
    db.setDatabaseName(database);
    // The added default only applies when the URL names no connect_timeout of its own.
    if (options.filter(QRegularExpression(QStringLiteral("^connect_timeout="))).isEmpty())
        options << QStringLiteral("connect_timeout=%1").arg(DefaultConnectTimeoutS);
    db.setConnectOptions(options.join(QLatin1Char(';')));
    return true;
}

bool ServerUrl::reachable(const QString &url)
{
    // Connection names are shared across the process; the thread ID keeps probes on two threads
    // from colliding.
    const QString name = QStringLiteral("kz_server_probe_%1").arg(quintptr(QThread::currentThreadId()));
    bool open = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        QString why;
        // Any step that fails stops the rest; the reason in why is dropped, and only the outcome
        // is returned.
        open = db.isValid() && configure(db, url, &why) && db.open();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return open;
}
