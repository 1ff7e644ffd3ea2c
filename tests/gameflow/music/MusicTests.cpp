/*
 * Checks how modifiers move the one shared mood of the music, by repeated changes, on enabling and
 * disabling, and by distance, and then measures the sound of a short run. PlayWith loads the arena
 * with the modifier's object inactive, so a test chooses the moment when it starts to work. It
 * also asserts that the mood begins at 0, as the later values are read against that.
 */
#include "characters/ArenaTest.h"
#include "gameflow/music/MusicModifier.h"
#include "platform/audio/Speakers.h"
#include "world/environment/EnvironmentMusic.h"

namespace Corvantis::Music {
namespace {

using Environment::EnvironmentMusic;

class MusicModifierTest : public ArenaTest {
protected:
    /// In the arena, whose own music is left to these.
    void PlayWith(std::string_view modifier, Vector3 position = {}) {
        // The two modifiers on the arena's Music object are disabled, so that only the one under
        // test moves the mood. Its fields are pasted in after the type, and doubled braces stand
        // for single ones in the format.
        LoadScene(
            Format(R"({{ "Name": "Arena", "Template": "Tests/Arena", "Children": [{{ "Name": "Music", "Components": [
                               {{ "Type": "MusicModifier", "Enabled": false }}, {{ "Type": "MusicModifier", "Enabled": false }}] }}] }},
                             {{ "Name": "Modifier", "Position": [{0}, {1}, {2}], "Active": false,
                               "Components": [{{ "Type": "MusicModifier", {3} }}] }})",
                   position.x, position.y, position.z, modifier));
        AwaitArrival();
        ASSERT_EQ(Music().Mood(), 0);
    }

    static EnvironmentMusic& Music() { return *EnvironmentMusic::Instance(); }
    static MusicModifier& Modifier() { return At<MusicModifier>("Modifier"); }
};

TEST_F(MusicModifierTest, RepeatedChangesCountTheirWarmupIntervalAndDurationOnTheirOwnClock) {
    for (const char* timeline : {"Game", "Realtime"}) {
        PlayWith(
            Format(R"("ApplyOnEnable": false, "ApplyOnUpdate": true, "UpdateTimeline": "{0}", "UpdateInterval": 0.5,
                           "UpdateDuration": 4, "Operation": "Add", "Value": 0.2)",
                   timeline));
        // With the round at scale 0 its clock stands still, so the Game modifier never gets past
        // its warmup. The Realtime one has done nothing at 1.9 s, has added more than once by 2.9
        // s, and has stopped by 5.9 s, when the mood is sinking again.
        Gameplay::GameplayManager::CurrentRound()->TimeScale = 0;
        At("Modifier").SetActive(true);
        RunSeconds(1.9f);
        EXPECT_EQ(Music().Mood(), 0) << timeline;
        RunSeconds(1);
        const bool realtime = std::string_view(timeline) == "Realtime";
        EXPECT_EQ(Music().Mood() > 0.2f, realtime) << timeline;
        RunSeconds(1.5f);
        const float last = Music().Mood();
        RunSeconds(1.5f);
        if (realtime) {
            EXPECT_LT(Music().Mood(), last - 0.05f) << "it stops after its duration";
        }
    }
}

TEST_F(MusicModifierTest, EnablingAndDisablingSetOrAddTheirValues) {
    PlayWith(
        R"("Operation": "Set", "Value": 0.8, "ApplyOnDisable": true, "DisableOperation": "Add", "DisableValue": -0.5)");
    At("Modifier").SetActive(true);
    EXPECT_EQ(Music().Mood(), 0.8f);
    // The disabling adds -0.5 to the 0.8 that was set, which leaves 0.3. Apply then uses the
    // enabling values again, even with the object inactive.
    At("Modifier").SetActive(false);
    EXPECT_NEAR(Music().Mood(), 0.3f, 1e-5f);
    Modifier().Apply();
    EXPECT_EQ(Music().Mood(), 0.8f);
}

TEST_F(MusicModifierTest, AModifierBeyondItsRangeFromTheFocusChangesNothing) {
    const char* falloff =
        R"("Operation": "Set", "Value": -1, "UseRangeFalloff": true, "RangeFalloff": [[0, 1], [1, 0]])";
    PlayWith(falloff, {0, 0, 20});
    At("Modifier").SetActive(true);
    EXPECT_EQ(Music().Mood(), 0);

    // The value is applied on enabling, so the object is turned off, moved and turned on again. At
    // 5 units the change is weakened but not gone, and the mood ends between -1 and -0.3.
    At("Modifier").SetActive(false);
    At("Modifier").SetPosition({0, 0, 5});
    At("Modifier").SetActive(true);
    EXPECT_LT(Music().Mood(), -0.3f);
    EXPECT_GT(Music().Mood(), -1);
}

using MusicTest = ArenaTest;

// What a player hears of a short run: steps and splashes over the level's music, by loopback, while the mood swings
// from end to end.
TEST_F(MusicTest, AShortRunNeitherClipsNorFallsSilentAsTheMoodSwings) {
    Play();
    Service<Speakers>().OpenLoopback();
    const auto perFrame = static_cast<size_t>(2 * std::lround(FrameTime * Speakers::LoopbackRate));
    // Holds a quarter of a second of sound, for example 15 frames of 1/60 s. Each frame fills its
    // own slice, so the whole window is overwritten every time.
    std::vector<float> window(perFrame * std::lround(0.25f / FrameTime));
    const auto listen = [&](float seconds) {
        float peak = 0, quietest = 0;
        for (int i = 0; i < std::lround(seconds / 0.25f); ++i) {
            for (size_t done = 0; done < window.size(); done += perFrame) {
                RunFrames();
                Service<Speakers>().Render(std::span(window).subspan(done, perFrame));
            }
            // The tiny start keeps the logarithm finite: complete silence gives -120 dB, far below
            // the limit of -48.
            float power = 1e-12f;
            for (const float sample : window) power += sample * sample / static_cast<float>(window.size());
            quietest = i == 0 ? 10 * std::log10(power) : std::min(quietest, 10 * std::log10(power));
            peak = std::max(peak, std::ranges::max(window, {}, [](float x) { return std::abs(x); }));
        }
        return std::pair(peak, quietest);
    };

    Devices::SetKey("D", true);
    int turn = 0;
    for (const float mood : {-1.0f, 1.0f, -1.0f, 0.6f, 1.0f}) {
        // Forward and back take turns while D stays down, so the run zigzags.
        Devices::SetKey(++turn % 2 ? "W" : "S", true);
        Devices::SetKey(turn % 2 ? "S" : "W", false);
        EnvironmentMusic::Instance()->SetMood(mood);
        // Two seconds make 8 windows, and the quietest of them counts, so a short gap is not
        // averaged away.
        const auto [peak, quietest] = listen(2);
        EXPECT_LT(peak, 0.9f) << mood;
        EXPECT_GT(quietest, -48) << mood;
    }
}

}
}
