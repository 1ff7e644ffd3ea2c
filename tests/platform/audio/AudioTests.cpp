/*
 * Checks playback by rendering the sound into memory and measuring it, and checks the game's own
 * sound files for level and clean loops. Record advances the game and the speakers together, frame
 * by frame, and Listen turns such a recording into decibels for each ear. Most comparisons are
 * relative: a test takes a level first, changes one thing and expects a known difference, where
 * halving the amplitude or doubling it is about 6 dB. Since listening itself takes 0.2 s of play,
 * the length of a clip matters to the order of steps.
 */
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Speakers.h"
#include "platform/audio/internal/VorbisReader.h"
#include "support/SceneTest.h"

namespace Corvantis {
namespace {

using testing::HasSubstr;

class AudioTest : public SceneTest {
protected:
    static constexpr const char* Tone = "Tests/Sounds/Tone";
    static constexpr const char* LongTone = "Tests/Sounds/LongTone";

    static AudioSource& Play(std::string_view clip, bool loop = false, const std::string& group = "Effects") {
        // The fields are filled in by the callback, and the source then starts by itself: several
        // tests hear it without calling its Play.
        return Make<AudioSource>([&](AudioSource& source) {
            source.Clip = Assets::Load<AudioClip>(clip);
            source.Loop = loop;
            source.Group = group;
        });
    }

    static AudioMixer& Mixer() { return *Assets::Load<AudioMixer>(AudioMixer::MainName); }

    /// Left and right in turn.
    std::vector<float> Record(float seconds) {
        Service<Speakers>().OpenLoopback();
        // Each game frame is followed by exactly its own length of sound, so the two clocks keep
        // step. The factor 2 is for the two ears. A time of 0.6 s at 0.05 s a frame gives 12
        // rounds.
        const auto perFrame = static_cast<size_t>(2 * std::lround(FrameTime * Speakers::LoopbackRate));
        std::vector<float> samples(perFrame * std::lround(seconds / FrameTime));
        for (size_t done = 0; done < samples.size(); done += perFrame) {
            RunFrames();
            Service<Speakers>().Render(std::span(samples).subspan(done, perFrame));
        }
        return samples;
    }

    /// The decibels in each ear, once a change has settled.
    Vector2 Listen() {
        Record(0.1f);
        const std::vector<float> samples = Record(0.1f);
        // Starting just above zero keeps the logarithm finite: complete silence reads as -120 dB.
        // Even samples belong to the left ear and odd ones to the right, so each ear has half the
        // samples to average over.
        Vector2 power(1e-12f);
        for (size_t i = 0; i < samples.size(); ++i) power[i % 2] += samples[i] * samples[i] / (samples.size() / 2);
        return {10 * std::log10(power.x), 10 * std::log10(power.y)};
    }
};

TEST_F(AudioTest, ClipsTakeTheirTimeInSilenceAndOnTheRealClock) {
    // With the game's time stopped, only the real clock can carry the clips to their ends.
    Time::SetScale(0);
    const auto secondsPlayed = [&](AudioSource& source) {
        const float start = Time::RealNow();
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }, 20));
        return Time::RealNow() - start;
    };
    AudioSource& source = Play(Tone);
    EXPECT_NEAR(secondsPlayed(source), 1, 0.04f);

    source.Pitch = 2;
    source.PlayDelayed(0.25f);
    // The tone lasts 1 s, so at double pitch it takes 0.5 s. The delay of 0.25 s is not shortened,
    // and counts as playing.
    EXPECT_NEAR(secondsPlayed(source), 0.75f, 0.06f);

    source.Loop = true;
    // Loop is still on here. If the one-shot obeyed it, the wait would run into its limit of 20 s.
    source.PlayOneShot(Assets::Load<AudioClip>(LongTone));
    EXPECT_NEAR(secondsPlayed(source), 5.5f, 0.04f) << "a one-shot does not loop";

    source.Play();
    RunSeconds(3);
    EXPECT_TRUE(source.IsPlaying());
    source.Host().SetActive(false);
    // A source whose object is switched off must ignore Play.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheOutputFollowsTheGroupsAboveTheSourceOnly) {
    AudioSource& source = Play(Tone, true);
    const float full = Listen().x;
    ASSERT_GT(full, -30);

    EXPECT_TRUE(Mixer().SetFloat("SoundVolume", -6));
    EXPECT_TRUE(Mixer().SetFloat("MusicVolume", -20));
    EXPECT_FALSE(Mixer().SetFloat("Nonsense", -20));
    EXPECT_NEAR(Listen().x, full - 6, 0.3f);

    AudioListener::SetVolume(0.5f);
    source.FadeTo(0.5f, 0.05f);
    // Three halvings add up: -6 dB from the group, -6 from the listener and -6 from the fade. The
    // fade takes 0.05 s, which is over before Listen starts to measure.
    EXPECT_NEAR(Listen().x, full - 18, 0.3f);

    Mixer().SetFloat("MasterVolume", AudioMixer::SilentLevel);
    EXPECT_LT(Listen().x, -90);
    Mixer().SetFloat("MasterVolume", 0);
    // Coming back from silence must leave the other settings as they were.
    EXPECT_NEAR(Listen().x, full - 18, 0.3f);
}

