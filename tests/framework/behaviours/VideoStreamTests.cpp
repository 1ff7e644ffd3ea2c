/*
 * Plays a short test clip through a VideoStream and checks the picture, the sound and the playing
 * state at chosen moments. The fixture puts the stream, its image and its audio source on one
 * object, and the tests share that scene through static accessors. Requests are made with Play,
 * time is advanced, and the corner pixels tell which part of the clip is showing.
 */
#include "framework/behaviours/VideoStream.h"

#include "platform/audio/Speakers.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "support/SceneTest.h"

namespace Corvantis::Video {
namespace {

class VideoStreamTest : public SceneTest {
protected:
    VideoStreamTest() {
        LoadScene(
            R"({"Name": "Screen", "Components": [{"Type": "RectTransform"}, {"Type": "RawImage"}, {"Type": "AudioSource"},
            {"Type": "VideoStream", "Image": ".", "Filename": "TwoSlides.ogv"}]})");
    }

    static VideoStream& Stream() { return At<VideoStream>("Screen"); }
    static RawImage& Picture() { return At<RawImage>("Screen"); }

    // Row 0 is the bottom of the picture, so the far corner (49, 35) stands for the top. The
    // tolerance allows for colours that lossy video does not keep exactly.
    static void ExpectPicture(Color top, Color bottom) {
        const PixelBuffer& pixels = Picture().Texture->Pixels;
        ASSERT_EQ(pixels.Size(), Vector2Int(50, 36));
        EXPECT_THAT(pixels.At(49, 35).ToColor().ToVector(), IsNear(top.ToVector(), 0.08f));
        EXPECT_THAT(pixels.At(0, 0).ToColor().ToVector(), IsNear(bottom.ToVector(), 0.08f));
    }
};

TEST_F(VideoStreamTest, PlaysPictureAndSoundOnceForEachRequest) {
    Service<Speakers>().OpenLoopback();
    EXPECT_EQ(Picture().Color, Color::Clear);
    // The second round shows that a finished clip starts again from its first picture.
    for (int showing = 0; showing < 2; ++showing) {
        Stream().Play();
        RunSeconds(0.3f);
        EXPECT_EQ(Picture().Color, Color::White);
        ExpectPicture(Color::Red, Color::Blue);
        std::vector<float> sound(4800);
        Service<Speakers>().Render(sound);
        EXPECT_GT(std::ranges::max(sound), 0.05f);

        // A request during playback must not start over: at the last check only 0.9 s would then
        // have played, and the clip is still running at that age.
        Stream().Play();
        RunSeconds(0.6f);
        EXPECT_TRUE(Stream().IsPlaying());
        ExpectPicture(Color::Green, Color::Green);

        RunSeconds(0.3f);
        EXPECT_FALSE(Stream().IsPlaying());
        EXPECT_FALSE(At<AudioSource>("Screen").IsPlaying());
        EXPECT_EQ(Picture().Color, Color::White);
        ExpectPicture(Color::Green, Color::Green);
    }
}

TEST_F(VideoStreamTest, HidingItPausesItUntilTheNextRequest) {
    Stream().Play();
    RunSeconds(0.7f);
    At("Screen").SetActive(false);
    At("Screen").SetActive(true);
    RunSeconds(1);
    EXPECT_FALSE(Stream().IsPlaying());

    // Playback goes on from 0.7 s, so the clip ends within the next 0.4 s; from the start it would
    // still be running.
    Stream().Play();
    RunSeconds(0.1f);
    ExpectPicture(Color::Green, Color::Green);
    RunSeconds(0.3f);
    EXPECT_FALSE(Stream().IsPlaying());
}

TEST_F(VideoStreamTest, AMissingOrDamagedFileIsNamedAndLeavesItIdle) {
    const std::string whole = Service<ContentFiles>().Read("Videos/TwoSlides.ogv");
    // Dropping the last 9 bytes damages the file, while the next one is readable but has sound and
    // no picture.
    AddFile("Videos/Cut.ogv", whole.substr(0, whole.size() - 9));
    AddFile("Videos/OnlySound.ogv", Service<ContentFiles>().Read("Tests/Sounds/Tone.ogg"));
    // The last name climbs out of the video folder to a file that is no video. Each case must
    // report one problem that contains the name.
    for (const char* name : {"Missing.ogv", "Cut.ogv", "OnlySound.ogv", "../../assets/Audio/Mixer.json"}) {
        Stream().Filename = name;
        Stream().Play();
        RunFrames(2);
        EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr(name)));
        EXPECT_FALSE(Stream().IsPlaying());
        EXPECT_EQ(Picture().Color, Color::Clear);
    }
}

}
}
