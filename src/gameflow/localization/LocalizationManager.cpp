/*
 * Answers requests for texts, sprites and fonts from the current language, then from the default
 * one, and at last with the caller's fallback. The current language is settled at the first
 * request and then kept until SetCurrentLanguage replaces it or OnDisable drops it. While enabled,
 * the manager listens for changes of the language in the settings.
 */
#include "gameflow/localization/LocalizationManager.h"

#include "framework/extensions/CommandLine.h"
#include "gameflow/settings/SettingsManager.h"

namespace Corvantis::Localization {

using Settings::SettingsManager;

void LocalizationManager::OnEnable() {
    Log::Info("LocalizationManager.OnEnable(): Initializing localization system.");
    Settings::SettingsData& settings = SettingsManager::Instance()->Data();
    if (const std::string forced = Arguments::CommandLine::GetParameter(LanguageParameter); !forced.empty()) {
        Log::Info("Forcing current language to: {0}", forced);
        settings.SetLanguageId(forced);
    }
    // Added only after a forced language is set, so that forcing one does not already call
    // FollowSetting.
    settings.LanguageChanged.Add(this, &LocalizationManager::FollowSetting);
}

void LocalizationManager::OnDisable() {
    _currentLanguage = nullptr;
    // The settings may be gone before this object is, and then there is nothing to unsubscribe
    // from.
    if (SettingsManager::HasInstance()) SettingsManager::Instance()->Data().LanguageChanged.Remove(this);
}

Ref<Language> LocalizationManager::GetLanguageById(std::string_view id) {
    return LocalizationSettings::Instance()->GetLanguageById(id);
}

std::string LocalizationManager::CurrentLanguageId() {
    return SettingsManager::Instance()->Data().LanguageId();
}

Ref<Language> LocalizationManager::CurrentLanguage() {
    if (!_currentLanguage) _currentLanguage = GetCurrentLanguageById();
    // Needed when the lookup by id finds nothing. If there is no default either, nothing is kept
    // and the next call tries again.
    if (!_currentLanguage) _currentLanguage = DefaultLanguage();
    return _currentLanguage;
}

void LocalizationManager::SetCurrentLanguage(Ref<Language> language) {
    // The new language is in place before the event, so listeners that ask for texts get the new
    // ones. Null is ignored, and setting the same language again raises nothing.
    if (language && std::exchange(_currentLanguage, language) != language) LanguageChanged.Raise();
}

Item LocalizationManager::Item(std::string_view id, std::string_view fallback, LanguageChoice languageId) {
    // A language asked for by id takes the place of the current one, which is then not tried at
    // all.
    for (const Ref<Language> language :
         {languageId ? GetLanguageById(*languageId) : CurrentLanguage(), DefaultLanguage()}) {
        // A term with an empty value also ends the search.
        if (const auto* item = language ? language->Find(id) : nullptr) return *item;
    }
    // Without a fallback the id itself becomes the text: a missing "Play" gives "Play".
    return {std::string(id), std::string(fallback.empty() ? id : fallback)};
}

std::string LocalizationManager::Get(std::string_view id, std::string_view fallback, LanguageChoice languageId) {
    return Item(id, fallback, languageId).Value;
}

bool LocalizationManager::Has(std::string_view id, LanguageChoice languageId) {
    // Unlike Get, this leaves out the default language, so it can be false for an id that Get
    // still finds a text for.
    const Ref<Language> language = languageId ? GetLanguageById(*languageId) : CurrentLanguage();
    return language && language->Has(id);
}

bool LocalizationManager::HasSprite(std::string_view id) {
    // Only the current language counts here, while GetSprite also looks in the default one.
    return CurrentLanguage() && CurrentLanguage()->FindSprite(id);
}

Ref<Sprite> LocalizationManager::GetSprite(std::string_view id, Ref<Sprite> fallback) {
    for (const Ref<Language> language : {CurrentLanguage(), DefaultLanguage()}) {
        // The first entry found decides, even if its sprite is unset.
        if (const auto* entry = language ? language->FindSprite(id) : nullptr) return entry->Value;
    }
    return fallback;
}

Ref<Font> LocalizationManager::GetFont(Ref<Font> font, Ref<Font> fallback) {
    for (const Ref<Language> language : {CurrentLanguage(), DefaultLanguage()}) {
        if (const auto* entry = language ? language->FindFontSubstitution(font) : nullptr) return entry->To;
    }
    // With neither a substitution nor a fallback the font comes back unchanged.
    return fallback ? fallback : font;
}

std::string LocalizationManager::GetControllerKey(std::string_view action, ControllerType type) const {
    // Keyboard and mouse share one set of keys.
    const bool isDesk = type == ControllerType::Keyboard || type == ControllerType::Mouse;
    const char* prefix = isDesk                             ? "ControllerKeyboard"
                         : type == ControllerType::Joystick ? "ControllerJoystick"
                                                            : "ControllerElement";
    // "Jump" on a joystick becomes "ControllerJoystickJump", provided that the pattern removes
    // nothing from it.
    return prefix + _controllerElementInvalidChars.Replace(action, "");
}

std::string LocalizationManager::GetControllerAction(std::string_view action, ControllerType type) {
    // Tries the key for this kind of controller first, then the action as a term of its own, and
    // ends with the action's bare name.
    return Get(GetControllerKey(action, type), Get(action, action));
}

}
