/*
 * Tries to hold the data directory's lock exclusively, and records in the state why it could not:
 * the program is running, the lock is busy, or it cannot be locked. When this process already
 * holds the lock on that same directory, that hold is raised to exclusive and lowered back to
 * shared by the destructor; otherwise the own lock takes it.
 */
#include "cli/DataDirAlone.h"

#include "common/config/Config.h"
#include "common/platform/SingleInstanceGuard.h"

#include <QDir>

DataDirAlone::DataDirAlone(const QString &dataDir)
{
    const SingleInstanceGuard guard(Config::appLocalDataDir());
    if (guard.isAnotherRunning()) {
        held = State::ProgramRunning;
        return;
    }
    DataDirLock &lock = DataDirLock::process();
    // Directories are compared as QDir, not as raw strings.
    const bool owned = lock.isHeld() && QDir(lock.directory()) == QDir(dataDir);
    const DataDirLock::Result taken =
        owned ? lock.change(DataDirLock::Mode::Exclusive) : own.take(dataDir, DataDirLock::Mode::Exclusive);
    if (taken == DataDirLock::Result::Taken) {
        held = State::Alone;
        raisedProcessLock = owned;
    } else {
        held = taken == DataDirLock::Result::Busy ? State::Busy : State::Unlockable;
    }
}

DataDirAlone::~DataDirAlone()
{
    if (raisedProcessLock)
        DataDirLock::process().change(DataDirLock::Mode::Shared);
}
