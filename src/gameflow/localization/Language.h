#pragma once

#include "framework/singleton/ScriptableSingleton.h"
#include "platform/core/Text.h"

namespace Corvantis {
class Font;
class Sprite;
}

namespace Corvantis::Localization {

/// One term.
struct Item {
    std::string Id;
    std::string Value;
    bool IgnoreLowercase = false;  ///< It keeps its case when lower case is asked for.
    bool IgnoreUppercase = false;

    static void Describe(TypeBuilder<Item>& type);
};

struct LanguageSprite {
    std::string Id;
    Ref<Sprite> Value;

    static void Describe(TypeBuilder<LanguageSprite>& type);
};

struct LanguageFontSubstitution {
    std::string Id;  ///< A label for authors.
    Ref<Font> From;
    Ref<Font> To;

    static void Describe(TypeBuilder<LanguageFontSubstitution>& type);
};

struct LanguageSortOrder {
    std::string Platform;
    int SortOrder = 0;

    static void Describe(TypeBuilder<LanguageSortOrder>& type);
};

class Language : public Asset {
public:
    using ItemMap = std::unordered_map<std::string, Item, TextHash, std::equal_to<>>;

    static constexpr std::string_view English = "English";
    static constexpr std::string_view Maori = "Maori";
    static constexpr int DefaultSortOrder = INT32_MAX;

    std::string Id;
    Ref<Sprite> Picture;
    Ref<Sprite> Icon;
    Corvantis::Color Color = Corvantis::Color::White;
    bool ActiveInEditor = true;  ///< Available to the tools, which run without playing.
    bool Active = true;
    bool IgnoreLowercase = false;  ///< For all its terms.
    bool IgnoreUppercase = false;
    std::vector<LanguageFontSubstitution> LanguageFontSubstitutions;
    std::vector<LanguageSprite> LanguageSprites;
    std::vector<LanguageSortOrder> LanguageSortOrders;

    static void Describe(TypeBuilder<Language>& type);

    std::string Filename() const { return "Languages/Terms/" + Id; }
    /// These two are keys.
    std::string Name() const { return "Language" + Id; }
    std::string Description() const { return Name() + "Desc"; }
    std::string ToString() const override { return Name(); }
    int SortOrder() const { return DefaultSortOrder; }

    bool IsCurrent() const;
    /// Naming it on the command line also makes it available.
    bool IsCurrentlyActive() const;

    /// Read from the term file on first use.
    const ItemMap& Items();
    /// Null for a key without a term.
    const Item* Find(std::string_view key);
    bool Has(std::string_view key) { return Find(key) != nullptr; }
    std::string Get(std::string_view key, std::string_view defaultValue = {});

    /// Of entries with the same key the last counts. Null without any.
    const LanguageSprite* FindSprite(std::string_view id) const;
    const LanguageFontSubstitution* FindFontSubstitution(Ref<Font> from) const;

private:
    void LoadItems();
    void PrepareGlyphs(std::span<const Item> items) const;

    std::optional<ItemMap> _items;
};

class LocalizationSettings : public Singleton::ScriptableSingleton<LocalizationSettings> {
public:
    std::vector<Ref<Language>> Languages;

    static void Describe(TypeBuilder<LocalizationSettings>& type);

    /// None unless it is active.
    Ref<Language> GetLanguageById(std::string_view id) const;
};

}
