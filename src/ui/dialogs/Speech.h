#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Text.h"

namespace Corvantis {
class Label;
}

namespace Corvantis::Ui {

/// Rewrites what is spoken, for instance to colour a word wherever it occurs.
struct VoiceTextReplacement {
    std::string Pattern;  ///< A regular expression, in any letter case.
    std::string Replacement;

    static void Describe(TypeBuilder<VoiceTextReplacement>& type);

    Corvantis::Regex Regex() const { return Corvantis::Regex(Pattern, Corvantis::Regex::Case::Ignore); }
};

/// The part of a character dialog or a speech bubble that types a message out while a voice plays, in game time.
class Speech {
public:
    Ref<Corvantis::AudioSource> AudioSource;
    Ref<Corvantis::AudioSource> AudioLoop;  ///< Stopped when the voice has finished.
    float MessageInitialDelay = 0.5f;
    float MessageAnimationInterval = 0.05f;  ///< For each character.
    float MessagePerLineDelay = 2;
    float MessageFinalDelay = 0.5f;
    bool WaitForAudioToComplete = true;
    float AudioCompleteDelay = 0.5f;
    Ref<SceneObject> AudioStartEffect;
    Ref<SceneObject> AudioEndEffect;
    std::vector<VoiceTextReplacement> Replacements;

protected:
    ~Speech() = default;

    template <class T>
    static void DescribeSpeech(TypeBuilder<T>& type) {
        type.Field("AudioSource", &Speech::AudioSource)
            .Field("AudioLoop", &Speech::AudioLoop)
            .Field("MessageInitialDelay", &Speech::MessageInitialDelay)
            .Field("MessageAnimationInterval", &Speech::MessageAnimationInterval)
            .Field("MessagePerLineDelay", &Speech::MessagePerLineDelay)
            .Field("MessageFinalDelay", &Speech::MessageFinalDelay)
            .Field("WaitForAudioToComplete", &Speech::WaitForAudioToComplete)
            .Field("AudioCompleteDelay", &Speech::AudioCompleteDelay)
            .Field("AudioStartEffect", &Speech::AudioStartEffect)
            .Field("AudioEndEffect", &Speech::AudioEndEffect)
            .Field("Replacements", &Speech::Replacements);
    }

    /// Spawns the start effect, and gives the message's lines, of which there is at least one, in upper case.
    std::vector<std::string> BeginSpeech(SceneObject& speaker, std::string_view message) const;
    /// Everything from the first letter to the end of the final delay. Await it from a routine of the speaker.
    Routine Speak(Ref<SceneObject> speaker, Ref<Label> label, std::vector<std::string> lines, Ref<AudioClip> voice);
    virtual void BeginLine(Label& label, const std::string& line);
    /// The text as it takes up its room without showing.
    static std::string Invisible(std::string_view text);

private:
    Routine RevealLine(Ref<Label> label, std::string line);
};

}
