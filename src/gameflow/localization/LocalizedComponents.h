#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {
class Font;
class Image;
class PlainLabel;
class RichLabel;
class Sprite;
}

namespace Corvantis::Localization {

class Language;

/// Applies itself when it is enabled, at its first frame, and whenever the language changes.
class LocalizedComponent : public Component {
public:
    virtual void UpdateLocalization(bool forced) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Refresh(); }
    void Refresh() { UpdateLocalization(false); }
};

enum class CaseFormat { Unchanged, Uppercase, Lowercase };

/// Shows the text of a key on a label.
class LocalizedText : public LocalizedComponent {
public:
    std::string Key;       ///< Empty: the label is left alone.
    std::string Fallback;  ///< For a key that no language has. Empty: the key itself.
    std::string Language;  ///< The id of a language to keep to. Empty: the current one.
    CaseFormat Case = CaseFormat::Unchanged;
    Ref<PlainLabel> Text;    ///< Unset: the one on this object.
    Ref<RichLabel> TextPro;  ///< Likewise; used when there is no plain one.

    static void Describe(TypeBuilder<LocalizedText>& type);

    void SetKey(std::string value);
    void UpdateLocalization(bool forced) override;

protected:
    virtual bool IsLocalizationUpdateNeeded(Ref<Localization::Language> language) const;
    virtual std::string LocalizedAndFormatted(const std::string& key);
    virtual void UpdateText(const std::string& value);

private:
    Ref<Localization::Language> _language;
    std::string _key;
    Ref<Font> _fontFallback;
};

/// Shows the sprite of a key on an image.
class LocalizedImage : public LocalizedComponent {
public:
    std::string Key;
    Ref<Sprite> Fallback;         ///< Unset: what the image shows already.
    Ref<Corvantis::Image> Image;  ///< Unset: the one on this object.

    static void Describe(TypeBuilder<LocalizedImage>& type);

    void SetKey(std::string value);
    void UpdateLocalization(bool forced) override;

protected:
    virtual bool IsLocalizationUpdateNeeded(Ref<Language> language) const;
    virtual Ref<Sprite> Localized(const std::string& key);
    virtual void UpdateImage(Ref<Sprite> value);

private:
    Ref<Language> _language;
    std::string _key;
};

/// Switches objects or components by the language. An option's target is on exactly when its language is chosen and it
/// is `Active`; `Default` is on when no option names the language.
template <class Target, bool ActiveByDefault>
class LanguageSwitch : public LocalizedComponent {
public:
    struct LanguageOption {
        std::string LanguageId;
        Ref<Target> Switched;  ///< In content "Object", or "Behaviour" for a component.
        bool Active = ActiveByDefault;

        static void Describe(TypeBuilder<LanguageOption>& type);
    };

    std::vector<LanguageOption> Options;
    Ref<Target> Default;

    static void Describe(TypeBuilder<LanguageSwitch>& type);

    void UpdateLocalization(bool forced) override;
};

class LocalizedActivation : public LanguageSwitch<SceneObject, false> {};
class LocalizedGameObject : public LanguageSwitch<SceneObject, true> {};
class LocalizedBehaviour : public LanguageSwitch<Component, true> {};

}
