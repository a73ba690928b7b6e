#include "common/platform/CrashHandler.h"

#ifndef Q_OS_WIN

#include <QByteArray>
#include <QDir>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

// Everything below runs inside a fault handler: only write(), open(), close(), time() and
// backtrace_symbols_fd() are used there, on buffers filled at install time.
namespace {

constexpr size_t PathCapacity = 4096;
constexpr int MaxFrames = 64;

char reportDir[PathCapacity];
char fallbackDir[PathCapacity];
char versionText[64];
// Seconds east of UTC, taken at install. localtime_r() is not safe in a handler; a crash
// after a daylight-saving change is therefore stamped with the offset of the start.
long utcOffset = 0;

struct FatalSignal
{
    int number;
    const char *name;
};

const FatalSignal fatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};

// A fixed buffer that text and numbers are appended to without allocating.
class SafeText
{
public:
    SafeText &add(const char *text)
    {
        while (*text && length < sizeof(buffer) - 1)
            buffer[length++] = *text++;
        buffer[length] = '\0';
        return *this;
    }
    SafeText &addNumber(unsigned long long value, unsigned base)
    {
        char digits[32];
        int count = 0;
        do {
            const unsigned digit = static_cast<unsigned>(value % base);
            digits[count++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
            value /= base;
        } while (value && count < 32);
        char reversed[33];
        for (int i = 0; i < count; ++i)
            reversed[i] = digits[count - 1 - i];
        reversed[count] = '\0';
        return add(reversed);
    }
    SafeText &addSigned(long long value)
    {
        if (value < 0) {
            add("-");
            return addNumber(static_cast<unsigned long long>(-value), 10);
        }
        return addNumber(static_cast<unsigned long long>(value), 10);
    }
    void writeTo(int fd) const
    {
        size_t done = 0;
        while (done < length) {
            const ssize_t n = ::write(fd, buffer + done, length - done);
            if (n <= 0) {
                if (n < 0 && errno == EINTR)
                    continue;
                return;
            }
            done += static_cast<size_t>(n);
        }
    }
    const char *text() const { return buffer; }

private:
    char buffer[PathCapacity + 512];
    size_t length = 0;
};

const char *signalName(int number)
{
    for (const FatalSignal &s : fatalSignals) {
        if (s.number == number)
            return s.name;
    }
    return "signal";
}

int openReport(const char *dir, const char *stamp, SafeText &path)
{
    if (!dir[0])
        return -1;
    path.add(dir).add("/").add(stamp).add(".dmp");
    return ::open(path.text(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void writeReport(int fd, int number, const siginfo_t *info, const char *stamp)
{
    SafeText head;
    head.add("Kelvo Zevuvuz crash report\n");
    head.add("version: ").add(versionText).add("\n");
    // "yyyyMMddhhmmss" spelled out as "yyyy-MM-dd hh:mm:ss" for the reader.
    const char readable[] = {stamp[0],  stamp[1],  stamp[2], stamp[3],  '-',       stamp[4], stamp[5],
                             '-',       stamp[6],  stamp[7], ' ',       stamp[8],  stamp[9], ':',
                             stamp[10], stamp[11], ':',      stamp[12], stamp[13], '\0'};
    head.add("time: ").add(readable).add("\n");
    head.add("signal: ").add(signalName(number)).add(" (").addSigned(number).add(")\n");
    head.add("code: ").addSigned(info ? info->si_code : 0).add("\n");
    head.add("address: 0x").addNumber(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0, 16).add("\n");
    head.add("pid: ").addSigned(::getpid()).add("\n");
    head.add("backtrace:\n");
    head.writeTo(fd);

    void *frames[MaxFrames];
    const int count = ::backtrace(frames, MaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
}

void onFatalSignal(int number, siginfo_t *info, void *)
{
    char stamp[15];
    CrashHandler::formatStamp(static_cast<long long>(::time(nullptr)) + utcOffset, stamp);

    const char *savedIn = reportDir;
    SafeText path;
    int fd = openReport(reportDir, stamp, path);
    if (fd < 0) {
        SafeText fallbackPath;
        fd = openReport(fallbackDir, stamp, fallbackPath);
        savedIn = fallbackDir;
    }
    if (fd >= 0) {
        writeReport(fd, number, info, stamp);
        ::close(fd);
    }

    SafeText notice;
    notice.add("Software crash\nerror code:").addNumber(static_cast<unsigned>(number), 16);
    notice.add(". address:").addNumber(info ? reinterpret_cast<unsigned long long>(info->si_addr) : 0, 16);
    notice.add(" \n");
    if (fd >= 0)
        notice.add("crash dump file already saved in").add(savedIn).add("\n");
    else
        notice.add("crash dump file could not be saved\n");
    notice.writeTo(STDERR_FILENO);

    // SA_RESETHAND has restored the default action: a re-raised signal, or the faulting
    // instruction run again on return, ends the process with the original cause.
    ::raise(number);
}

void copyPath(char *target, const QString &dir)
{
    const QByteArray bytes = QDir::cleanPath(dir).toLocal8Bit();
    const size_t n = qMin(static_cast<size_t>(bytes.size()), PathCapacity - 1);
    std::memcpy(target, bytes.constData(), n);
    target[n] = '\0';
}

} // namespace

void CrashHandler::install(const QString &reportDirectory, const QString &fallbackDirectory)
{
    copyPath(reportDir, reportDirectory);
    copyPath(fallbackDir, fallbackDirectory);
    std::strncpy(versionText, KZ_VERSION_TEXT, sizeof(versionText) - 1);

    const time_t now = ::time(nullptr);
    struct tm local = {};
    ::localtime_r(&now, &local);
    utcOffset = local.tm_gmtoff;

    // The first backtrace() loads the unwinder, which allocates; do it now, not in the handler.
    void *frame[1];
    ::backtrace(frame, 1);

    // A stack overflow leaves no stack to run the handler on. The spare stack belongs to the
    // thread that installs the handler, the user-interface thread; other threads report
    // ordinary faults on their own stacks.
    static char *alternateStack = nullptr;
    if (!alternateStack) {
        const size_t size = 256 * 1024;
        alternateStack = new char[size];
        stack_t stack = {};
        stack.ss_sp = alternateStack;
        stack.ss_size = size;
        ::sigaltstack(&stack, nullptr);
    }

    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    for (const FatalSignal &s : fatalSignals)
        ::sigaction(s.number, &action, nullptr);
}

#endif
