#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class AudioClip;
class AudioSource;
}

namespace Corvantis::Effects {

/// Plays one of several clips on the audio source beside it.
class RandomClip : public Component {
public:
    struct LocalizedClips {
        std::string LanguageId;
        std::vector<Ref<AudioClip>> Clips;

        static void Describe(TypeBuilder<LocalizedClips>& type);
    };

    static constexpr int32_t RandomAttempts = 5;  ///< The last pick stands, even if it is a repeat.

    std::vector<Ref<AudioClip>> Clips;  ///< For the languages without a list of their own.
    bool PlayOnEnable = true;
    float Probability = 1;
    bool OneShot = true;
    bool Periodic = false;
    Vector2 PeriodicInterval{5, 5};  ///< A range of seconds of game time.
    Vector2 Delay;                   ///< A range of seconds. A delayed clip is never a one-shot.
    std::string GroupId;             ///< Those of one group avoid each other's last clip. Empty: the object's name.
    bool AvoidRepeats = false;
    std::vector<LocalizedClips> Localized;
    BindableEvent<> OnPlay;

    static void Describe(TypeBuilder<RandomClip>& type);

    /// Fixed on first use.
    const std::string& RepeatId();

    void Play();
    void Play(Ref<AudioClip> clip);
    void PlayWithDelay(float delay) { CallLater("Play", delay); }

protected:
    virtual Ref<AudioClip> GetRandomClip();
    virtual bool IsClipAcceptable(Ref<AudioClip> clip);

private:
    void Awake() override;
    void OnEnable() override;
    Routine PlayPeriodically();
    const std::vector<Ref<AudioClip>>& ClipsOfLanguage() const;

    std::optional<std::string> _repeatId;
    Ref<AudioSource> _audio;
    RoutineHandle _periodic;
};

}
