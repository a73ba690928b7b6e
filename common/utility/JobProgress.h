#pragma once

#include <atomic>

// How far a long file job is, shared between the thread doing it and the window showing it: the
// job sets the total and counts its steps (pages), the window reads them and may ask it to stop.
// A job that sees cancelled() drops its file (AtomicFile::cancel) and ends with status Cancelled.
class JobProgress
{
public:
    // A new stretch of steps (the pages of the next file): the count starts again from 0.
    void setTotal(int steps)
    {
        done_.store(0);
        total_.store(steps);
    }
    void advance(int steps = 1) { done_.fetch_add(steps); }
    int total() const { return total_.load(); }
    int done() const { return done_.load(); }

    void cancel() { cancelled_.store(true); }
    bool cancelled() const { return cancelled_.load(); }

    // For a job given no progress to report to.
    static bool cancelled(const JobProgress *progress) { return progress && progress->cancelled(); }

private:
    std::atomic<int> total_{0};
    std::atomic<int> done_{0};
    std::atomic<bool> cancelled_{false};
};
