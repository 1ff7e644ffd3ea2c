#include <set>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SceneTest.h"
#include "world/procedural/Procedural.h"

// The yard of generators, each seen making its part of a patch from the patch's seed.

namespace Corvantis::Procedural {
namespace {

class ProceduralYardTest : public SceneTest {
protected:
    void SetUp() override { LoadScene(R"({ "Name": "Yard", "Template": "Scenes/ProceduralYard" })"); }

    /// How the petal lies and where the pollen is, after the patch is made from this seed.
    static std::string Make(int32_t seed) {
        At<ProceduralGroup>("Yard/Bed/Patch").Degenerate();
        At<ProceduralGroup>("Yard/Bed/Patch").Generate(seed, true);
        const SpriteRenderer& petal = At<SpriteRenderer>("Yard/Bed/Patch/Petal");
        std::string made = fmt::format("{}{}", petal.FlipX ? "x" : "-", petal.FlipY ? "y" : "-");
        for (const Particle& grain : At<ParticleSystem>("Yard/Bed/Patch/Pollen").Particles()) {
            // Within the grid's bounds, which are narrower than the pollen's own.
            EXPECT_LE(std::abs(grain.Position.x), 1.5f);
            EXPECT_LE(std::abs(grain.Position.z), 1.5f);
            EXPECT_THAT(grain.Position.y, testing::AllOf(testing::Ge(0), testing::Le(1)));
            made += fmt::format(" {:.3f},{:.3f}", grain.Position.x, grain.Position.z);
        }
        return made;
    }
};

TEST_F(ProceduralYardTest, ASeedMakesThePatchAgainExactlyAndOtherSeedsVaryIt) {
    std::set<std::string> lies;
    std::set<size_t> counts;
    // Seeds as far apart as those of the cells of a level.
    for (uint32_t step = 1; step <= 24; ++step) {
        const auto seed = static_cast<int32_t>(step * 2654435761u);
        const std::string made = Make(seed);
        EXPECT_EQ(Make(seed), made) << seed;
        lies.insert(made.substr(0, 2));
        counts.insert(At<ParticleSystem>("Yard/Bed/Patch/Pollen").Particles().size());
    }
    EXPECT_THAT(lies, testing::ElementsAre("--", "-y", "x-", "xy"));
    EXPECT_THAT(counts, testing::Each(testing::Le(10u)));
    EXPECT_GT(counts.size(), 1u);
}

}
}
