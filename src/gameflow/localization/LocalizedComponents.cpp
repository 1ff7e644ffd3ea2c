/*
 * Keeps labels, images and switched objects in step with the language. Enabling a component
 * subscribes it to LanguageChanged and refreshes it, so a change that came while it was disabled
 * is caught up with. A refresh is an unforced UpdateLocalization: texts and images compare the
 * language and key with those they last applied and stop when neither differs, while a
 * LanguageSwitch applies its options every time.
 */
#include "gameflow/localization/LocalizedComponents.h"

#include "gameflow/localization/Localizations.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Corvantis::Localization {
namespace {

// The two overloads let LanguageSwitch make the same call for either kind of target.
void Switch(SceneObject& object, bool on) {
    object.SetActive(on);
}

void Switch(Component& component, bool on) {
    component.SetEnabled(on);
}

}

void LocalizedComponent::OnEnable() {
    LocalizationManager::Instance()->LanguageChanged.Add(this, &LocalizedComponent::Refresh);
    Refresh();
}

void LocalizedComponent::OnDisable() {
    // The manager may already be gone during teardown, so its existence is checked before
    // Instance() is asked for.
    if (!LocalizationManager::HasExistingInstance()) return;
    LocalizationManager::Instance()->LanguageChanged.Remove(this, &LocalizedComponent::Refresh);
}

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Field("Key", &LocalizedText::Key)
        .Field("Fallback", &LocalizedText::Fallback)
        .Field("Language", &LocalizedText::Language)
        .Field("Case", &LocalizedText::Case)
        .Field("Text", &LocalizedText::Text)
        .Field("TextPro", &LocalizedText::TextPro)
        .Operation("SetKey", &LocalizedText::SetKey);
}

void LocalizedText::SetKey(std::string value) {
    Key = std::move(value);
    Refresh();
}

void LocalizedText::UpdateLocalization(bool forced) {
    // A fixed Language is looked up by id until it is found and then taken from _language. A
    // change of the current language therefore leaves it equal, and an unforced refresh stops at
    // the test below.
    const Ref<Localization::Language> language = Language.empty() ? LocalizationManager::Instance()->CurrentLanguage()
                                                 : _language      ? _language
                                                                  : LocalizationManager::GetLanguageById(Language);
    if (!forced && !IsLocalizationUpdateNeeded(language)) return;
    _language = language;
    _key = Key;

    if (!Text) Text = GetComponent<PlainLabel>();
    if (!TextPro) TextPro = GetComponent<RichLabel>();
    if (Text || TextPro) UpdateText(LocalizedAndFormatted(Key));
}

bool LocalizedText::IsLocalizationUpdateNeeded(Ref<Localization::Language> language) const {
    // An empty key blocks unforced updates only; a forced one does not ask this method.
    return (language != _language || Key != _key) && !Key.empty();
}

std::string LocalizedText::LocalizedAndFormatted(const std::string& key) {
    // An unset Language must become an empty optional, not an optional around an empty view,
    // because only the former stands for the current language.
    const LanguageChoice language = Language.empty() ? LanguageChoice() : LanguageChoice(Language);
    switch (Case) {
        case CaseFormat::Lowercase: return Localizations::GetLower(key, Fallback, language);
        case CaseFormat::Uppercase: return Localizations::GetUpper(key, Fallback, language);
        default: return Localizations::Get(key, Fallback, language);
    }
}

void LocalizedText::UpdateText(const std::string& value) {
    // A plain label takes precedence, and only it gets the language's font; a rich one gets the
    // text alone.
    if (Text) {
        Text->SetText(value);
        // Kept from before the first replacement. If the label starts with font A and one language
        // puts B there, a later language that has nothing for B falls back to A instead of staying
        // with B.
        if (!_fontFallback) _fontFallback = Text->Font;
        Text->Font = Localizations::Font(Text->Font, _fontFallback);
    } else if (TextPro) {
        TextPro->SetText(value);
    }
}

void LocalizedImage::Describe(TypeBuilder<LocalizedImage>& type) {
    type.Field("Key", &LocalizedImage::Key)
        .Field("Fallback", &LocalizedImage::Fallback)
        .Field("Image", &LocalizedImage::Image)
        .Operation("SetKey", &LocalizedImage::SetKey);
}

void LocalizedImage::SetKey(std::string value) {
    Key = std::move(value);
    Refresh();
}

void LocalizedImage::UpdateLocalization(bool forced) {
    const Ref<Language> language = LocalizationManager::Instance()->CurrentLanguage();
    if (!forced && !IsLocalizationUpdateNeeded(language)) return;
    _language = language;
    _key = Key;

    if (!Image) Image = GetComponent<Corvantis::Image>();
    if (Image) UpdateImage(Localized(Key));
}

bool LocalizedImage::IsLocalizationUpdateNeeded(Ref<Language> language) const {
    // Unlike the text's test, this one lets an empty key through.
    return language != _language || Key != _key;
}

Ref<Sprite> LocalizedImage::Localized(const std::string& key) {
    // Image is dereferenced when there is no Fallback, so this may be called only once Image is
    // set, as UpdateLocalization ensures.
    return Localizations::Sprite(key, Fallback ? Fallback : Image->Sprite);
}

void LocalizedImage::UpdateImage(Ref<Sprite> value) {
    Image->Sprite = value;
}

template <class Target, bool ActiveByDefault>
void LanguageSwitch<Target, ActiveByDefault>::LanguageOption::Describe(TypeBuilder<LanguageOption>& type) {
    type.Field("LanguageId", &LanguageOption::LanguageId)
        .Field(std::is_same_v<Target, Component> ? "Behaviour" : "Object", &LanguageOption::Switched)
        .Field("Active", &LanguageOption::Active);
}

template <class Target, bool ActiveByDefault>
void LanguageSwitch<Target, ActiveByDefault>::Describe(TypeBuilder<LanguageSwitch>& type) {
    type.Field("Options", &LanguageSwitch::Options).Field("Default", &LanguageSwitch::Default);
}

template <class Target, bool ActiveByDefault>
void LanguageSwitch<Target, ActiveByDefault>::UpdateLocalization(bool) {
    // Goes by the id in the settings rather than by CurrentLanguage(), so an option can match a
    // language that is not active.
    const std::string languageId = LocalizationManager::CurrentLanguageId();
    bool anyMatched = false;
    for (const LanguageOption& option : Options) {
        // An option without a target is passed over before the comparison, so it cannot keep
        // Default off.
        if (!option.Switched) continue;
        const bool matches = option.LanguageId == languageId;
        // Active plays no part here. If the option for "en" has Active false and "en" is chosen,
        // its target goes off and so does Default; with another language that no option names, the
        // target is off and Default on.
        anyMatched |= matches;
        // Options are applied in order, so when two share a target the last one decides.
        Switch(*option.Switched, matches && option.Active);
    }
    if (Default) Switch(*Default, !anyMatched);
}

// The member definitions are in this source file, so each combination used elsewhere has to be
// instantiated here or it will not link.
template class LanguageSwitch<SceneObject, false>;
template class LanguageSwitch<SceneObject, true>;
template class LanguageSwitch<Component, true>;

}
