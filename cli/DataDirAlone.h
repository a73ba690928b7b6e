#pragma once

#include "common/platform/DataDirLock.h"

#include <QString>

// The data directory held alone for one command that rewrites the database (restore, vacuum):
// every process holds the directory's lock shared while it works there, so with it exclusive no
// other connection to the database can exist. The process's own shared hold is raised for the
// span and lowered again when this goes.
class DataDirAlone
{
public:
    enum class State
    {
        Alone,
        ProgramRunning,
        Busy,
        Unlockable
    };

    explicit DataDirAlone(const QString &dataDir);
    ~DataDirAlone();
    DataDirAlone(const DataDirAlone &) = delete;
    DataDirAlone &operator=(const DataDirAlone &) = delete;

    State state() const { return held; }
    bool isAlone() const { return held == State::Alone; }

private:
    DataDirLock own;
    bool raisedProcessLock = false;
    State held = State::Unlockable;
};
