/*
 * On Windows, install() stores the two report folders and registers a filter for unhandled
 * exceptions. The filter writes a minidump named after the local time, trying the report folder
 * first and the fallback folder second. It then shows a message box with the exception code, the
 * address and where the dump went. Returning EXCEPTION_EXECUTE_HANDLER ends the process once the
 * box is closed.
 */
#include "common/platform/CrashHandler.h"

#ifdef Q_OS_WIN

#include <QDateTime>
#include <QLocale>

#include <windows.h>

#include <dbghelp.h>

namespace {

QString reportDir;
QString fallbackDir;

// Data segments, unloaded modules and process-thread data: enough to read the faulting
// thread's state without the size of a full-memory dump.
constexpr DWORD DumpType = 0x121;

HANDLE createDumpFile(const QString &dir, const QString &stamp)
{
    const QString path = dir + QLatin1Char('/') + stamp + QStringLiteral(".dmp");
    return ::CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

LONG WINAPI onUnhandledException(EXCEPTION_POINTERS *exception)
{
    // The English locale keeps the digits ASCII, whatever the system locale is, so the name keeps
    // its yyyyMMddhhmmss form.
    const QString stamp =
        QLocale(QLocale::English).toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMddhhmmss"));
    // An installation under Program Files is read-only for the user; the dump then goes to
    // the per-user data location instead of being lost.
    QString savedIn = reportDir;
    HANDLE file = createDumpFile(savedIn, stamp);
    // An empty fallback folder is skipped, since it would turn the path into "/<stamp>.dmp".
    if (file == INVALID_HANDLE_VALUE && !fallbackDir.isEmpty()) {
        savedIn = fallbackDir;
        file = createDumpFile(savedIn, stamp);
    }
    bool saved = false;
    if (file != INVALID_HANDLE_VALUE) {
        MINIDUMP_EXCEPTION_INFORMATION info;
        info.ThreadId = ::GetCurrentThreadId();
        info.ExceptionPointers = exception;
        // TRUE: the exception pointers belong to the process being dumped, which here is this one.
        info.ClientPointers = TRUE;
        saved = ::MiniDumpWriteDump(::GetCurrentProcess(), ::GetCurrentProcessId(), file,
                                    static_cast<MINIDUMP_TYPE>(DumpType), &info, nullptr, nullptr) != FALSE;
        ::CloseHandle(file);
    }

    const EXCEPTION_RECORD *record = exception ? exception->ExceptionRecord : nullptr;
    // The code and the address are written in hexadecimal without leading zeros; a null exception
    // pointer or record shows both as 0.
    QString text = QStringLiteral("error code:%1. address:%2 \r\n")
                       .arg(record ? static_cast<quint32>(record->ExceptionCode) : 0u, 0, 16)
                       .arg(record ? reinterpret_cast<quintptr>(record->ExceptionAddress) : 0u, 0, 16);
    text += saved ? QStringLiteral("crash dump file already saved in") + savedIn
                  : QStringLiteral("crash dump file could not be saved");
    ::MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()), L"Software crash", MB_OK | MB_ICONERROR);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void CrashHandler::install(const QString &reportDirectory, const QString &fallbackDirectory)
{
    reportDir = reportDirectory;
    fallbackDir = fallbackDirectory;
    ::SetUnhandledExceptionFilter(onUnhandledException);
}

#endif
