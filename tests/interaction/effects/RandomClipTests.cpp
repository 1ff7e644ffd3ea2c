/*
 * Plays random clips many times and checks the counts against chance. Noise builds an object with
 * a source, a random pitch and a random clip; Play makes a choice and Played reads it back from
 * the source. The expected counts belong to the number of plays in each loop, so the two have to
 * change together.
 */
#include "interaction/effects/RandomClip.h"
#include "interaction/effects/Variation.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneTest.h"

namespace Corvantis::Effects {
namespace {

class RandomClipTest : public SceneTest {
protected:
    /// Sources that play the clip they are given, so that it can be read back.
    static std::string Noise(std::string_view name, std::string_view settings) {
        return fmt::format(R"({{ "Name": "{}", "Components": [
            {{ "Type": "AudioSource", "PlayOnEnable": false }}, {{ "Type": "RandomPitch" }},
            {{ "Type": "RandomClip", "PlayOnEnable": false, "OneShot": false,
               "Clips": ["Sounds/Machines/Hit", "Sounds/World/BarrelBump"], {} }} ] }})",
                           name, settings);
    }
    static Ref<AudioClip> Played(std::string_view name) { return At<AudioSource>(name).Clip; }
};

TEST_F(RandomClipTest, ASoundGroupSeldomRepeatsItsLastClipAcrossItsObjects) {
    struct Row {
        std::string Settings;
        int MostRepeats;
        int LeastRepeats;
    };
    // Two clips repeat half the time by chance, and one time in 32 when a repeat takes five picks in a row.
    for (const Row& row : {Row{R"("AvoidRepeats": true, "GroupId": "Knock")", 20, 0},
                           Row{R"("AvoidRepeats": false, "GroupId": "Knock")", 400, 200}}) {
        SCOPED_TRACE(row.Settings);
        LoadScene(Noise("A", row.Settings) + "," + Noise("B", row.Settings));
        Ref<AudioClip> last;
        int repeats = 0;
        for (int play = 0; play < 600; ++play) {
            // The two objects take turns, so each play is compared with one by the other object,
            // and only a memory shared through the group can keep the repeats down.
            const char* name = play % 2 ? "B" : "A";
            At<RandomClip>(name).Play();
            repeats += Played(name) == last;
            last = Played(name);
        }
        EXPECT_LE(repeats, row.MostRepeats);
        EXPECT_GE(repeats, row.LeastRepeats);
    }
}

TEST_F(RandomClipTest, ARequestPlaysWithItsProbabilityAndEachEnablingRetunesThePitch) {
    LoadScene(Noise("Knock", R"("Probability": 0.5)"));
    auto& clip = At<RandomClip>("Knock");
    int plays = 0;
    clip.OnPlay.Add(this, [&] { ++plays; });
    for (int request = 0; request < 1000; ++request) clip.Play();
    // The standard deviation of 1000 even chances is about 16, so 60 either way is nearly four
    // times that.
    EXPECT_NEAR(plays, 500, 60);

    std::set<float> pitches;
    for (int use = 0; use < 10; ++use) {
        // The scene gives no pitch range, so the limits below are the component's defaults. More
        // than five different values in ten show that switching on draws afresh.
        At("Knock").SetActive(false);
        At("Knock").SetActive(true);
        const float pitch = At<AudioSource>("Knock").Pitch;
        EXPECT_GE(pitch, 0.95f);
        EXPECT_LE(pitch, 1);
        pitches.insert(pitch);
    }
    EXPECT_GT(pitches.size(), 5u);
}

}
}
