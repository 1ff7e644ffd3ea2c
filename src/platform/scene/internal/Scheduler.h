#pragma once

#include <deque>

#include "platform/scene/Component.h"

namespace Corvantis {

/// Runs the routines. Sleepers lie in heaps by their deadlines, so they cost nothing until they are due; those that are
/// due together resume in the order in which they began to wait.
class Scheduler {
public:
    enum class Calls { Keep, Cancel };

    RoutineHandle Start(Component& host, Routine routine, bool isDelayedCall);
    bool IsRunning(RoutineHandle handle) const;
    void Stop(RoutineHandle handle);
    void StopRoutines(Component& host, Calls delayedCalls);

    /// Lets the timed waits begun in the last frame end in this one.
    void BeginFrame();
    void ResumeTimed();
    void ResumeAfterPhysicsStep() { ResumeAll(_forPhysicsStep); }
    void ResumeAtEndOfFrame() { ResumeAll(_forEndOfFrame); }

private:
    struct Task {
        Routine Outermost;
        Routine::Frame Innermost;
        Component* Host = nullptr;  ///< Null once it has been stopped.
        uint32_t NextOfHost = 0;
        uint32_t Generation = 1;
        bool IsDelayedCall = false;
        bool IsExecuting = false;
    };

    struct Sleeper {
        RoutineHandle Routine;
        Wait::For Clock;
        double Deadline;
        uint64_t Turn;
    };

    void Resume(RoutineHandle handle);
    void ResumeAll(std::vector<Sleeper>& sleepers);
    void Sleep(RoutineHandle handle, Wait wait);
    void TakeDue(std::vector<Sleeper>& heap, double now);
    void Release(uint32_t index);

    std::deque<Task> _tasks{1};  ///< Task 0 is never used. A deque, since tasks start while others execute.
    std::vector<uint32_t> _freeTasks;
    std::vector<Sleeper> _newlyTimed, _forGameTime, _forRealTime, _forPhysicsStep, _forEndOfFrame, _due, _resuming;
    uint64_t _turns = 0;
};

}
