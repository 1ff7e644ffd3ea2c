/*
 * Checks the building blocks the rest of the platform leans on: text formatting, UTF-8 and regular
 * expressions, events, promises, random numbers and a background worker. The plain tests need no
 * scene, while those on CoreTest run inside the scene fixture. Much of it is about order, such as
 * changing an event's listeners while it is being raised, settling a promise twice or starting a
 * job before the last was finished.
 */
#include "platform/core/Promise.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/core/Worker.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;

// Negative and widely spaced values show that names are found by value and not by position.
// Tide(3) has no name and prints as its number.
enum class Tide { Ebb = -1, Slack, Flood = 40 };

TEST(FormatTest, FillsPlaceholders) {
    EXPECT_EQ(Format("{1} {0} {{{0}}}", "a", true), "True a {a}");
    EXPECT_EQ(Format("{0} {1} {2} {3}", 3.0f, 0.1f, -7, NAN), "3 0.1 -7 NaN");
    // Halves round away from zero, so 2.5 gives 3, and a negative number that rounds to zero loses
    // its sign.
    EXPECT_EQ(Format("{0:F2}% {1:F0} {2:F1}", 45.671f, 2.5f, -0.01f), "45.67% 3 0.0");
    EXPECT_EQ(Format("{0:D1} {0:D3} {1:D3} {2:N0} {2:X4}", 7, -7, 12345), "7 007 -007 12,345 3039");
    EXPECT_EQ(Format("{0:00}:{1:0.0#} {2:#,##0}", 5, 1.5f, 1234567), "05:1.5 1,234,567");
    // The width counts characters: ā takes two bytes but one column, which leaves two spaces of
    // padding.
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", "ā"), "[  ā|ā  ]");
    EXPECT_EQ(Format("{0} {1} {2} {3}", Tide::Ebb, Tide::Slack, Tide::Flood, Tide(3)), "Ebb Slack Flood 3");
}

TEST(FormatTest, RefusesBadPatterns) {
    // The one argument is 1.5f, so {1} is out of range and D2, meant for whole numbers, does not
    // apply. The last two ask for more width or digits than is allowed.
    for (const char* pattern :
         {"{", "}", "{}", "{1}", "{-1}", "{x}", "{0", "{0:Q}", "{0:D2}", "{0,999999}", "{0:F999}"}) {
        EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
    }
}

TEST(Utf8Test, HandlesMacronsAndBrokenBytes) {
    // A byte that is not valid UTF-8 passes through unchanged instead of stopping the conversion.
    EXPECT_EQ(ToUpper("āēīōū a\xFF"), "ĀĒĪŌŪ A\xFF");
    EXPECT_EQ(ToLower("ĀĒĪŌŪ"), "āēīōū");
    EXPECT_EQ(FirstCharacters("Te Ākau", 4), "Te Ā");

    EXPECT_TRUE(Regex("ākau", Regex::Case::Ignore).IsMatch("TE ĀKAU"));
    // In the replacement $1 is a group and $$ a single dollar. The pattern has no group 7, so $7
    // stays as text, and a backslash has no special meaning.
    EXPECT_EQ(Regex("\\*(\\w+)\\*").Replace("*a* and *b*", "<$1\\$$$7>"), "<a\\$$7> and <b\\$$7>");
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

using CoreTest = SceneTest;

struct Listener : Object {
    std::function<void()> Reaction;
    int Heard = 0;

    void Hear(int amount) {
        // Counted before Reaction runs, since a Reaction may destroy the event that is calling.
        Heard += amount;
        if (Reaction) Reaction();
    }
};

TEST_F(CoreTest, AnEventCallsTheListenersThatItHadUnlessTheirOwnerIsGone) {
    auto event = std::make_unique<Event<int>>();
    Listener first, removed, added;
    auto destroyed = std::make_unique<Listener>();
    for (Listener* listener : {&first, &removed, destroyed.get()}) event->Add(listener, &Listener::Hear);
    destroyed->Reaction = [] { FAIL(); };
    // Runs in the middle of Raise(1). The listeners of that round are already settled: removed
    // still hears the 1 and added has to wait for the 10, but a listener whose object is gone is
    // skipped.
    first.Reaction = [&] {
        event->Remove(&first);
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        destroyed.reset();
    };
    event->Raise(1);
    event->Raise(10);
    EXPECT_THAT((std::array{first.Heard, removed.Heard, added.Heard}), ElementsAre(1, 1, 10));

    // Destroys the event during its own Raise, and the listener after it must still hear the 100.
    added.Reaction = [&] { event.reset(); };
    event->Add(&removed, &Listener::Hear);
    event->Raise(100);
    EXPECT_EQ(removed.Heard, 101);
}

TEST_F(CoreTest, APromiseKeepsItsFirstOutcome) {
    std::string heard;
    const Promise<int> kept, broken;
    // The list holds copies, so the callbacks fire below only because copies of a promise share
    // one outcome.
    for (const Promise<int>& promise : {kept, broken}) {
        promise.Then([&](int value) { heard += Format("{0} ", value); }).Catch([&](auto& why) { heard += why + ' '; });
    }
    kept.Resolve(1);
    kept.Reject("late");
    broken.Reject("no");
    broken.Resolve(2);
    // Added after the outcome is known, so it runs at once.
    kept.Then([&](int) { heard += "again"; });
    EXPECT_EQ(heard, "1 no again");
    EXPECT_ANY_THROW(broken.Result());
}

TEST_F(CoreTest, RandomDrawsRepeatAndFillTheirRanges) {
    Random::SetSeed(7);
    const float first = Random::Value();
    std::array<int, 3> counts{};
    // The upper end is excluded: the draws are -1, 0 and 1, shifted to indexes 0 to 2. The at()
    // call throws if a draw falls outside, and about 1000 draws should land on each.
    for (int draw = 0; draw < 3000; ++draw) ++counts.at(Random::Range(-1, 2) + 1);
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
    EXPECT_NEAR(Length(Random::OnUnitSphere()), 1, 1e-5f);
    Random::SetSeed(7);
    EXPECT_EQ(Random::Value(), first);
}

TEST(WorkerTest, RunsEachJobOnItsOwnThreadAndHandsBackItsFailure) {
    Worker worker;
    std::thread::id ran;
    worker.Start([&] { ran = std::this_thread::get_id(); });
    // True until Finish is called, even if the short job has already ended, so this check does not
    // depend on timing.
    EXPECT_TRUE(worker.IsBusy());
    worker.Finish();
    EXPECT_FALSE(worker.IsBusy());
    EXPECT_NE(ran, std::thread::id());
    EXPECT_NE(ran, std::this_thread::get_id());

    worker.Start([] { throw std::runtime_error("no room"); });
    // The exception crosses over to the thread that calls Finish, and the worker can be used again
    // afterwards.
    EXPECT_THROW(worker.Finish(), std::runtime_error);
    int runs = 0;
    worker.Start([&] { ++runs; });
    worker.Start([&] { ++runs; });  // the first is finished first
    worker.Finish();
    worker.Finish();
    EXPECT_EQ(runs, 2);
}

}
}
