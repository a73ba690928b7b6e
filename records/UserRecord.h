#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// One 27-byte record of "usr.dat". The id prefixes the user's per-user list files.
struct UserRecord
{
    static constexpr int Size = 27;
    static constexpr int NameSize = 16;

    quint8 id = 0;
    QByteArray name; // up to 16 bytes
    quint8 unused17 = 0;
    quint8 sex = 0; // stored as is
    quint16 birthYear = 0;
    quint8 birthMonth = 0;
    quint8 birthDay = 0;
    quint16 weight = 0;
    quint16 height = 0;

    static bool fromBytes(const QByteArray &bytes, UserRecord *out, int offset = 0);
    QByteArray toBytes() const;

    // An absent file gives an empty list; so does a refused one, with the reason in *error.
    // notices: lines for the log (the file could not be opened).
    static QVector<UserRecord> readFile(const QString &path, QString *error = nullptr, QStringList *notices = nullptr);
    static QByteArray writeList(const QVector<UserRecord> &list);
};
