/*
 * Checks when routines resume, how they pass on exceptions, and what ends them. The Runner's
 * coroutines leave marks in Steps or in a trace held by the test, and the tests compare these
 * marks after a given number of frames. The marks show both the order of resumption and whether a
 * routine was resumed, or dropped at its wait.
 */
#include "platform/core/Guard.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Runner : public Component {
public:
    std::string Steps;

    static void Describe(TypeBuilder<Runner>& type) {
        // The operation that CallLater finds by name. It is separate from the routine Note below,
        // and its "called " tells the two apart.
        type.Operation("Note", [](Runner& self) { self.Steps += "called "; });
    }

    // Takes the text by value, because the coroutine goes on using it after the caller's argument
    // is gone.
    Routine Note(std::string step, Wait wait) {
        co_await wait;
        Steps += step + ' ';
    }

    Routine Nested() {
        co_await Note("inner", NextFrame());
        // "inner " is 6 characters long, so this waits until somebody else adds to Steps.
        co_await Until([this] { return Steps.size() > 6; });
        Steps += "outer ";
    }

    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine AwaitThrow() {
        co_await Throw();
        Steps += "went on ";
    }

    // Writes to the caller's trace and uses no member, so it can run on after the action has
    // destroyed its Runner. The trace must outlive the routine.
    Routine Do(std::function<void()> action, std::string& trace) {
        const Finally freed([&] { trace += "freed"; });
        co_await NextFrame();
        action();
        trace += "acted ";
        co_await NextFrame();
        trace += "resumed ";
    }
};

using RoutineTest = SceneTest;

TEST_F(RoutineTest, WaitsFollowTheirOwnClocks) {
    Runner& runner = Make<Runner>();
    Time::SetScale(0);
    runner.StartRoutine(runner.Note("game", Seconds(0.5f)));
    runner.StartRoutine(runner.Note("step", NextPhysicsStep()));
    runner.StartRoutine(runner.Note("real", RealSeconds(0.5f)));
    runner.StartRoutine(runner.Note("end", EndOfFrame()));
    runner.StartRoutine(runner.Note("first", RealSeconds(0.01f)));
    runner.StartRoutine(runner.Note("second", NextFrame()));
    // A frame lasts about a sixtieth of a second, so half a real second is up on the 30th frame,
    // not the 29th. With the scale at 0, "game" and "step" do not move. "end" started before
    // "first" and "second" but comes after them, at the end of the frame.
    RunFrames(29);
    EXPECT_EQ(runner.Steps, "first second end ");
    RunFrames();
    EXPECT_EQ(runner.Steps, "first second end real ");

    Time::SetScale(1);
    RunFrames(30);
    EXPECT_EQ(runner.Steps, "first second end real step game ");
}

TEST_F(RoutineTest, AnAwaitedRoutineHandsBackControlOrItsException) {
    Runner& runner = Make<Runner>();
    const RoutineHandle nested = runner.StartRoutine(runner.Nested());
    runner.StartRoutine(runner.AwaitThrow());
    RunFrames(5);
    // The exception passes through AwaitThrow, which never gets to "went on ", and is logged once.
    // Nested is not affected.
    EXPECT_THAT(TakeProblems(), ElementsAre("Runner (Runner): broken"));
    EXPECT_TRUE(nested.IsRunning());

    runner.Steps += "go ";
    RunFrames();
    EXPECT_EQ(runner.Steps, "inner go outer ");
    EXPECT_FALSE(nested.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsToItsNextWait) {
    RoutineHandle handle;
    const std::function<void(Runner&)> endings[] = {
        [](Runner& self) { self.Host().SetActive(false); }, [](Runner& self) { DestroyNow(self.Host()); },
        [](Runner& self) { DestroyNow(self); }, [](Runner& self) { self.StopAllRoutines(); },
        [&](Runner&) { handle.Stop(); }};
    for (const auto& end : endings) {
        Runner& runner = Make<Runner>();
        std::string trace;
        handle = runner.StartRoutine(runner.Do([&] { end(runner); }, trace));
        RunFrames(3);
        // The routine still finishes the stretch it is in, hence "acted ". It is then freed at its
        // wait without being resumed.
        EXPECT_EQ(trace, "acted freed");
    }
}

TEST_F(RoutineTest, ARoutineOnAnotherHostEndsQuietlyWithItsOwnObject) {
    Runner &host = Make<Runner>(), &subject = Make<Runner>();
    std::string trace;
    host.StartRoutine(subject.Do([] {}, trace));
    DestroyNow(subject.Host());
    RunFrames(3);
    // The routine belongs to the object whose method it is as well as to the one that started it,
    // so it goes before it has acted.
    EXPECT_EQ(trace, "freed");
}

TEST_F(RoutineTest, ADelayedCallSurvivesDeactivationButARoutineDoesNot) {
    Runner &runner = Make<Runner>(), &doomed = Make<Runner>();
    runner.StartRoutine(runner.Note("routine", Seconds(1)));
    runner.CallLater("Note", 1);
    const RoutineHandle cancelled = doomed.CallLater("Note", 1);
    runner.Host().SetActive(false);
    DestroyNow(doomed);
    EXPECT_FALSE(cancelled.IsRunning());

    EXPECT_FALSE(runner.StartRoutine(runner.Nested()).IsRunning());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("inactive")));
    // An unknown name fails at the call, not when the delay is over.
    EXPECT_THROW(runner.CallLater("Unknown", 1), std::invalid_argument);
    RunSeconds(2);
    EXPECT_EQ(runner.Steps, "called ");
}

}
}
