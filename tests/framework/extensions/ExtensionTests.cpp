/*
 * Exercises the small helpers for lists, command-line parameters, rectangles, scene hierarchies,
 * layers and debug checks. Most cases are plain calls with worked values; the hierarchy test needs
 * a loaded scene, and the logging test reads the reported problems back through TakeProblems.
 * Several expectations fix an order of preference, such as which of two matches or crossings is
 * returned, and callers may rely on that order.
 */
#include <numeric>

#include "framework/behaviours/EventRelays.h"
#include "framework/extensions/CommandLine.h"
#include "framework/extensions/DebugExtensions.h"
#include "framework/extensions/JsonHelper.h"
#include "framework/extensions/LayerExtensions.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/extensions/ObjectExtensions.h"
#include "framework/extensions/RectExtensions.h"
#include "framework/random/RandomNumberGenerator.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::ElementsAre;

using ExtensionTest = SceneTest;

TEST_F(ExtensionTest, ListsRemoveShuffleAndSort) {
    std::vector<int> list{1, 2, 3};
    // The last item fills the gap, so removing 1 from 1, 2, 3 gives 3, 2 and the order is not
    // kept.
    ListExtensions::FastRemove(list, 1);
    EXPECT_THAT(list, ElementsAre(3, 2));
    EXPECT_THROW(ListExtensions::FastRemoveAt(list, 2), std::out_of_range);

    // A fixed seed gives the same shuffles on each run.
    Math::Random::RandomXorShift random(1);
    for (const int length : {10, 300}) {
        std::vector<int> keys(length);
        std::iota(keys.begin(), keys.end(), 0);
        ListExtensions::Shuffle(keys, random);
        std::vector<int> items = keys, expected = keys;
        // The first two and last two entries must stay where they are; with 10 entries, indexes 2
        // to 7 are sorted.
        std::sort(expected.begin() + 2, expected.end() - 2);
        // Guards against a shuffle that happens to leave the middle sorted, which would prove
        // nothing.
        ASSERT_NE(keys, expected);
        ListExtensions::SortBy(items, keys, 2, length - 4);
        EXPECT_EQ(items, expected);
        // Starting at 2 with length - 1 entries ends one past the list.
        EXPECT_THROW(ListExtensions::SortBy(items, keys, 2, length - 1), std::invalid_argument);
        // Here the list has 2 items against 10 or 300 keys, and unequal sizes are refused.
        EXPECT_THROW(ListExtensions::SortBy(list, keys), std::invalid_argument);
    }

    EXPECT_EQ(JsonHelper::ToJson(list), R"({"Items":[3,2]})");
    // Unknown members beside Items are ignored.
    EXPECT_THAT(JsonHelper::FromJson<std::string>(R"({"Items":["a"],"More":1})"), ElementsAre("a"));
}

TEST_F(ExtensionTest, ParametersMatchAnywhereAndTheLastCounts) {
    using namespace Arguments::CommandLine;
    Restart({"-language", "en", "+LANGUAGES", "mi", "-size=12", "-fast", "True", "-language"});
    // Names match in part and without regard to case, so +LANGUAGES counts and its value beats the
    // earlier one. The final -language has no value after it and is passed over.
    EXPECT_EQ(GetParameter("language"), "mi");
    EXPECT_EQ(GetParameter("absent", "none"), "none");
    // The search covers the values too, as mi is a value and not a name.
    EXPECT_TRUE(HasParameter("MI"));
    EXPECT_FALSE(HasParameter("quorvel"));
    EXPECT_EQ(GetParameterByRegex<int>("SIZE=(\\d+)", 0), 12);
    EXPECT_TRUE(GetParameter<bool>("fast", false));
    // A value that is present but can't be read as a number throws; the default is for absent
    // parameters.
    EXPECT_THROW(GetParameter<int>("language", 0), ContentError);
    // The name is used as a regular expression, so an unclosed bracket is an error.
    EXPECT_THROW(HasParameter("("), std::invalid_argument);
}

TEST_F(ExtensionTest, ASegmentMeetsTheEdgesInOrder) {
    const Rect box{{0, 0}, {10, 10}};
    // Each row holds start, end and expected point. The first segment crosses x = 0 and x = 10 and
    // must give the latter; likewise the third gives y = 10, not y = 0. So the result is not
    // simply the crossing nearest the start.
    const std::array<Vector2, 3> crossings[] = {{{{-5, 5}, {15, 5}, {10, 5}}},
                                                {{{5, 5}, {-5, 0}, {0, 2.5f}}},
                                                {{{5, -5}, {5, 15}, {5, 10}}},
                                                {{{4, 4}, {6, -4}, {5, 0}}}};
    Vector2 result;
    for (const auto& [from, to, expected] : crossings) {
        EXPECT_TRUE(RectExtensions::IntersectsWithLine(box, from, to, result));
        EXPECT_EQ(result, expected);
    }
    // A segment wholly inside the box touches no edge and so doesn't count as meeting it.
    EXPECT_FALSE(RectExtensions::IntersectsWithLine(box, {1, 1}, {9, 9}, result));
    EXPECT_FALSE(RectExtensions::IntersectsWithLine(box, {-5, 11}, {15, 11}, result));
}

TEST_F(ExtensionTest, NearbyPrefersBelowThenAboveThenSiblings) {
    AddFile("Mark.json", R"({ "Components": [{ "Type": "DelayedAction" }] })");
    LoadScene(R"({ "Name": "Top", "Template": "Mark", "Children": [
        { "Name": "Sibling", "Template": "Mark" }, { "Name": "Me", "Children": [{ "Name": "Below", "Template": "Mark" }] }] })");
    for (const char* expected : {"Below", "Top", "Sibling"}) {
        const auto found = TransformExtensions::GetComponentNearby<Util::DelayedAction>(At("Top/Me"));
        EXPECT_EQ(found->Host().Name(), expected);
        // Removing the component just found makes the next search fall back to the next
        // preference; the objects themselves stay.
        DestroyNow(found);
    }

    LayerExtensions::SetLayerByName(At("Top"), "Water");
    // Below is two levels under Top, so the layer must be passed down the whole branch.
    EXPECT_EQ(LayerName(At("Top/Me/Below").Layer()), "Water");
    // The number 32 wraps round to layer 0, Default; 31 has no name and is left out of the text.
    const LayerMask mask = LayerMaskExtensions::AddToMask(LayerMaskExtensions::Create({32, 31}), {"Lava"});
    EXPECT_EQ(LayerMaskExtensions::MaskToString(mask), "Default, Lava");
}

TEST_F(ExtensionTest, ABadLookDirectionIsLoggedWithItsCause) {
    EXPECT_FALSE(DebugExtensions::LogIfBadLookat(Direction::Up, "aim"));
    // A zero direction logs two problems, first the cause and then the failed check.
    EXPECT_TRUE(DebugExtensions::LogIfBadLookat({}, "aim"));
    EXPECT_TRUE(DebugExtensions::LogIfNanOrInfinity(Quaternion(NAN, 0, 0, 0), "turn"));
    EXPECT_THAT(TakeProblems(), ElementsAre("Zero vector detected: aim", "Invalid lookat vector detected: aim",
                                            "NaN Quaternion detected: turn"));
}

}
}
