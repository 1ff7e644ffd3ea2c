/*
 * Passes one job at a time to a thread, and its exception back. A filled _job means work for the
 * thread; clearing it, under the lock, tells Finish and the destructor that the job has run.
 */
#include "platform/core/Worker.h"

#include <utility>

namespace Corvantis {

Worker::Worker() : _thread([this](std::stop_token stop) { Run(stop); }) {}

Worker::~Worker() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_job; });
}

void Worker::Start(std::function<void()> job) {
    // May throw what the previous job threw; the new one is then not started.
    if (_isBusy) Finish();
    const std::lock_guard lock(_mutex);
    _job = std::move(job);
    _isBusy = true;
    _changed.notify_all();
}

void Worker::Finish() {
    if (!std::exchange(_isBusy, false)) return;
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_job; });
    if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
}

void Worker::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return static_cast<bool>(_job); })) {
        lock.unlock();
        std::exception_ptr failure;
        try {
            // Runs unlocked: Start does not replace _job before it is cleared.
            _job();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        _failure = failure;
        _job = nullptr;
        _changed.notify_all();
    }
}

}
