/*
 * Picks a random clip and plays it on the audio source beside it, when enabled, at random
 * intervals or on call. Play() decides whether to sound at all, GetRandomClip draws from the list
 * for the current language, and Play(clip) plays the result and records it as the last one. That
 * record is shared by repeat id, so components with the same group or object name avoid each
 * other's last clip too.
 */
#include "interaction/effects/RandomClip.h"

#include "framework/pools/ObjectPool.h"
#include "gameflow/localization/LocalizationManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace Corvantis::Effects {

namespace {

struct LastClips {
    std::unordered_map<std::string, Ref<AudioClip>> ByRepeatId;
};

}

void RandomClip::LocalizedClips::Describe(TypeBuilder<LocalizedClips>& type) {
    type.Field("LanguageId", &LocalizedClips::LanguageId).Field("Clips", &LocalizedClips::Clips);
}

void RandomClip::Describe(TypeBuilder<RandomClip>& type) {
    type.Field("Clips", &RandomClip::Clips)
        .Field("PlayOnEnable", &RandomClip::PlayOnEnable)
        .Field("Probability", &RandomClip::Probability)
        .Field("OneShot", &RandomClip::OneShot)
        .Field("Periodic", &RandomClip::Periodic)
        .Field("PeriodicInterval", &RandomClip::PeriodicInterval)
        .Field("Delay", &RandomClip::Delay)
        .Field("GroupId", &RandomClip::GroupId)
        .Field("AvoidRepeats", &RandomClip::AvoidRepeats)
        .Field("Localized", &RandomClip::Localized)
        .Field("OnPlay", &RandomClip::OnPlay)
        .Operation("Play", [](RandomClip& self) { self.Play(); })
        .Operation("PlayWithDelay", &RandomClip::PlayWithDelay);
}

// Fixed at first use: a later change of GroupId or of the object's name has no effect.
const std::string& RandomClip::RepeatId() {
    if (!_repeatId) _repeatId = GroupId.empty() ? Host().Name() : GroupId;
    return *_repeatId;
}

void RandomClip::Play() {
    // Copies that the pool makes ahead of time may be enabled, and should not be heard.
    if (Pools::ObjectPool::Preinstantiating()) return;
    // A draw above Probability stays silent. Play(clip) skips this test, so a clip given directly
    // is not left to chance.
    if (Random::Value() > Probability || !_audio || !_audio->IsEnabled()) return;
    if (const Ref<AudioClip> clip = GetRandomClip()) Play(clip);
}

void RandomClip::Play(Ref<AudioClip> clip) {
    if (!_audio) return;
    // A one-shot with a delay takes the other branch, which can wait: Delay (0.5, 2) starts the
    // clip after a random time in that range.
    if (OneShot && Delay.y <= 0) {
        _audio->PlayOneShot(clip);
    } else {
        _audio->Clip = clip;
        _audio->PlayDelayed(Delay.y > 0 ? Random::Range(Delay) : 0);
    }
    if (!RepeatId().empty()) Service<LastClips>().ByRepeatId[RepeatId()] = clip;
    OnPlay.Raise();
}

Ref<AudioClip> RandomClip::GetRandomClip() {
    const std::vector<Ref<AudioClip>>& clips = ClipsOfLanguage();
    // A single clip is returned even if it was the last one played; an empty list gives null, and
    // Play() then does nothing.
    if (clips.size() < 2) return clips.empty() ? nullptr : clips.front();
    for (int32_t attempt = 1;; ++attempt) {
        const Ref<AudioClip> clip = clips[Random::Range(0, static_cast<int32_t>(clips.size()))];
        // The last attempt is taken even if it repeats, so the loop ends also when all entries are
        // the same clip.
        if (attempt == RandomAttempts || IsClipAcceptable(clip)) return clip;
    }
}

bool RandomClip::IsClipAcceptable(Ref<AudioClip> clip) {
    // An id not seen before gets an empty entry here, which differs from any real clip.
    return !AvoidRepeats || RepeatId().empty() || Service<LastClips>().ByRepeatId[RepeatId()] != clip;
}

void RandomClip::Awake() {
    _audio = GetComponent<AudioSource>();
}

void RandomClip::OnEnable() {
    if (PlayOnEnable) Play();
    // The handle keeps a single loop going if this is called while one still runs.
    if (Periodic && !_periodic.IsRunning()) _periodic = StartRoutine(PlayPeriodically());
}

Routine RandomClip::PlayPeriodically() {
    while (true) {
        // Waits before playing, so the first periodic clip comes one interval after the start.
        // Each round draws a new interval and may still be silent through Probability.
        co_await Seconds(Random::Range(PeriodicInterval));
        Play();
    }
}

const std::vector<Ref<AudioClip>>& RandomClip::ClipsOfLanguage() const {
    if (Localized.empty()) return Clips;
    const std::string language = Localization::LocalizationManager::CurrentLanguageId();
    const auto found = std::ranges::find(Localized, language, &LocalizedClips::LanguageId);
    // A language without an entry falls back to Clips, but an entry with no clips is used as it is
    // and plays nothing.
    return found == Localized.end() ? Clips : found->Clips;
}

}
