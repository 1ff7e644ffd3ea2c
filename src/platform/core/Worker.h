#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace Corvantis {

/// A thread of its own that runs one job at a time, away from the frame. Whatever the job reads and writes is the
/// job's alone until `Finish` returns, so it shares nothing with the game while it runs.
class Worker {
public:
    Worker();
    /// Waits for the job that is running.
    ~Worker();

    bool IsBusy() const { return _isBusy; }
    /// Hands the thread a job. One that runs already is finished first. A job that captures no more than two pointers
    /// allocates nothing.
    void Start(std::function<void()> job);
    /// Returns once the job has run, and throws what it threw. Nothing when there is no job.
    void Finish();

private:
    void Run(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::function<void()> _job;  ///< Until it has run.
    std::exception_ptr _failure;
    bool _isBusy = false;  ///< From `Start` to `Finish`; only the caller's thread touches it.
    std::jthread _thread;  ///< Last, so that it starts after and ends before the rest.
};

}
