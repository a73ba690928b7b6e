#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one file a user sends to support: a tar archive (plain POSIX ustar, no compression) of
// the folder "kelvo-support/" holding
//   about.txt      the versions of the program, Qt, SQLite and the system, and whether patient
//                  data is included
//   config.txt     config.ini's keys but the database credentials and the window's state
//   database.txt   the database's integrity check, schema version and rows per table
//   KelvoZevuvuz.log  the last MaxLogBytes of the log
//   wire.log.1, wire.log  the last wire traces (the reports exchanged with monitors), when the
//                  wire log was on; without patient data only their times, directions and
//                  lengths, since the reports carry names and measured values
// and, only with patient data, db_kelvo.db (a checked copy of the database). Without patient
// data every patient name and medical id the database holds is replaced by "[patient]" in the
// texts, so none of them leaves the machine. Written whole or not at all.
class SupportBundle
{
public:
    static constexpr qint64 MaxLogBytes = 4 * 1024 * 1024;
    // Of each wire log file; the files are bounded far below, this only guards against others.
    static constexpr qint64 MaxWireLogBytes = 8 * 1024 * 1024;

    struct Sources
    {
        QString configFile;
        QString databaseFile;
        QString logFile;
        QStringList wireLogFiles; // older first
        QString programVersion;

        // Those of a data directory: its database and log.
        static Sources of(const QString &dataDir, const QString &configFile, const QString &programVersion);
    };

    // Writes the bundle to file; false, with why in one line, leaving file as it was.
    static bool write(const Sources &sources, bool includePatientData, const QString &file, QString *why);
};