TEST_F(AudioTest, PlayingAgainReplacesTheClipWhileOneShotsAddUp) {
    AudioSource& source = Play(Tone);
    const float single = Listen().x;
    source.Play();
    EXPECT_NEAR(Listen().x, single, 0.3f);
    source.Play();
    // Both start in the same frame and so in phase, which doubles the amplitude. Destroying the
    // object afterwards must silence the one-shot as well.
    source.PlayOneShot(source.Clip);
    EXPECT_NEAR(Listen().x, single + 6, 0.3f);
    Destroy(source.Host());
    EXPECT_LT(Listen().x, -90);
}

TEST_F(AudioTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    SceneObject& ears = Make<AudioListener>().Host();
    AudioSource& source = Play(Tone, true);
    source.SpatialBlend = 1;
    source.Host().SetPosition({8, 0, 0});
    const Vector2 near = Listen();
    EXPECT_GT(near.y, near.x + 3);

    ears.SetRotation(FromEuler(0, 180, 0));
    // Half a turn swaps the ears, so the left one is now the nearer. That is why the distances
    // below compare x with the earlier y.
    EXPECT_THAT(Listen(), IsNear(Vector2(near.y, near.x), 0.5f));

    source.Host().SetPosition({25, 0, 0});
    EXPECT_LT(Listen().x, near.y - 10);
    source.Host().SetPosition({36, 0, 0});
    EXPECT_LT(Listen().x, -90);
}

TEST_F(AudioTest, ASnapshotTakesOverFromWhereTheMixIsEvenWhileTheGameIsPaused) {
    const size_t effects = Mixer().FindGroup("Effects");
    Mixer().SetUpdateMode(AudioMixer::UpdateMode::RealTime);
    Time::SetScale(0);
    Assets::Load<AudioMixerSnapshot>("Audio/Mixer#Loading")->TransitionTo(1);
    RunSeconds(0.5f);
    // Halfway from a gain of 1 to 0. The next transition sets out from this 0.5 and is halfway to
    // 1 at 0.75; starting from the full Loading mix would give only 0.5.
    EXPECT_NEAR(Mixer().Gain(effects), 0.5f, 0.02f);

    Assets::Load<AudioMixerSnapshot>("Audio/Mixer#Normal")->TransitionTo(1);
    RunSeconds(0.5f);
    EXPECT_NEAR(Mixer().Gain(effects), 0.75f, 0.02f);

    EXPECT_THROW(Assets::Load<AudioMixerSnapshot>("Audio/Mixer#Nonsense"), ContentError);
    // An unknown snapshot throws, while an unknown group is only reported as a problem.
    Play(Tone, false, "Nonsense");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(HasSubstr("no group \"Nonsense\"")));
}

// Two copies of a tone are 6 dB above one only while they are in phase.
TEST_F(AudioTest, StreamedLayersLoopWithoutAGapAndStayInStepThroughMutingAndStalls) {
    ASSERT_TRUE(Assets::Load<AudioClip>(LongTone)->IsStreamed());
    Mixer().SetFloat("HappyVolume", AudioMixer::SilentLevel);
    Play(LongTone, true, "Polluted");
    Play(LongTone, true, "Happy");
    const float one = Listen().x;

    FrameTime = 0.05;
    Record(10.5f);
    // This covers about 10.7 s to 11.3 s after the start, where the loop closes.
    const std::vector<float> seam = Record(0.6f);
    const float peak = std::ranges::max(seam);
    // Silence would pass the next check without proving anything.
    ASSERT_GT(peak, 0.02f);
    // Neighbours in the same ear are two samples apart. A gap or a jump in the tone would show as
    // a step that is large beside the peak.
    for (size_t i = 2; i < seam.size(); ++i) ASSERT_LT(std::abs(seam[i] - seam[i - 2]), peak / 10) << i;

    Mixer().SetFloat("HappyVolume", 0);
    EXPECT_NEAR(Listen().x, one + 6, 0.3f);

    FrameTime = 6;
    // One single frame of 6 s stands for the stall.
    Record(6);
    FrameTime = 0.05;
    EXPECT_NEAR(Listen().x, one + 6, 0.3f);
}

