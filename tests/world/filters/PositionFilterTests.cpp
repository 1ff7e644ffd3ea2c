/*
 * Checks the filters that give a place a probability from 0 to 1, alone and combined in lists. The
 * fixture builds one small scene, and ProbabilityAt makes a filter in it, asks it once and
 * destroys it, so cases do not affect each other. Fixed and Drawn stand in for a filter and a
 * source of random numbers, to show how often a list asks and draws. The last test runs real
 * filters together and checks that asking them allocates nothing.
 */
#include "platform/navigation/NavigationGraph.h"
#include "support/Allocations.h"
#include "world/environment/EnvironmentManager.h"
#include "world/environment/EnvironmentTest.h"
#include "world/filters/PositionFilters.h"

namespace Corvantis::Filters {
namespace {

/// Answers what it is told, and counts how often it is asked.
class Fixed : public PositionFilter {
public:
    float Answer = 1;
    int Asked = 0;

private:
    // The position is ignored, so a list's result depends on the answers alone.
    float GetProbabilityAt(Vector3) override {
        ++Asked;
        return Answer;
    }
};

/// Always draws the same number, and counts the draws.
class Drawn : public Math::Random::RandomSource {
public:
    explicit Drawn(float value) : _value(value) {}

    // Only NextFloat adds to this; the Range functions return their lower end and are not counted.
    int Draws = 0;

    float NextFloat() override {
        ++Draws;
        return _value;
    }
    int32_t Range(int32_t min, int32_t) override { return min; }
    float Range(float min, float) override { return min; }
    float Range(Vector2 range) override { return range.x; }

private:
    float _value;
};

/// No terrain, so the terrain's height is 0 everywhere. A ledge of ground whose top is at 2 covers the square from
/// -5 to 5, and a trigger of ground stands at (20, 0, 20). The earth is polluted evenly.
class PositionFilterTest : public Environment::EnvironmentTest {
protected:
    PositionFilterTest() {
        // The ledge is 1 thick around y = 1.5, so it spans 1 to 2. A ray that starts at y = 1 and
        // goes down therefore misses it.
        Load(R"({ "Name": "Ledge", "Layer": "Ground", "Position": [0, 1.5, 0],
                  "Components": [{ "Type": "BoxCollider", "Size": [10, 1, 10] }] },
                { "Name": "Mist", "Layer": "Ground", "Position": [20, 0, 20],
                  "Components": [{ "Type": "BoxCollider", "Size": [2, 2, 2], "IsTrigger": true }] })");
        Pollute(0.6f);
        // Read back through the manager, because the map stores 8 bits a channel and sampling may
        // not give exactly 0.6. The environment filter's bounds are set to this very value, so it
        // is read at the same point that the filter is asked about.
        Pollution = Environment::EnvironmentManager::Instance()->GetStateAt(Vector3(-30, 0, 0)).Pollution;
    }

    template <class T>
    static float ProbabilityAt(
        Vector3 position, FunctionRef<void(T&)> setUp = [](T&) {}) {
        // The set-up is only borrowed, which is enough for a lambda written in the call, since
        // that lives until the call returns.
        T& filter = Make<T>(setUp);
        const float probability = filter.GetProbability(position);
        // The filter goes with its host, so the probability has to be read first. Destroying it at
        // once keeps a table of cases from filling the scene with filters.
        DestroyNow(filter.Host());
        return probability;
    }

    // Returns its input between 0 and 1, so an expected probability is simply the value that was
    // fed to the curve.
    static Curve Rising() { return Curve::Linear(0, 0, 1, 1); }

