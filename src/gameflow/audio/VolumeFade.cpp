/*
 * Schedules both fades as tweens on the source each time the component is enabled.
 */
#include "gameflow/audio/VolumeFade.h"

#include "platform/audio/AudioSource.h"

namespace Corvantis::Audio {

void VolumeFade::Describe(TypeBuilder<VolumeFade>& type) {
    type.Field("Duration", &VolumeFade::Duration)
        .Field("Volume", &VolumeFade::Volume)
        .Field("FadeInDuration", &VolumeFade::FadeInDuration)
        .Field("FadeOutDuration", &VolumeFade::FadeOutDuration);
}

void VolumeFade::OnEnable() {
    const Ref<AudioSource> source = GetComponent<AudioSource>();
    if (!source) return;
    // Tweens left from an earlier enabling would otherwise compete with the new ones.
    Tweens::Kill(source);
    if (FadeInDuration > 0) {
        source->Volume = 0;
        source->FadeTo(Volume, FadeInDuration);
    }
    // With the defaults, the fade out starts after 10 - 1 = 9 seconds.
    if (FadeOutDuration > 0 && FadeOutDuration < Duration) {
        source->FadeTo(0, FadeOutDuration).SetDelay(Duration - FadeOutDuration);
    }
}

}
