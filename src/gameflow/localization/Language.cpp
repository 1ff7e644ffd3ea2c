/*
 * Gives a language its terms, sprites and font substitutions, and finds active languages by id.
 * The terms come from a JSON file that is read at the first call of Items(), which Find, Has and
 * Get all go through, and stay in _items from then on. Sprites and substitutions are lists on the
 * asset itself and need no loading. Reading the terms also prepares their glyphs in the fonts that
 * the language may use.
 */
#include "gameflow/localization/Language.h"

#include "framework/extensions/CommandLine.h"
#include "gameflow/localization/LocalizationManager.h"
#include "platform/render/Texture.h"
#include "platform/text/Font.h"

namespace Corvantis::Localization {
namespace {

/// A term file.
struct LanguageData {
    // These two hold for the whole file and are merged into each term on loading.
    bool IgnoreLowercase = false;
    bool IgnoreUppercase = false;
    std::vector<Item> Items;

    static void Describe(TypeBuilder<LanguageData>& type) {
        type.Field("IgnoreLowercase", &LanguageData::IgnoreLowercase)
            .Field("IgnoreUppercase", &LanguageData::IgnoreUppercase)
            .Field("Items", &LanguageData::Items);
    }
};

// Searches from the back, so of entries A, B, A it finds the third. The pointer leads into the
// vector and holds only while that is unchanged.
template <class Entry, class Key, class Wanted>
const Entry* FindLast(const std::vector<Entry>& entries, Key Entry::*key, const Wanted& wanted) {
    const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](auto& each) { return each.*key == wanted; });
    return found == entries.rend() ? nullptr : &*found;
}

}

void Item::Describe(TypeBuilder<Item>& type) {
    type.Field("Id", &Item::Id)
        .Field("Value", &Item::Value)
        .Field("IgnoreLowercase", &Item::IgnoreLowercase)
        .Field("IgnoreUppercase", &Item::IgnoreUppercase);
}

void LanguageSprite::Describe(TypeBuilder<LanguageSprite>& type) {
    type.Field("Id", &LanguageSprite::Id).Field("Value", &LanguageSprite::Value);
}

void LanguageFontSubstitution::Describe(TypeBuilder<LanguageFontSubstitution>& type) {
    type.Field("Id", &LanguageFontSubstitution::Id)
        .Field("From", &LanguageFontSubstitution::From)
        .Field("To", &LanguageFontSubstitution::To);
}

void LanguageSortOrder::Describe(TypeBuilder<LanguageSortOrder>& type) {
    type.Field("Platform", &LanguageSortOrder::Platform).Field("SortOrder", &LanguageSortOrder::SortOrder);
}

void Language::Describe(TypeBuilder<Language>& type) {
    type.Field("Id", &Language::Id)
        .Field("Picture", &Language::Picture)
        .Field("Icon", &Language::Icon)
        .Field("Color", &Language::Color)
        .Field("ActiveInEditor", &Language::ActiveInEditor)
        .Field("Active", &Language::Active)
        .Field("IgnoreLowercase", &Language::IgnoreLowercase)
        .Field("IgnoreUppercase", &Language::IgnoreUppercase)
        .Field("LanguageFontSubstitutions", &Language::LanguageFontSubstitutions)
        .Field("LanguageSprites", &Language::LanguageSprites)
        .Field("LanguageSortOrders", &Language::LanguageSortOrders);
}

bool Language::IsCurrent() const {
    // Compares the object and not its Id. Asking for the current language may also be what first
    // selects it.
    return LocalizationManager::Instance()->CurrentLanguage().Get() == this;
}

bool Language::IsCurrentlyActive() const {
    // ActiveInEditor counts only while the application is not playing.
    return Active || (ActiveInEditor && !Service<Application>().IsPlaying) || Arguments::CommandLine::HasParameter(Id);
}

const Language::ItemMap& Language::Items() {
    if (!_items) LoadItems();
    return *_items;
}

