/*
 * Runs coroutines on behalf of host components and resumes them when their waits end. Start claims
 * a task slot and runs the routine to its first wait; Sleep then files its handle in a list, from
 * which BeginFrame sorts timed waits into one heap per clock. Stopping a task raises its slot's
 * generation, so handles left in those lists no longer match and are skipped.
 */
#include "platform/scene/internal/Scheduler.h"

#include "platform/core/Guard.h"

namespace Corvantis {

RoutineHandle Scheduler::Start(Component& host, Routine routine, bool isDelayedCall) {
    if (!routine._frame) return {};
    if (_freeTasks.empty()) {
        _freeTasks.push_back(static_cast<uint32_t>(_tasks.size()));
        _tasks.emplace_back();
    }
    RoutineHandle handle;
    handle._index = _freeTasks.back();
    _freeTasks.pop_back();

    Task& task = _tasks[handle._index];
    handle._generation = task.Generation;
    task.Innermost = routine._frame;
    task.Outermost = std::move(routine);
    task.Host = &host;
    // Puts the task at the head of its host's list, which is linked by slot index and ends at 0.
    task.NextOfHost = std::exchange(host._firstRoutine, handle._index);
    task.IsDelayedCall = isDelayedCall;
    // Runs up to the first wait within this call, so a routine that never waits has already ended
    // when its handle is returned.
    Resume(handle);
    return handle;
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return handle._index < _tasks.size() && _tasks[handle._index].Generation == handle._generation;
}

void Scheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Task& task = _tasks[handle._index];
    uint32_t* link = &std::exchange(task.Host, nullptr)->_firstRoutine;
    while (*link != handle._index) link = &_tasks[*link].NextOfHost;
    *link = task.NextOfHost;
    ++task.Generation;
    // A routine stopped while it executes still needs its frame, so Resume releases the slot once
    // control comes back.
    if (!task.IsExecuting) Release(handle._index);
}

void Scheduler::StopRoutines(Component& host, Calls delayedCalls) {
    uint32_t index = host._firstRoutine;
    while (index != 0) {
        const Task& task = _tasks[index];
        if (task.IsDelayedCall && delayedCalls == Calls::Keep) {
            index = task.NextOfHost;
            continue;
        }
        RoutineHandle handle;
        handle._index = index;
        handle._generation = task.Generation;
        Stop(handle);
        index = host._firstRoutine;  // The destructors of its locals may have stopped others.
    }
}

void Scheduler::Release(uint32_t index) {
    // The local delays the routine's destruction until the function returns, when the slot is
    // already on the free list.
    const Routine finished = std::move(_tasks[index].Outermost);
    _freeTasks.push_back(index);
}

void Scheduler::Resume(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Task& task = _tasks[handle._index];
    // Checks from the innermost frame out to the outermost; one dead subject ends the whole task,
    // callers included.
    const auto subjectsAreAlive = [&] {
        for (Routine::Frame frame = task.Innermost; frame; frame = frame.promise().Caller) {
            const Handle subject = frame.promise().Subject;
            if (subject != Handle() && !subject.Resolve()) return false;
        }
        return true;
    };

    while (subjectsAreAlive()) {
        // Read before resuming, because Stop clears task.Host if the routine is stopped while it
        // runs.
        const Component* host = task.Host;
        Routine::promise_type& promise = task.Innermost.promise();
        task.IsExecuting = true;
        task.Innermost.resume();
        task.IsExecuting = false;

        if (promise.Failure && (!promise.Caller || !task.Host)) {
            Guarded(host, [&] { std::rethrow_exception(promise.Failure); });
        }
        if (!task.Host) return Release(handle._index);

        // A finished callee returns to its caller, and a new callee begins, within this same loop;
        // only a plain wait leaves it for Sleep.
        if (task.Innermost.done()) {
            if (!promise.Caller) break;
            task.Innermost = promise.Caller;
        } else if (promise.Callee) {
            promise.Callee.promise().Caller = task.Innermost;
            task.Innermost = std::exchange(promise.Callee, {});
        } else {
            return Sleep(handle, promise.Waiting);
        }
    }
    Stop(handle);
}

void Scheduler::Sleep(RoutineHandle handle, Wait wait) {
    // Without the allowance, rounding would often make a wait of whole frames last one more.
    constexpr double allowance = 1e-5;
    const double now = wait.What == Wait::For::GameTime ? Time::PreciseNow() : Service<Clock>().Real;
    std::vector<Sleeper>& list = wait.What == Wait::For::EndOfFrame    ? _forEndOfFrame
                                 : wait.What == Wait::For::PhysicsStep ? _forPhysicsStep
                                                                       : _newlyTimed;
    // A wait of 0.5 begun at time 2 is due from 2.49999. Negative durations count as 0, and the
    // turn records the order in which waits began.
    list.push_back({handle, wait.What, now + (wait.Duration > 0 ? wait.Duration : 0) - allowance, _turns++});
}

void Scheduler::BeginFrame() {
    for (const Sleeper& sleeper : _newlyTimed) {
        if (!IsRunning(sleeper.Routine)) continue;
        std::vector<Sleeper>& heap = sleeper.Clock == Wait::For::GameTime ? _forGameTime : _forRealTime;
        heap.push_back(sleeper);
        // std::greater keeps the earliest deadline at the front, where TakeDue looks for it.
        std::ranges::push_heap(heap, std::greater(), &Sleeper::Deadline);
    }
    _newlyTimed.clear();
}

void Scheduler::TakeDue(std::vector<Sleeper>& heap, double now) {
    while (!heap.empty() && heap.front().Deadline <= now) {
        std::ranges::pop_heap(heap, std::greater(), &Sleeper::Deadline);
        _due.push_back(heap.back());
        heap.pop_back();
    }
}

void Scheduler::ResumeTimed() {
    TakeDue(_forGameTime, Service<Clock>().Game);
    TakeDue(_forRealTime, Service<Clock>().Real);
    // Restores the order in which the waits began, across both clocks, in place of deadline order.
    std::ranges::sort(_due, {}, &Sleeper::Turn);
    ResumeAll(_due);
}

void Scheduler::ResumeAll(std::vector<Sleeper>& sleepers) {
    // Works on a copy, so a routine that waits again can join the cleared list without disturbing
    // this walk.
    _resuming.assign(sleepers.begin(), sleepers.end());
    sleepers.clear();
    for (const Sleeper& sleeper : _resuming) Resume(sleeper.Routine);
}

}
