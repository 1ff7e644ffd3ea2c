/*
 * Tints the image and fades it to black, which adds nothing to the picture. The strength in
 * progress is held until the fade completes, and requests are measured against it.
 */
#include "ui/effects/UiScreenFlash.h"

#include "gameflow/settings/SettingsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace Corvantis::Ui {

void UiScreenFlash::Describe(TypeBuilder<UiScreenFlash>& type) {
    type.Property("Strength", &UiScreenFlash::_strength);
}

void UiScreenFlash::Flash(Color color, float duration, float strength, bool interrupt) {
    strength = Clamp01(strength * Settings::SettingsManager::Instance()->Data().ScreenFlashScale());
    // Compared after scaling, and an equal strength passes: with 0.5 showing, 0.4 is dropped,
    // while another 0.5 starts the fade again.
    if (strength <= 0 || strength < _strength) return;
    _strength = strength;

    const Ref<Image> image = GetComponent<Image>();
    image->SetEnabled(true);
    Tweens::Kill(image);
    image->Color = interrupt ? color * strength : Lerp(image->Color, color, strength);
    Tweens::Recolor(*image, Color::Black, duration).SetRealtime().OnComplete(this, [this, image] {
        _strength = 0;
        image->SetEnabled(false);
    });
}

}
