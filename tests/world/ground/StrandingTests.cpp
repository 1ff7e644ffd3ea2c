#include "characters/ArenaTest.h"
#include "interaction/portals/PortalManager.h"
#include "platform/navigation/NavigationGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneLoader.h"
#include "platform/terrain/Terrain.h"
#include "world/environment/EnvironmentReset.h"
#include "world/ground/Groundable.h"
#include "world/liquids/LiquidInteractor.h"

// Every shipped level, swept: a creature set down anywhere on the island and driven hard in every direction neither
// leaves the world nor ends where it cannot get back to the start.

namespace Corvantis {
namespace {

using Creatures::Element;

Vector2 Across(Vector3 v) {
    return {v.x, v.z};
}

/// The walls round the island, as the line through their middles, from the land's "Bounds" object.
std::vector<Vector2> BoundsOutline() {
    std::vector<Vector2> posts;
    const Ref<SceneObject> bounds = FindObject("Bounds");
    if (!bounds) return posts;
    for (const Ref<SceneObject>& wall : bounds->Children()) {
        const Ref<BoxCollider> box = wall->GetComponent<BoxCollider>();
        // Each wall reaches half a unit past both of its posts.
        const Vector3 from = wall->Position() - wall->Forward() * ((box->Size().z - 1) * 0.5f);
        posts.push_back(Across(from));
    }
    return posts;
}

/// How far the point lies outside the outline, negative inside it.
float DistanceOutside(const std::vector<Vector2>& outline, Vector2 point) {
    bool inside = false;
    float nearest = LargestFloat;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[j], b = outline[i];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
            inside = !inside;
        }
        const Vector2 edge = b - a;
        const float along = std::clamp(Dot(point - a, edge) / Dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, Distance(point, a + edge * along));
    }
    return inside ? -nearest : nearest;
}

class StrandingTest : public ArenaTest, public testing::WithParamInterface<const char*> {
protected:
    static constexpr float GridSpacing = 8;  ///< Units between the places where a creature is set down.
    static constexpr float DashSeconds = 2;  ///< Running and jumping one way from each, far enough to reach a wall.
    static constexpr int PlacesOfAPart = 5;  ///< Of the grid, in the ground that a walk from an end covers.

    void SetUp() override {
        FrameTime = 1.0 / 30;
        Service<SceneLoader>().LoadNow(GetParam());
        ASSERT_TRUE(RunUntil(
            [] {
                const Ref<Gameplay::GameplayRound> round = Gameplay::GameplayManager::CurrentRound();
                if (round) round->SetIntroComplete();
                return round && round->IsPlaying() && Player().HasControlled() && Player().Controlled()->Controlled();
            },
            60));
        // The sweep outlasts any level's clock.
        _timeLimit = std::exchange(Gameplay::GameplayRound::LevelData()->TimeLimit, 0.0f);
        _outline = BoundsOutline();
        _start = Portals::PortalManager::Instance()->Initial()->Host().Position();
    }

    void TearDown() override {
        if (Gameplay::GameplayRound::LevelData()) Gameplay::GameplayRound::LevelData()->TimeLimit = _timeLimit;
    }

    /// The places to set a creature down: on whatever is highest, all over the island.
    std::vector<Vector3> Places() const {
        Vector2 least = _outline[0], most = _outline[0];
        for (const Vector2& post : _outline) {
            least = {std::min(least.x, post.x), std::min(least.y, post.y)};
            most = {std::max(most.x, post.x), std::max(most.y, post.y)};
        }
        std::vector<Vector3> places;
        for (float x = least.x + GridSpacing * 0.5f; x < most.x; x += GridSpacing) {
            for (float z = least.y + GridSpacing * 0.5f; z < most.y; z += GridSpacing) {
                // Clear of the walls, which are 3 units thick.
                if (DistanceOutside(_outline, {x, z}) > -3) continue;
                const auto hit = Physics::Raycast({x, 100, z}, Direction::Down, 200, Solid(), TriggerMode::Ignore);
                if (hit) {
                    places.push_back(hit->Point + Vector3(0, 0.3f, 0));
                } else {
                    ADD_FAILURE() << fmt::format("{}: nothing to stand on at ({}, {})", GetParam(), x, z);
                }
            }
        }
        return places;
    }

    static LayerMask Solid() {
        return LayerMask::Named("Ground") | LayerMask::Named("Default") | LayerMask::Named("Props");
    }

    static Environment::EnvironmentReset& Reset() { return *Creature().GetComponent<Environment::EnvironmentReset>(); }

    bool Select(Element element) {
        const Ref<Creatures::Quorvel> quorvel = Manager().GetQuorvelForElement(element);
        if (!quorvel) return false;
        if (Manager().Selected().Get() == quorvel.Get()) return true;
        return RunUntil([&] { return Manager().TrySelect(quorvel); }, 5) &&
               RunUntil([] { return Player().HasControlled() && Player().Controlled()->Controlled(); }, 5);
    }

    void SetDown(Vector3 place) {
        Creature().Body->SetVelocity({});
        Creature().Host().SetPosition(place);
        RunFrames(2);
    }