const Item* Language::Find(std::string_view key) {
    // The key is looked up as a view, without making a string of it.
    const auto found = Items().find(key);
    return found == Items().end() ? nullptr : &found->second;
}

std::string Language::Get(std::string_view key, std::string_view defaultValue) {
    // A term whose value is empty is still a term: it gives an empty text and not the default.
    return Has(key) ? Find(key)->Value : std::string(defaultValue);
}

const LanguageSprite* Language::FindSprite(std::string_view id) const {
    // An empty id would otherwise match an entry that was left without one.
    return id.empty() ? nullptr : FindLast(LanguageSprites, &LanguageSprite::Id, id);
}

const LanguageFontSubstitution* Language::FindFontSubstitution(Ref<Font> from) const {
    // Likewise, no font must not match a substitution whose From is unset.
    return from ? FindLast(LanguageFontSubstitutions, &LanguageFontSubstitution::From, from) : nullptr;
}

void Language::LoadItems() {
    // Made before anything can go wrong. Items() dereferences it in any case, and a missing or
    // broken file is not read again at each lookup.
    _items.emplace();
    const AssetFile file(Service<ContentFiles>(), Filename(), ".json");
    if (!file.Exists()) return Log::Error("Language.Load('{0}'): Couldn't locate language resource.", Filename());

    try {
        LanguageData data;
        OverwriteFromJson(data, file.Read(), file.Path);
        for (Item& item : data.Items) {
            // A flag set on the term, the file or the language is enough, and none of them can
            // clear another's. It is merged before the term is copied into the map, so that
            // lookups see the result.
            item.IgnoreLowercase |= IgnoreLowercase || data.IgnoreLowercase;
            item.IgnoreUppercase |= IgnoreUppercase || data.IgnoreUppercase;
            if (item.Id.empty()) file.Fail("a term has no Id");
            // The map keeps the first term of an Id, and emplace returns false for a second one.
            if (!_items->emplace(item.Id, item).second) file.Fail(Format("'{0}' is given twice", item.Id));
        }
        Log::Info("Language.Load('{0}'): Loaded {1} entries.", Filename(), _items->size());
        PrepareGlyphs(data.Items);
    } catch (const ContentError& error) {
        // Terms that were added before the error stay in the map and can be found.
        Log::Error("Language.Load('{0}'): Error loading language: {1}", Filename(), error.what());
    }
}

/// A glyph costs milliseconds to make the first time that it shows. The terms are all that the language shows but
/// numbers, counts and times, so their glyphs in any case are made at once with those of numbers, and no text makes
/// one in play.
void Language::PrepareGlyphs(std::span<const Item> items) const {
    std::string text = "0123456789.-/:%";
    // A term "Play" adds "PlayPLAYplay" and a line break.
    for (const Item& item : items)
        text.append(item.Value).append(ToUpper(item.Value)).append(ToLower(item.Value)) += '\n';
    std::vector<Ref<Font>> fonts{Assets::Find<Font>(Font::DefaultName)};
    // GetFont can put any of these in place of another font, so they need the same glyphs as the
    // default one.
    for (const LanguageFontSubstitution& substitution : LanguageFontSubstitutions) fonts.push_back(substitution.To);
    for (const Ref<Font> font : fonts) {
        // A substitution may have no To.
        if (font) font->Prepare(text);
    }
}

void LocalizationSettings::Describe(TypeBuilder<LocalizationSettings>& type) {
    type.Field("Languages", &LocalizationSettings::Languages);
}

Ref<Language> LocalizationSettings::GetLanguageById(std::string_view id) const {
    for (const Ref<Language> language : Languages) {
        // The first match in the list's order wins. An inactive language is passed over, so a
        // later active one with the same id can still be found, and an empty id finds none.
        if (!id.empty() && language && language->Id == id && language->IsCurrentlyActive()) return language;
    }
    return {};
}

}
