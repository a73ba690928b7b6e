#pragma once

#include "ui/FileJob.h"

#include <QTest>

// Reports and exports are written on a worker thread: true once every one started has ended
// (its box shown, its file in place or dropped).
inline bool fileJobsEnded()
{
    return QTest::qWaitFor([] { return FileJob::running() == 0; }, 120000);
}
