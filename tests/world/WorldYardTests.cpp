/*
 * Loads a yard that holds one example of several world objects and checks the single job of each.
 * The fixture builds the yard and waits for the creature's arrival before a test body starts.
 * Tests then look objects up by path under "Yard" and either read their state straight away or act
 * on them and run time forward.
 */
#include <set>

#include "characters/ArenaTest.h"
#include "framework/pools/ObjectPool.h"
#include "interaction/effects/ColoredMaterial.h"
#include "interaction/particles/FilteredParticleEmission.h"
#include "platform/content/Templates.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/PropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "world/environment/EnvironmentManager.h"
#include "world/liquids/Liquid.h"

// The yard of things in the world, each seen doing its one job in a round.

namespace Corvantis {
namespace {

class WorldYardTest : public ArenaTest {
protected:
    void SetUp() override {
        LoadScene(R"({ "Name": "Yard", "Template": "Scenes/WorldYard" })");
        AwaitArrival();
    }
};

TEST_F(WorldYardTest, RipplesKeepToTheSeaAndDebrisFliesOffFlatAtItsOwnSpeed) {
    EXPECT_NEAR(At("Yard/Wake/Ripples").Position().y, Liquids::LiquidManager::LiquidLevel + 0.02f, 1e-4f);

    // The speed is drawn from 4 to 6, with a tenth of a percent of slack at both ends for
    // rounding.
    const Vector3 velocity = At<Rigidbody>("Yard/Debris").Velocity();
    EXPECT_EQ(velocity.y, 0);
    EXPECT_THAT(Length(velocity), testing::AllOf(testing::Ge(4 * 0.999f), testing::Le(6 * 1.001f)));
}

TEST_F(WorldYardTest, ALeafTakesOneOfItsSpritesEachTimeThatItComesBack) {
    std::set<std::string> seen;
    // If the three sprites are equally likely, 40 draws miss one of them about three times in ten
    // million runs. The set sorts the names, so the expected list is in alphabetical order.
    for (int time = 0; time < 40; ++time) {
        At("Yard/Leaf").SetActive(false);
        At("Yard/Leaf").SetActive(true);
        seen.insert(At<SpriteRenderer>("Yard/Leaf").Sprite->AssetName());
    }
    EXPECT_THAT(seen,
                testing::ElementsAre("Interface/Sprites/Circle", "Interface/Sprites/Life", "Interface/Sprites/Star"));
}

TEST_F(WorldYardTest, ALampShowsTheColourOfItsSignal) {
    Renderer& glass = *At("Yard/Lamp").GetComponentInChildren<Renderer>();
    const auto shown = [&] { return glass.SlotProperties(0).GetColor(PropertyId("_Color")); };
    EXPECT_EQ(shown(), Color::Yellow);
    // The colour is read back without running a frame, so SetColor must write the slot's
    // properties at once.
    At<Effects::Colored>("Yard/Lamp").SetColor(Color::Red);
    EXPECT_EQ(shown(), Color::Red);
}

TEST_F(WorldYardTest, OnlyWaiPassesThroughTheCurtain) {
    Devices::VirtualPad pad;
    // The stick stays pushed to the right for the whole test, so both creatures are driven against
    // the curtain by the same input.
    pad.SetAxis("leftx", 1);
    RunSeconds(2);
    EXPECT_GT(Position().x, 4) << "Wai";

    // Whenua, put back behind the curtain (and clear of the water portal, which would turn it into Wai), cannot follow.
    Choose(Creatures::Element::Earth);
    Creature().Host().SetPosition({0, 0, 5});
    RunSeconds(2);
    EXPECT_LT(Position().x, 3) << "Whenua";
}

TEST_F(WorldYardTest, SparksAndFlowersComeOnlyWhereTheirFiltersAllow) {
    Particles::FilteredParticleEmission& sparks = At<Particles::FilteredParticleEmission>("Yard/Sparks");
    // Sixty sparks are asked for, and the filters let part of them through; the return value
    // counts those that were really emitted.
    const int emitted = sparks.TryEmit(60);
    EXPECT_THAT(emitted, testing::AllOf(testing::Gt(5), testing::Lt(30)));
    const auto particles = At<ParticleSystem>("Yard/Sparks").Particles();
    ASSERT_EQ(std::ssize(particles), emitted);
    for (const Particle& particle : particles) {
        EXPECT_LE(particle.Position.y, 0.5f);
        EXPECT_LE(std::abs(particle.Position.x), 4);
        // The allowed square is centred on z = -10, so z may run from -14 to -6.
        EXPECT_LE(std::abs(particle.Position.z + 10), 4);
    }

    EXPECT_TRUE(At("Yard/Beds/Low").ActiveSelf());
    EXPECT_FALSE(At("Yard/Beds/High").ActiveSelf());
    EXPECT_FALSE(At("Yard/Beds/Shaded").ActiveSelf());
}

TEST_F(WorldYardTest, ATraysLoadGoesBackToThePoolAndTheRestIsDestroyedWhenItGoes) {
    // The crate comes from the pool with the tray as its parent, while the label belongs to the
    // tray itself. That difference decides what happens when the tray is switched off.
    const Ref<SceneObject> crate =
        Pools::ObjectPool::GetAt(&Templates::Load("Props/Crate"), At("Yard/Tray"), At("Yard/Tray").Position(), {});
    ASSERT_TRUE(crate);
    const Ref<SceneObject> label = &At("Yard/Tray/Label");
    At("Yard/Tray").SetActive(false);
    RunFrames();
    // A reference turns empty when its object is destroyed, so the label is gone, while the crate
    // still exists, inactive and under the tray.
    EXPECT_FALSE(label);
    ASSERT_TRUE(crate);
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_EQ(crate->Parent().Get(), &At("Yard/Tray"));
}

TEST_F(WorldYardTest, AnOverlayIsStretchedOverTheLevelAndShown) {
    const Vector3 size = Environment::EnvironmentManager::Size();
    // The overlay's scale is a tenth of the level's size in x and z, with the height left at 1.
    EXPECT_THAT(At("Yard/Overlay").LocalScale(), IsNear(Vector3{size.x * 0.1f, 1, size.z * 0.1f}, 1e-4f));
    EXPECT_TRUE(At<MeshRenderer>("Yard/Overlay/Plane").IsEnabled());
}

}
}