TEST_F(AudioTest, ChannelsComeBackAndACrowdOfSoundsLeavesRoomForMusic) {
    AudioSource& crowd = Play(Tone);
    // The crowd is far too quiet to reach -35 dB, so that level can only come from the music,
    // which must find a channel in spite of it.
    for (int i = 0; i < 100; ++i) crowd.PlayOneShot(crowd.Clip, 1e-5f);
    crowd.Volume = 1e-3f;
    Record(0.1f);
    AudioSource& music = Play(LongTone, false, "Music");
    EXPECT_GT(Listen().x, -35);

    music.Stop();
    // Long enough for the tones of 1 s to end and give back their channels.
    Record(1);
    Play(Tone);
    EXPECT_GT(Listen().x, -30);
}

TEST_F(AudioTest, LookingForASoundCardLeavesTheLogToTheGame) {
    const std::string capture = DataHome + "/stderr.txt";
    // Flushed before each switch of the descriptor, so that buffered text goes where it belongs.
    // The switch is made on the descriptor itself, which also catches libraries that bypass the
    // game's log.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    {
        // The inner block closes the speakers while the capture still runs, so messages on closing
        // are caught too.
        Speakers speakers;
        speakers.Open();
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(file);
    close(saved);

    std::ifstream written(capture);
    for (std::string line; std::getline(written, line);) {
        const auto isOurs = [&](const std::string& logged) { return logged.find(line) != std::string::npos; };
        EXPECT_TRUE(std::ranges::any_of(LogLines, isOurs)) << line;
    }
}

TEST_F(AudioTest, ADamagedFileGivesAnErrorThatNamesIt) {
    const std::string whole = Service<ContentFiles>().Read("Tests/Sounds/LongTone.ogg");
    std::string flipped = whole;
    // One bit, three quarters of the way in. Like the cut at the end, it leaves the header whole,
    // so loading has to notice damage deep in the data.
    flipped[whole.size() * 3 / 4] ^= 0x10;
    for (const std::string& bytes :
         {std::string(), std::string("RIFF"), whole.substr(0, whole.size() - 100), flipped}) {
        AddFile("Broken.ogg", bytes);
        EXPECT_THAT([] { Assets::Load<AudioClip>("Broken"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("Broken.ogg")));
    }
}

TEST_F(AudioTest, NoClipOfTheGameClipsOrClicksWhereItsEndsMeet) {
    std::vector<std::string> paths = Service<ContentFiles>().List("Sounds", ".ogg");
    std::ranges::copy(Service<ContentFiles>().List("Music", ".ogg"), std::back_inserter(paths));
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const std::string bytes = Service<ContentFiles>().Read(path);
        VorbisReader reader(bytes);
        std::vector<int16_t> samples(reader.FrameCount() * reader.Channels());
        ASSERT_EQ(reader.Read(samples), samples.size()) << path;

        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max<int>(high, -low) / 32768.0, testing::AllOf(testing::Gt(0.1), testing::Lt(0.95))) << path;

        // The step across the seam must not stand out among those just before and after it.
        const size_t count = samples.size(), stride = reader.Channels();
        // The index wraps round, so stepTo(count) is the step from the last frame to the first,
        // within one channel.
        const auto stepTo = [&](size_t i) { return std::abs(samples[i % count] - samples[(i - stride) % count]); };
        // The floor of 200 keeps near-silent ends from failing over tiny steps: up to 300 is then
        // accepted.
        int usual = 200;
        for (size_t i = stride; i < 64 * stride; ++i) usual = std::max({usual, stepTo(count + i), stepTo(count - i)});
        for (size_t i = 0; i < stride; ++i) EXPECT_LE(stepTo(count + i), usual * 3 / 2) << path;
    }
}

TEST_F(AudioTest, TheLayersOfTheMusicAreEquallyLong) {
    // Looped side by side, layers of unequal length would slip further apart with every round.
    const float length = Assets::Load<AudioClip>("Music/Unpolluted")->Length();
    EXPECT_EQ(Assets::Load<AudioClip>("Music/Polluted")->Length(), length);
    EXPECT_EQ(Assets::Load<AudioClip>("Music/Happy")->Length(), length);
}

}
}
