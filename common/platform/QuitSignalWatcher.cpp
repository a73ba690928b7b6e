/*
 * On Unix, a self-pipe carries each watched signal's number from the handler to the user-interface
 * thread. The handler writes one byte per signal, and a socket notifier on the read end calls
 * readSignal(). readSignal() drains the pipe and emits quitRequested for every byte. The pipe and
 * the handlers are file-level state shared by the one watcher; elsewhere every member does
 * nothing.
 */
#include "common/platform/QuitSignalWatcher.h"

#include "common/utility/LogTag.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int pipeFds[2] = {-1, -1};
const int watchedSignals[] = {SIGTERM, SIGINT};

void onQuitSignal(int signalNumber)
{
    // write() may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already carries a pending request; losing this byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitSignalWatcher::QuitSignalWatcher(QObject *parent) : QObject(parent)
{
    if (::pipe(pipeFds) != 0) {
        LOG_ERR << "signal pipe," << errno;
        return;
    }
    // Both ends are non-blocking: the handler never stalls on a full pipe, and the reading loop
    // stops once the pipe is empty.
    for (int fd : pipeFds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    notifier = new QSocketNotifier(pipeFds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignalWatcher::readSignal);

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signalNumber : watchedSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

QuitSignalWatcher::~QuitSignalWatcher()
{
    if (!notifier)
        return;
    // Handlers go first: a signal arriving later must not write into a reused descriptor.
    for (int signalNumber : watchedSignals)
        ::signal(signalNumber, SIG_DFL);
    delete notifier;
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    pipeFds[0] = pipeFds[1] = -1;
}

void QuitSignalWatcher::readSignal()
{
    unsigned char byte = 0;
    while (::read(pipeFds[0], &byte, 1) == 1)
        emit quitRequested(byte);
}

#else

QuitSignalWatcher::QuitSignalWatcher(QObject *parent) : QObject(parent) {}

QuitSignalWatcher::~QuitSignalWatcher() = default;

void QuitSignalWatcher::readSignal() {}

#endif
