#pragma once

#include <QLockFile>
#include <QString>

// Tells whether another copy of the program already runs for this user. The first copy holds
// a lock file in the per-user data location for its whole life; the operating system's view
// of the owner's process decides whether a lock left by a crashed copy still counts.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &lockDir);

    bool isAnotherRunning() const { return anotherRunning; }
    QString lockFilePath() const { return path; }

private:
    QString path;
    QLockFile lock;
    bool anotherRunning = false;
};
