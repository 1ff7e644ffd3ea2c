/*
 * Follows the mood of the music from its value to the loudness of three layers. SetMood and
 * AddToMood change the mood, the music turns it into target volumes on the audio manager, and the
 * mixer's levels move towards those. The tests read both ends: Targets for what is asked for,
 * Levels for what is heard. The last one does this on the region map, where the camera's place
 * decides.
 */
#include "gameflow/audio/AudioManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/cameras/Dolly.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneTest.h"
#include "ui/regionmap/MapCameraController.h"
#include "ui/regionmap/MapLocation.h"
#include "world/environment/EnvironmentMusic.h"

namespace Corvantis::Environment {
namespace {

using Audio::AudioManager;

class EnvironmentMusicTest : public SceneTest {
protected:
    EnvironmentMusic& Music() {
        LoadScene(R"({ "Name": "Music", "Components": [{ "Type": "EnvironmentMusic", "MoodDecayTime": 2 }] })");
        RunFrames();
        return *EnvironmentMusic::Instance();
    }

    // Both this and Levels put the unpolluted layer in x, the polluted in y and the happy in z.
    static Vector3 Targets() {
        const AudioManager& audio = *AudioManager::Instance();
        return {audio.UnpollutedVolume.Value.Target, audio.PollutedVolume.Value.Target, audio.HappyVolume.Value.Target};
    }

    /// Decibels of the unpolluted, polluted and happy layers.
    static Vector3 Levels() {
        const AudioMixer& mixer = *AudioManager::Settings()->Mixer;
        return {*mixer.GetFloat("UnpollutedVolume"), *mixer.GetFloat("PollutedVolume"), *mixer.GetFloat("HappyVolume")};
    }
};

TEST_F(EnvironmentMusicTest, TheMoodStaysWithinItsRangeAndSetsTheTargetsOfTheLayers) {
    EnvironmentMusic& music = Music();
    struct Case {
        float mood;
        Vector3 targets;
    };
    // The mood is held between -1 and 1. Above zero it is the unpolluted volume, and the happy
    // layer comes in from 0.5 upwards: 0.75 gives (0.75 - 0.5) * 2 = 0.5. Below zero its size is
    // the polluted volume.
    for (const Case& c : {Case{3, {1, 0, 1}}, Case{0.75f, {0.75f, 0, 0.5f}}, Case{0.5f, {0.5f, 0, 0}},
                          Case{0, {0, 0, 0}}, Case{-0.4f, {0, 0.4f, 0}}, Case{-7, {0, 1, 0}}}) {
        music.SetMood(c.mood);
        music.UpdateToMatchMood();
        EXPECT_THAT(Targets(), IsNear(c.targets)) << c.mood;
    }
    music.SetMood(3);
    // The limit applies when the mood is stored: 3 becomes 1, and 1 - 0.5 = 0.5. Limiting on
    // reading would give 1.
    music.AddToMood(-0.5f);
    EXPECT_EQ(music.Mood(), 0.5f);
}

TEST_F(EnvironmentMusicTest, TheMoodFadesOnTheRealClockAndTheLayersFollowIt) {
    EnvironmentMusic& music = Music();
    Time::SetScale(0);
    EXPECT_THAT(Levels(), IsNear(Vector3(AudioMixer::SilentLevel)));

    music.SetMood(-1);
    RunSeconds(2);
    // A critically damped fall over the decay time leaves 3 / e² of it.
    EXPECT_NEAR(music.Mood(), -0.406f, 0.01f);
    const Vector3 polluted = Levels();
    EXPECT_GT(polluted.y, -12);
    EXPECT_EQ(polluted.x, AudioMixer::SilentLevel);
    EXPECT_EQ(polluted.z, AudioMixer::SilentLevel);

    music.SetMood(1);
    RunSeconds(1.5f);
    const Vector3 happy = Levels();
    EXPECT_GT(happy.x, -6);
    EXPECT_GT(happy.z, -12);
    EXPECT_LT(happy.y, polluted.y - 10);

    RunSeconds(10);
    EXPECT_NEAR(music.Mood(), 0, 0.01f);
    EXPECT_THAT(Levels(), IsNear(Vector3(AudioMixer::SilentLevel), 25));

    music.SetMood(-1);
    RunSeconds(0.5f);
    // The mood is destroyed while the polluted layer is still up, and the layers have to fall
    // silent without it.
    Destroy(music.Host());
    RunSeconds(6);
    EXPECT_THAT(Levels(), IsNear(Vector3(AudioMixer::SilentLevel)));
}

TEST_F(EnvironmentMusicTest, OnTheMapAMachineHumsUnderTheTuneWhileALockedLevelIsInView) {
    Service<SceneLoader>().LoadNow("RegionMapIslands");
    RunSeconds(3);
    EXPECT_THAT(Targets(), IsNear(Vector3(0)));

    // Moves the camera along its track until "Level2" is the closest marker.
    Maps::MapCameraController::Instance()->Cart->SetPosition(17);
    RunSeconds(3);
    Ref<Maps::MapLocation> closest;
    float distance = 0;
    ASSERT_TRUE(Maps::MapCameraController::Instance()->TryGetClosestLocation(closest, distance));
    ASSERT_EQ(closest->Host().Name(), "Level2");
    EXPECT_THAT(Targets(), IsNear(Vector3(0, 0.1f, 0)));
    // A volume of 0.1 is 20 * log10(0.1) = -20 decibels.
    EXPECT_NEAR(Levels().y, -20, 0.5f);
}

}
}
