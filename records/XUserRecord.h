#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// One 75-byte record of "xusr.dat". Height and weight come in the opposite order to usr.dat.
struct XUserRecord
{
    static constexpr int Size = 75;
    static constexpr int TextSize = 32;

    quint8 id = 0;
    QByteArray medicalId; // up to 32 bytes
    QByteArray name;      // up to 32 bytes
    quint8 sex = 0;       // device coding: 1 male, 2 female (User maps it)
    quint8 unused66 = 0;
    quint16 height = 0;
    quint16 weight = 0;
    quint16 birthYear = 0;
    quint8 birthMonth = 0;
    quint8 birthDay = 0;

    static bool fromBytes(const QByteArray &bytes, XUserRecord *out, int offset = 0);
    QByteArray toBytes() const;

    // An absent file gives an empty list; so does a refused one, with the reason in *error.
    // notices: lines for the log (the file could not be opened).
    static QVector<XUserRecord> readFile(const QString &path, QString *error = nullptr, QStringList *notices = nullptr);
    static QByteArray writeList(const QVector<XUserRecord> &list);
};
