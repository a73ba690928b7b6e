// Installs the crash handler with the given report and fallback folders and dies with the
// given fault, so the handler can be watched from a parent process.
//   crash_child REPORT_DIR FALLBACK_DIR KIND
#include "common/platform/CrashHandler.h"

#include <QString>

int main(int argc, char *argv[])
{
    if (argc != 4)
        return 2;
    CrashHandler::install(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    CrashHandler::crashOnPurpose(argv[3]);
    return 3;
}