    float Pollution = 0;
};

TEST_F(PositionFilterTest, TheModeDecidesWhetherAFilterCountsInPlay) {
    for (const auto& [mode, expected] : {std::pair{PositionFilterMode::Always, 0.0f},
                                         {PositionFilterMode::RuntimeOnly, 0.0f},
                                         {PositionFilterMode::EditorOnly, 1.0f},
                                         {PositionFilterMode::Never, 1.0f}}) {
        // A height of 5 is above the filter's default range, so 0 means that the filter was
        // applied and 1 that it was left out.
        EXPECT_EQ(ProbabilityAt<HeightFilter>({0, 5, 0}, [&](HeightFilter& filter) { filter.Applied = mode; }),
                  expected)
            << static_cast<int>(mode);
    }
}

TEST_F(PositionFilterTest, AListMultipliesUntilTheFirstZeroAndDrawsOnlyBetweenZeroAndOne) {
    const auto filter = [](float answer) {
        return Ref<PositionFilter>(Make<Fixed>([&](Fixed& fixed) { fixed.Answer = answer; }));
    };
    struct Case {
        FilterList Filters;
        // The number that the random source will give; inside this struct the name hides the class
        // Drawn.
        float Drawn;
        bool Passes;
        int Draws;
    };
    for (const Case& expected : {
             // An empty list passes, and a null entry is skipped. Two halves make 0.25, which a
             // draw of 0.25 still passes and 0.26 does not. A product of 0 or 1 is settled without
             // a draw; that matters in the last case, where a draw of 0 would be within a
             // probability of 0.
             Case{{}, 0.5f, true, 0},
             Case{{filter(1), nullptr, filter(1)}, 0.5f, true, 0},
             Case{{filter(0.5f), filter(0.5f)}, 0.25f, true, 1},
             Case{{filter(0.5f), filter(0.5f)}, 0.26f, false, 1},
             Case{{filter(2), filter(0)}, 0, false, 0},
         }) {
        Drawn random(expected.Drawn);
        EXPECT_EQ(Passes(expected.Filters, {}, random), expected.Passes) << expected.Filters.size();
        EXPECT_EQ(random.Draws, expected.Draws) << expected.Filters.size();
    }

    // The zero comes first here, so the second filter must never be asked.
    const FilterList stopped = {filter(0), filter(1)};
    EXPECT_EQ(CombinedProbability(stopped, {}), 0);
    EXPECT_EQ(stopped[1].As<Fixed>()->Asked, 0);
}

TEST_F(PositionFilterTest, TheEnvironmentFilterTestsPollutionElevationAndLiquid) {
    using Creatures::Element;
    // The table owns its set-ups: a FunctionRef would point at lambdas that are gone once the table is made.
    using EnvironmentSetUp = std::function<void(EnvironmentFilter&)>;
    const Vector3 west(-30, 0, 0);
    const std::pair<float, EnvironmentSetUp> cases[] = {
        {1, [](EnvironmentFilter&) {}},
        {1,
         [&](EnvironmentFilter& filter) {
             // Both ends of the range count as inside: the exact pollution passes as the lower
             // bound here and as the upper bound in the next case, while a lower bound only 1e-4
             // higher refuses it.
             filter.SpawnableRange = {Pollution, 1};
         }},
        {1,
         [&](EnvironmentFilter& filter) {
             filter.SpawnableRange = {0, Pollution};
         }},
        {0,
         [&](EnvironmentFilter& filter) {
             filter.SpawnableRange = {Pollution + 1e-4f, 1};
         }},
        // Only the earth is polluted, and the ground is dry.
        {1,
         [](EnvironmentFilter& filter) {
             filter.Element = Element::Earth;
             filter.SpawnableRange = {0.5f, 1};
         }},
        {1,
         [](EnvironmentFilter& filter) {
             filter.Element = Element::Fire;
             filter.SpawnableRange = {0.5f, 1};
         }},
        {0,
         [](EnvironmentFilter& filter) {
             filter.Element = Element::Air;
             filter.SpawnableRange = {0.5f, 1};
         }},
        {0,
         [](EnvironmentFilter& filter) {
             filter.Element = Element::Water;
             filter.SpawnableRange = {0.5f, 1};
         }},
        // The pollution's curve is the answer, whatever the other criteria say.
        {Pollution,
         [](EnvironmentFilter& filter) {
             filter.UseFalloffCurve = true;
             filter.FalloffCurve = Rising();
             filter.FilterByElevation = true;
             // The ground's elevation is outside this range, which would refuse the place if the
             // curve did not decide first.
             filter.ElevationRange = {5, 10};
         }},
        {0.25f,
         [](EnvironmentFilter& filter) {
             filter.FilterByPollution = false;
             filter.FilterByElevation = true;
             // The ground is at 0, a quarter of the way from -1 to 3, and the rising curve turns
             // that into 0.25.
             filter.ElevationRange = {-1, 3};
             filter.UseElevationFalloffCurve = true;
             filter.ElevationFalloffCurve = Rising();
         }},
        {0,
         [](EnvironmentFilter& filter) {
             filter.FilterByElevation = true;
             filter.ElevationRange = {0.5f, 3};
         }},
        {1, [](EnvironmentFilter& filter) { filter.FilterByLiquidType = true; }},
        {0,
         [](EnvironmentFilter& filter) {
             filter.FilterByLiquidType = true;
             filter.LiquidType = Liquids::LiquidType::Water;
         }},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_NEAR(ProbabilityAt<EnvironmentFilter>(west, cases[index].second), cases[index].first, 1e-5f) << index;
    }

    // No pollution reaches the range from 2 to 3, so a result of 1 shows that without a manager
    // the filter lets everything through.
    DestroyNow(At("Environment"));
    EXPECT_EQ(ProbabilityAt<EnvironmentFilter>(west,
                                               [](EnvironmentFilter& filter) {
                                                   filter.SpawnableRange = {2, 3};
                                               }),
              1);
}

TEST_F(PositionFilterTest, HeightFiltersReadThePointOrTheTerrainUnderIt) {
    // The default range ends at 1 and includes it.
    EXPECT_EQ(ProbabilityAt<HeightFilter>({0, 1, 0}), 1);
    EXPECT_EQ(ProbabilityAt<HeightFilter>({0, 1.01f, 0}), 0);
    EXPECT_NEAR(ProbabilityAt<HeightFilter>({0, 0.25f, 0},
                                            [](HeightFilter& filter) {
                                                filter.UseFalloffCurve = true;
                                                filter.FalloffCurve = Rising();
                                            }),
                0.25f, 1e-5f);

    // Without terrain its height is 0 under every point.
    EXPECT_EQ(ProbabilityAt<TerrainHeightFilter>({0, 40, 0}), 1);
    // The point is at 40, but the terrain's 0 is what gets compared, and that is below 0.5.
    EXPECT_EQ(ProbabilityAt<TerrainHeightFilter>({0, 40, 0},
                                                 [](TerrainHeightFilter& filter) {
                                                     filter.SpawnableRange = {0.5f, 1};
                                                 }),
              0);
}

TEST_F(PositionFilterTest, WithoutTerrainTheTerrainDataFilterPassesOnlyWhatItsProximityTestLeavesAlone) {
    // Points more than 1 above the terrain's height of 0 are left alone and pass. From 1 downwards
    // the terrain's data decides, and as there is none the answer is 0.
    for (const auto& [height, expected] :
         {std::pair{5.0f, 1.0f}, {1.01f, 1.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {-3.0f, 0.0f}}) {
        EXPECT_EQ(ProbabilityAt<TerrainDataFilter>({0, height, 0}), expected) << height;
    }
    // With the proximity test off, height no longer spares a point, so even 5 is refused.
    EXPECT_EQ(
        ProbabilityAt<TerrainDataFilter>({0, 5, 0}, [](TerrainDataFilter& filter) { filter.UseProximityTest = false; }),
        0);
}

TEST_F(PositionFilterTest, TheRaycastFilterLooksDownFromItsOwnHeight) {
    const LayerMask ground = LayerMask::Named("Ground");
    using RaycastSetUp = std::function<void(RaycastFilter&)>;
    struct Case {
        Vector3 Position;
        RaycastSetUp SetUp;
        float Expected;
    };
    const RaycastSetUp none = [](RaycastFilter&) {};
    // PassIfHits is off by default, so finding ground refuses the place: the ledge does so at x =
    // 0, and at x = 20 there is nothing to hit.
    const RaycastSetUp onGround = [&](RaycastFilter& filter) { filter.LayerMask = ground; };
    // The elevation is the height above what the ray hit. 2.1 is 0.1 above the ledge and passes,
    // 2.5 is 0.5 above it and fails, and at x = 20 there is no hit to measure from.
    const RaycastSetUp justAbove = [&](RaycastFilter& filter) {
        filter.LayerMask = ground;
        filter.PassIfHits = true;
        filter.FilterByElevation = true;
    };
    const RaycastSetUp level = [&](RaycastFilter& filter) {
        filter.LayerMask = ground;
        filter.PassIfHits = true;
        filter.FilterBySlope = true;
    };
    // The top of the ledge has a slope of 0, which the default range accepts and 30 to 90 does
    // not.
    const RaycastSetUp steep = [&](RaycastFilter& filter) {
        level(filter);
        filter.SlopeRange = {30, 90};
    };
    // The ray starts at y = 1 whatever the height of the point. Started from the point's own 60,
    // it would hit the ledge and the answer would be 0.
    const RaycastSetUp fromBelowTheLedge = [&](RaycastFilter& filter) {
        filter.LayerMask = ground;
        filter.Height = 1;
    };
    for (const Case& expected : {
             Case{{0, 0, 0}, none, 1},
             Case{{0, 0, 0}, onGround, 0},
             Case{{20, 0, 0}, onGround, 1},
             Case{{0, 2.1f, 0}, justAbove, 1},
             Case{{0, 2.5f, 0}, justAbove, 0},
             Case{{20, 2.1f, 0}, justAbove, 0},
             Case{{0, 2, 0}, level, 1},
             Case{{0, 2, 0}, steep, 0},
             Case{{0, 60, 0}, fromBelowTheLedge, 1},
         }) {
        EXPECT_EQ(ProbabilityAt<RaycastFilter>(expected.Position, expected.SetUp), expected.Expected)
            << fmt::format("{}", expected.Position);
    }
}

TEST_F(PositionFilterTest, TheProximityFilterRefusesPointsNearColliders) {
    const auto near = [](Vector3 offset, TriggerMode triggers) {
        // Captures by value, since the parameters are gone once the set-up has been returned.
        return [=](ProximityFilter& filter) {
            filter.Mask = LayerMask::Named("Ground");
            filter.Offset = offset;
            filter.TriggerInteraction = triggers;
        };
    };
    // The ledge's top is at 2, so this point is 0.5 above it and too near; the next is 1.5 above
    // it and passes.
    EXPECT_EQ(ProbabilityAt<ProximityFilter>({0, 2.5f, 0}, near({}, TriggerMode::Include)), 0);
    EXPECT_EQ(ProbabilityAt<ProximityFilter>({0, 3.5f, 0}, near({}, TriggerMode::Include)), 1);
    // The offset moves the tested place from 3.5 down to 2.5, which was refused above.
    EXPECT_EQ(ProbabilityAt<ProximityFilter>({0, 3.5f, 0}, near({0, -1, 0}, TriggerMode::Include)), 0);
    // This is the middle of the trigger, which counts as a collider only when triggers are
    // included.
    EXPECT_EQ(ProbabilityAt<ProximityFilter>({20, 0, 20}, near({}, TriggerMode::Include)), 0);
    EXPECT_EQ(ProbabilityAt<ProximityFilter>({20, 0, 20}, near({}, TriggerMode::Ignore)), 1);
    EXPECT_EQ(ProbabilityAt<ProximityFilter>({0, 2.5f, 0}), 1) << "no layer";
}

TEST_F(PositionFilterTest, ThePathingFilterRefusesWhatCannotBeWalkedOn) {
    EXPECT_EQ(ProbabilityAt<PathingFilter>({0, 10, 0}), 1) << "without a graph";

    // Two floors with a gap from x = 0 to 6 between them.
    LoadScene(
        R"({ "Name": "West", "Position": [-5, -0.5, 0], "Components": [{ "Type": "BoxCollider", "Size": [10, 1, 20] }] },
                 { "Name": "East", "Position": [8, -0.5, 0], "Components": [{ "Type": "BoxCollider", "Size": [4, 1, 20] }] })");
    Make<NavigationGraph>([](NavigationGraph& graph) { graph.Region = Bounds{{}, {10, 5, 10}}; });
    EXPECT_EQ(ProbabilityAt<PathingFilter>({-5, 0, 0}), 1);
    EXPECT_EQ(ProbabilityAt<PathingFilter>({8, 0, 0}), 1);
    // The middle of the gap, 3 from either floor: near enough to the graph to be judged, and not
    // walkable. The last point is too far away to be judged, and so it passes.
    EXPECT_EQ(ProbabilityAt<PathingFilter>({3, 0, 0}), 0);
    EXPECT_EQ(ProbabilityAt<PathingFilter>({25, 0, 0}), 1) << "far from every spot of the graph";
}

TEST_F(PositionFilterTest, AFilteredSwitchTurnsOnOnlyTheChildrenWhosePlacesPass) {
    const auto sower = [](bool active) {
        // Low starts off and High starts on, the reverse of what the filter asks for, so the first
        // load proves that the switch writes both states. With a default top of 1, the filter
        // passes 0.5 and refuses 3.
        return Format(R"({{ "Name": "Sower", "Components": [{{ "Type": "HeightFilter" }},
                             {{ "Type": "SetActiveOnEnableFiltered", "Active": {0} }}],
                           "Children": [{{ "Name": "Low", "Position": [0, 0.5, 0], "Active": false }},
                                        {{ "Name": "High", "Position": [0, 3, 0] }}] }})",
                      active ? "true" : "false");
    };
    LoadScene(sower(true));
    EXPECT_TRUE(At("Sower/Low").ActiveSelf());
    EXPECT_FALSE(At("Sower/High").ActiveSelf());

    // With Active false, a place that passes is not turned on either, so both children end up off.
    LoadScene(sower(false));
    EXPECT_FALSE(At("Sower/Low").ActiveSelf() || At("Sower/High").ActiveSelf());
}

