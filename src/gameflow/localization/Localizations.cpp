/*
 * Holds no state of its own: each look-up goes to the one LocalizationManager, which returns an
 * item for a key. The item is filled with values when the caller gives some, then put in the
 * wanted case, and the text is returned or shown on a label. The text functions build on Item,
 * InCase and Filled, and the label functions on the text functions, so a change to one of those
 * helpers reaches the whole family.
 */
#include "gameflow/localization/Localizations.h"

#include "platform/ui/Label.h"

namespace Corvantis::Localization::Localizations {
namespace {

enum class Case { Unchanged, Lower, Upper };

// The term's own flags win over the caller: a term with IgnoreUppercase comes back as written even
// for Case::Upper. The item is taken by value so that its text can be moved out.
std::string InCase(Localization::Item item, Case wanted) {
    if (wanted == Case::Lower && !item.IgnoreLowercase) return ToLower(item.Value);
    if (wanted == Case::Upper && !item.IgnoreUppercase) return ToUpper(item.Value);
    return std::move(item.Value);
}

// Values does not own its elements, so it may be passed on within a call but not stored.
std::string Filled(Localization::Item item, Values values, Case wanted) {
    try {
        // The assignment happens only after FormatList has returned. If it throws, item.Value
        // still holds the unfilled text, which the handler logs and returns in its own case.
        item.Value = FormatList(item.Value, values);
        // Case comes after filling, so inserted values change too: "Find {0}" with "Bob" in upper
        // case gives "FIND BOB". Doing it first would also alter placeholders, turning "{0:F2}"
        // into "{0:f2}".
        return InCase(std::move(item), wanted);
    } catch (const FormatError& error) {
        Log::Warning("Localizations.Format(): Bad format string '{0}' -> '{1}': {2}", item.Id, item.Value,
                     error.what());
        return item.Value;
    }
}

void Show(Label& label, std::string_view text) {
    label.SetText(text);
    // The cast gives null for other kinds of label, which keep their font.
    if (Ref(label).As<PlainLabel>()) label.Font = Font(label.Font);
}

}

// False does not mean that Get has no text, since Item can still find the default language's term.
bool Has(Key key, LanguageChoice language) {
    return LocalizationManager::Instance()->Has(key, language);
}

Localization::Item Item(Key key, std::string_view fallback, LanguageChoice language) {
    return LocalizationManager::Instance()->Item(key, fallback, language);
}

Ref<Corvantis::Sprite> Sprite(Key key, Ref<Corvantis::Sprite> fallback) {
    return LocalizationManager::Instance()->GetSprite(key, fallback);
}

Ref<Corvantis::Font> Font(Ref<Corvantis::Font> from, Ref<Corvantis::Font> fallback) {
    return LocalizationManager::Instance()->GetFont(from, fallback);
}

std::string GetControllerAction(std::string_view action, ControllerType type) {
    return LocalizationManager::Instance()->GetControllerAction(action, type);
}

std::string Get(Key key, std::string_view fallback, LanguageChoice language) {
    return InCase(Item(key, fallback, language), Case::Unchanged);
}

std::string GetLower(Key key, std::string_view fallback, LanguageChoice language) {
    return InCase(Item(key, fallback, language), Case::Lower);
}

std::string GetUpper(Key key, std::string_view fallback, LanguageChoice language) {
    return InCase(Item(key, fallback, language), Case::Upper);
}

// No fallback is passed, so for an unknown key the key itself is used as the format.
std::string Format(Key key, Values values) {
    return Filled(Item(key), values, Case::Unchanged);
}

std::string FormatLower(Key key, Values values) {
    return Filled(Item(key), values, Case::Lower);
}

std::string FormatUpper(Key key, Values values) {
    return Filled(Item(key), values, Case::Upper);
}

// The fallback is a format as well: "{0}/{1}" with 3 and 10 gives "3/10".
std::string FormatFallback(Key key, std::string_view fallback, Values values) {
    return Filled(Item(key, fallback), values, Case::Unchanged);
}

std::string FormatLowerFallback(Key key, std::string_view fallback, Values values) {
    return Filled(Item(key, fallback), values, Case::Lower);
}

std::string FormatUpperFallback(Key key, std::string_view fallback, Values values) {
    return Filled(Item(key, fallback), values, Case::Upper);
}

bool HasMaori(Key key) {
    return Has(key, Language::Maori);
}

// A term without Māori text still yields the default language's text or the fallback, so only
// HasMaori tells whether the result is Māori.
std::string GetMaori(Key key, std::string_view fallback) {
    return Get(key, fallback, Language::Maori);
}

std::string GetMaoriLower(Key key, std::string_view fallback) {
    return GetLower(key, fallback, Language::Maori);
}

std::string GetMaoriUpper(Key key, std::string_view fallback) {
    return GetUpper(key, fallback, Language::Maori);
}

void SetText(Ref<Label> label, Key key) {
    if (label) Show(*label, Get(key));
}

void SetTextLower(Ref<Label> label, Key key) {
    if (label) Show(*label, GetLower(key));
}

void SetTextUpper(Ref<Label> label, Key key) {
    if (label) Show(*label, GetUpper(key));
}

void SetTextLowerSingleLine(Ref<Label> label, Key key) {
    if (!label) return;
    std::string text = GetLower(key);
    // Each break becomes one space, so "fire\npit" shows as "fire pit" and two breaks in a row
    // leave two spaces.
    std::ranges::replace(text, '\n', ' ');
    Show(*label, text);
}

void SetQuotedTextUpper(Ref<Label> label, Key key) {
    // The quotes go around whatever the look-up gives, be it a term or the bare key.
    if (label) Show(*label, '"' + GetUpper(key) + '"');
}

void SetMaoriText(Ref<Label> label, Key key) {
    if (label) Show(*label, GetMaori(key));
}

void SetMaoriTextLower(Ref<Label> label, Key key) {
    if (label) Show(*label, GetMaoriLower(key));
}

void SetMaoriTextUpper(Ref<Label> label, Key key) {
    if (label) Show(*label, GetMaoriUpper(key));
}

void FormatText(Ref<Label> label, Key key, Values values) {
    if (label) Show(*label, Format(key, values));
}

void FormatTextLower(Ref<Label> label, Key key, Values values) {
    if (label) Show(*label, FormatLower(key, values));
}

void FormatTextUpper(Ref<Label> label, Key key, Values values) {
    if (label) Show(*label, FormatUpper(key, values));
}

void FormatTextFallback(Ref<Label> label, Key key, std::string_view fallback, Values values) {
    if (label) Show(*label, FormatFallback(key, fallback, values));
}

void FormatTextLowerFallback(Ref<Label> label, Key key, std::string_view fallback, Values values) {
    if (label) Show(*label, FormatLowerFallback(key, fallback, values));
}

void FormatTextUpperFallback(Ref<Label> label, Key key, std::string_view fallback, Values values) {
    if (label) Show(*label, FormatUpperFallback(key, fallback, values));
}

}
