/*
 * Writes changing values onto labels: the frame rate, the game's version and a slider's value. The
 * frame rate is polled in Update() and written only when it differs from the last one. The other
 * two are written when UpdateLocalization() is called, which the slider's own changes also bring
 * about.
 */
#include "ui/effects/Readouts.h"

#include "framework/extensions/ObjectExtensions.h"
#include "framework/timing/Framerate.h"
#include "gameflow/localization/Localizations.h"
#include "gameflow/versioning/Version.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"

namespace Corvantis::Ui {

namespace Localizations = Localization::Localizations;

namespace {

// Texts for 0 to 100 frames a second, indexed by the rate itself, so that showing a cached rate
// needs no formatting.
struct FpsTexts {
    std::array<std::string, UiFPSText::MaxFpsCache + 1> ByRate;

    FpsTexts() {
        for (size_t rate = 0; rate < ByRate.size(); ++rate) {
            ByRate[rate] = Localizations::FormatFallback("StatusFPS", "{0:F0} FPS", {rate});
        }
    }
};

}

void UiFPSText::Describe(TypeBuilder<UiFPSText>& type) {
    type.Field("Text", &UiFPSText::Text)
        .Field("UseTextCache", &UiFPSText::UseTextCache)
        .Field("LowColor", &UiFPSText::LowColor)
        .Field("MedColor", &UiFPSText::MedColor)
        .Field("HighColor", &UiFPSText::HighColor);
}

void UiFPSText::OnEnable() {
    if (!Text) Text = GetComponent<Label>();
}

void UiFPSText::Update() {
    const float rate = Framerate::FramerateManager::Instance()->Framerate();
    // The rate is stored even without a label, so a label set later is first written at the next
    // change.
    if (std::exchange(_shownRate, rate) == rate || !Text) return;
    // With the cache on, 59.6 shows as 60. A rate of 100.6 rounds to 101, which is past the array,
    // and is formatted with its decimal instead.
    if (const int32_t whole = RoundToInt(rate); UseTextCache && whole >= 0 && whole <= MaxFpsCache) {
        Text->SetText(Service<FpsTexts>().ByRate[whole]);
    } else {
        Localizations::FormatTextFallback(Text, "StatusFPS", "{0:F1} FPS", {rate});
    }
    // Judged by the unrounded rate: 49.7 reads as 50 from the cache but takes MedColor, and
    // exactly 15 takes LowColor.
    Text->Color = rate >= 50 ? HighColor : rate > 15 ? MedColor : LowColor;
}

void UiVersionText::UpdateLocalization(bool) {
    // Written at every call, forced or not.
    Localizations::FormatText(GetComponent<Label>(), "StatusVersion", {Versioning::Version::Full()});
}

void LocalizedSliderValue::Describe(TypeBuilder<LocalizedSliderValue>& type) {
    type.Base<LocalizedText>()
        .Field("Slider", &LocalizedSliderValue::Slider)
        .Field("OutputRange", &LocalizedSliderValue::OutputRange);
}

void LocalizedSliderValue::UpdateLocalization(bool forced) {
    if (!Slider) Slider = TransformExtensions::GetComponentNearby<Corvantis::Slider>(Host());
    // _registered turns true only once a slider is found, so a failed search is repeated at the
    // next call, yet the handler is added just once. It forces the update because the key stays
    // the same when only the value moves.
    if (Slider && !std::exchange(_registered, true))
        Slider->ValueChanged.Add(this, [this] { UpdateLocalization(true); });
    LocalizedText::UpdateLocalization(forced);
}

std::string LocalizedSliderValue::LocalizedAndFormatted(const std::string& key) {
    if (!Slider) return LocalizedText::LocalizedAndFormatted(key);
    // With an OutputRange of 0 to 100, a slider a quarter of the way along gives 25.
    return Localizations::Format(key, {Lerp(OutputRange.x, OutputRange.y, Slider->NormalizedValue())});
}

}
