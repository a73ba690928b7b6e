#pragma once

#include <QString>
#include <QStringList>

// The journal of a data-directory move (".kelvo-move.json"), kept in the old and in the new
// folder while the move runs, so that a move cut off at any moment (a kill, a power cut) is
// completed or undone by the next start of kelvo-cli or of the program, or by running the move
// again. It names both folders, the top-level entries that move, and the step reached:
//
//   Files      files are moving, then the database is copied: the old folder is still the one
//              in use, so a cut-off move is undone (every listed entry goes back);
//   Switching  everything is in the new folder and checked; config.ini is switched now. The
//              file decides: naming the new folder, the move is completed (the old database and
//              emptied folders go), otherwise it is undone.
//
// Every step of either way can itself be cut off and run again.
class DataDirMoveJournal
{
public:
    enum class Step
    {
        Files,
        Switching,
    };

    QString from;
    QString to;
    Step step = Step::Files;
    QStringList names;        // the top-level entries of the old folder that move (not the database)
    bool hadDatabase = false; // the old folder held the database (so the new one did not)
    bool madeTarget = false;  // the new folder was made by the move

    // Writes the journal into both folders, durably: at Files the old folder first, at Switching
    // the new one first, so that either copy found tells the later step.
    bool write(QString *error) const;
    static bool exists(const QString &dataDir);
    // The journal of dataDir, joined with the other folder's copy (the later step counts).
    static bool load(const QString &dataDir, DataDirMoveJournal *journal, QString *error);

    // Undoes the move: every listed entry back into the old folder (a copy whose original is still
    // there goes), the database copy of the new folder goes, the new folder if the move made it;
    // the journals last. False, the journals kept, when something could not be put back.
    bool rollBack(QString *error) const;
    // Completes the move: the old database and the emptied folders of the old data directory go,
    // then the journals.
    bool complete(QString *error) const;
    // The commit point: config.ini names the new folder.
    bool configNamesTarget() const;

    // At every start of kelvo-cli and of the program: takes this process's shared lock of
    // *dataDir (made when missing); a move of it cut off earlier is completed or undone first,
    // and *dataDir becomes the folder that holds the data then (*note says so). False, with the
    // reason in *error, while another process moves it or when a cut-off move could not be
    // settled.
    static bool settle(QString *dataDir, QString *note, QString *error);

    static QString journalPath(const QString &dataDir);
    // A rename and nothing else: false across file systems. QFile::rename falls back to copying
    // there, and removes the original before the last part of the copy has left its buffer: a
    // kill in between loses the end of the file.
    static bool renameOnly(const QString &from, const QString &to);
    // The name a copy carries until it is whole (moved files, the database copy).
    static constexpr const char *PartSuffix = ".kzpart";
};