    /// Runs one way, jumping twice a second, and checks in every frame that the creature stays in the world.
    void Dash(Devices::VirtualPad& pad, float degrees, float seconds) {
        const float radians = degrees * DegreesToRadians;
        pad.SetAxis("leftx", std::cos(radians));
        pad.SetAxis("lefty", -std::sin(radians));
        const Vector3 from = Position();
        const auto frames = static_cast<int>(seconds / FrameTime);
        bool failed = false;  // Once is enough to show where.
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % 15 == 0) pad.Tap("a");
            Damage::Damageable& damageable = *Creature().Damageable;
            damageable.SetHealth(damageable.MaxHealth);
            RunFrames();
            // Sinking and teleporting take it under on purpose.
            if (failed || Reset().Resetting() || !Player().HasControlled() || damageable.Invulnerable()) continue;
            const Vector3 at = Position();
            const Terrain& terrain = *Terrain::Active();
            const float ground = terrain.Host().Position().y + terrain.SampleHeight(at);
            const std::string where = fmt::format("{} {}: from {}", GetParam(), Creature().Host().Name(), from);
            EXPECT_GE(at.y, ground - 0.3f) << where << fmt::format(" it fell through the ground at {}", at);
            EXPECT_LE(DistanceOutside(_outline, Across(at)), 0.0f)
                << where << fmt::format(" it left the island at {}", at);
            failed = at.y < ground - 0.3f || DistanceOutside(_outline, Across(at)) > 0;
        }
        pad.SetAxis("leftx", 0);
        pad.SetAxis("lefty", 0);
        Settle();
    }

    /// Until any reset is over and it stands or swims.
    void Settle() {
        EXPECT_TRUE(RunUntil(
            [] {
                return !Reset().Resetting() && Player().HasControlled() &&
                       (Creature().Groundable->Grounded() ||
                        Creature().GetComponent<Liquids::LiquidInteractor>()->IsInLiquid());
            },
            6))
            << fmt::format("{} {}: it neither stands nor swims at {}", GetParam(), Creature().Host().Name(),
                           Position());
    }

    /// Machines' walks from here lead to the start portal or to the nearest portal, which takes it on, or else over a
    /// good part of the island, such as the far side of a river of lava that another creature wades through.
    bool CanWalkToTheStart() const {
        NavigationGraph& graph = *NavigationGraph::Active();
        const NavigationNode here = graph.NearestNode(Position());
        const auto reaches = [&](Vector3 place) {
            return NavigationGraph::IsPathPossible(here, graph.NearestNode(place));
        };
        const Ref<Portals::Portal> nearest = Portals::PortalManager::Instance()->GetClosestTo(Position());
        if (reaches(_start) || (nearest && reaches(nearest->Host().Position()))) return true;
        return std::ranges::count_if(_places, reaches) >= PlacesOfAPart;
    }

    /// From where it stands, a dash in one of eight directions brings it where it can walk to the start.
    bool CanGetBack(Devices::VirtualPad& pad) {
        if (CanWalkToTheStart()) return true;
        const Vector3 stuck = Position();
        for (int way = 0; way < 8; ++way) {
            SetDown(stuck);
            Dash(pad, static_cast<float>(way) * 45, 3);
            if (CanWalkToTheStart()) return true;
        }
        return false;
    }

    /// Or else Wai, whom the player can always change to where it stands, swims back from there.
    bool CanAnyGetBack(Devices::VirtualPad& pad) {
        if (CanGetBack(pad)) return true;
        const Element stranded = Creature().Element;
        if (stranded == Element::Water) return false;
        const Vector3 stuck = Position();
        if (!Select(Element::Water)) return false;
        SetDown(stuck);
        const bool back = CanGetBack(pad);
        EXPECT_TRUE(Select(stranded));
        return back;
    }

    std::vector<Vector2> _outline;
    std::vector<Vector3> _places;
    Vector3 _start;
    float _timeLimit = 0;
};

TEST_P(StrandingTest, NoCreatureLeavesTheIslandOrIsStrandedWhereverItIsDrivenHard) {
    ASSERT_GE(_outline.size(), 3u) << GetParam() << " has no bounds";
    ASSERT_TRUE(CanWalkToTheStart()) << "from the start itself";
    _places = Places();
    const std::vector<Vector3>& places = _places;
    Devices::VirtualPad pad;
    // Wai swims, Hau jumps twice and hovers, and Ahi wades through lava: between them they reach everywhere. Each sets
    // off from each place in another of eight directions.
    int kind = 0;
    for (const Element element : {Element::Water, Element::Air, Element::Fire}) {
        ASSERT_TRUE(Select(element)) << GetParam();
        ++kind;
        for (size_t i = 0; i < places.size(); ++i) {
            SetDown(places[i]);
            Dash(pad, static_cast<float>((i * 3 + kind) % 8) * 45, DashSeconds);
            EXPECT_TRUE(CanAnyGetBack(pad)) << fmt::format("{} {}: from {} it was stranded at {}", GetParam(),
                                                           Creature().Host().Name(), places[i], Position());
        }
    }
}

std::string LevelName(const testing::TestParamInfo<const char*>& level) {
    return level.param;
}

INSTANTIATE_TEST_SUITE_P(Levels, StrandingTest,
                         testing::Values("Level1", "Level2", "Level3", "Bonus1", "Level4", "Level5"), LevelName);

}
}
