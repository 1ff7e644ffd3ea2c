#pragma once

#include "framework/singleton/Singleton.h"
#include "gameflow/localization/Language.h"
#include "platform/input/InputController.h"

namespace Corvantis::Localization {

/// The language to look in. None: the current one.
using LanguageChoice = std::optional<std::string_view>;
using LanguageChangedHandler = Event<>;

/// Knows the current language, and follows the setting. Other code looks things up through Localizations.
class LocalizationManager : public Singleton::PersistentSingleton<LocalizationManager> {
public:
    /// The launch parameter that the next argument after it chooses the language with.
    static constexpr std::string_view LanguageParameter = "language";

    LanguageChangedHandler LanguageChanged;

    static Ref<Language> GetLanguageById(std::string_view id);
    static Ref<Language> DefaultLanguage() { return GetLanguageById(Language::English); }
    static Ref<Language> SystemLanguage() { return DefaultLanguage(); }
    static std::string SystemLanguageId() { return std::string(Language::English); }
    /// What the settings say, which need not be an active language.
    static std::string CurrentLanguageId();
    static Ref<Language> GetCurrentLanguageById() { return GetLanguageById(CurrentLanguageId()); }

    Ref<Language> CurrentLanguage();
    /// Does nothing for none.
    void SetCurrentLanguage(Ref<Language> language);

    /// The term of that language, else the default language's, else one made of the fallback, else of the key.
    Localization::Item Item(std::string_view id, std::string_view fallback = {}, LanguageChoice languageId = {});
    std::string Get(std::string_view id, std::string_view fallback = {}, LanguageChoice languageId = {});
    /// In that very language.
    bool Has(std::string_view id, LanguageChoice languageId = {});

    bool HasSprite(std::string_view id);
    Ref<Sprite> GetSprite(std::string_view id, Ref<Sprite> fallback);
    /// What the language puts in the place of a font; else the fallback; else the font itself.
    Ref<Font> GetFont(Ref<Font> font, Ref<Font> fallback);

    /// Such as "ControllerJoystickMoveHorizontal".
    std::string GetControllerKey(std::string_view action, ControllerType type) const;
    std::string GetControllerAction(std::string_view action, ControllerType type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void FollowSetting() { SetCurrentLanguage(GetCurrentLanguageById()); }

    Ref<Language> _currentLanguage;
    Regex _controllerElementInvalidChars{R"([ \-\+\\/]+)"};
};

}
