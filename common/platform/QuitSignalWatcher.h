#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGINT into a normal end of the event loop, so a program stopped by the
// session manager or Ctrl+C shuts down exactly as when its window is closed (the settings are
// saved once, on the way out). A signal handler may only write to a pipe; the notifier reads
// it on the user-interface thread. One watcher per process; nothing happens on Windows.
class QuitSignalWatcher : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignalWatcher(QObject *parent = nullptr);
    ~QuitSignalWatcher() override;

signals:
    void quitRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *notifier = nullptr;
};