// Spawners and cells ask the filters many times for each thing that they place, so a question must not allocate.
class SteadyFilterTest : public Environment::EnvironmentTest {};

TEST_F(SteadyFilterTest, QueriesOfTheFiltersAndTheMapAllocateNothing) {
    // The floor's top is at 0.5, the height of the points asked about. The other filters are set
    // to pass along the whole line, so the environment filter alone decides. It is listed last
    // because a zero ends the questions, and the filters after it would then go unmeasured.
    Load(R"({ "Name": "Floor", "Layer": "Ground", "Components": [{ "Type": "BoxCollider", "Size": [100, 1, 100] }] },
        { "Name": "Filters", "Components": [
            { "Type": "HeightFilter", "HeightRange": [-5, 5] },
            { "Type": "ProximityFilter", "Radius": 0.2, "Offset": [0, 3, 0], "Mask": ["Ground"] },
            { "Type": "RaycastFilter", "LayerMask": ["Ground"], "PassIfHits": true },
            { "Type": "TerrainHeightFilter" },
            { "Type": "EnvironmentFilter", "SpawnableRange": [0, 0.5] }] })");
    Pollute(1, 0);
    FilterList filters;
    for (const Ref<PositionFilter>& filter : At("Filters").GetComponents<PositionFilter>()) filters.push_back(filter);
    const auto ask = [&](float x) {
        const Vector3 point(x, 0.5f, x / 3);
        return std::pair(CombinedProbability(filters, point),
                         Environment::EnvironmentManager::StateAt(point).Pollution);
    };
    // Asked once before counting, so that anything set up on first use is not held against the
    // queries.
    ask(0);

    const size_t before = AllocationCount();
    int passed = 0;
    float mostPollution = 0;
    // 121 points, and 0.5 adds up exactly in a float, so 30 is included. Pollution falls from 1 at
    // x = -16 to 0 at x = 16 and is about 0.5 at 0, so roughly the 61 points from 0 eastwards
    // pass.
    for (float x = -30; x <= 30; x += 0.5f) {
        const auto [probability, pollution] = ask(x);
        passed += probability > 0;
        mostPollution = std::max(mostPollution, pollution);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    // These bounds show that the queries did real work: some places passed, others were refused,
    // and the fouled west was read from the map.
    EXPECT_GT(passed, 30);
    EXPECT_LT(passed, 100);
    EXPECT_GT(mostPollution, 0.9f);
}

}
}
