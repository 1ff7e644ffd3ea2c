#pragma once

#include "gameflow/localization/LocalizationManager.h"

namespace Corvantis {
class Label;
}

/// Every look-up by key. None of them fails: a text comes from the language, else from English, else it is the
/// fallback, else the key. Terms can be marked to keep their case. A bad format warns, and gives the text unfilled.
namespace Corvantis::Localization::Localizations {

using Key = std::string_view;
using Values = std::initializer_list<FormatArgument>;

bool Has(Key key, LanguageChoice language = {});
Localization::Item Item(Key key, std::string_view fallback = {}, LanguageChoice language = {});
Ref<Corvantis::Sprite> Sprite(Key key, Ref<Corvantis::Sprite> fallback = {});
Ref<Corvantis::Font> Font(Ref<Corvantis::Font> from, Ref<Corvantis::Font> fallback = {});
std::string GetControllerAction(std::string_view action, ControllerType type);

std::string Get(Key key, std::string_view fallback = {}, LanguageChoice language = {});
std::string GetLower(Key key, std::string_view fallback = {}, LanguageChoice language = {});
std::string GetUpper(Key key, std::string_view fallback = {}, LanguageChoice language = {});

std::string Format(Key key, Values values);
std::string FormatLower(Key key, Values values);
std::string FormatUpper(Key key, Values values);
std::string FormatFallback(Key key, std::string_view fallback, Values values);
std::string FormatLowerFallback(Key key, std::string_view fallback, Values values);
std::string FormatUpperFallback(Key key, std::string_view fallback, Values values);

// A level's name is shown in Māori whatever the language.
bool HasMaori(Key key);
std::string GetMaori(Key key, std::string_view fallback = {});
std::string GetMaoriLower(Key key, std::string_view fallback = {});
std::string GetMaoriUpper(Key key, std::string_view fallback = {});

// These do nothing without a label. On a plain one they also apply the language's choice of font.
void SetText(Ref<Label> label, Key key);
void SetTextLower(Ref<Label> label, Key key);
void SetTextLowerSingleLine(Ref<Label> label, Key key);
void SetTextUpper(Ref<Label> label, Key key);
void SetQuotedTextUpper(Ref<Label> label, Key key);
void SetMaoriText(Ref<Label> label, Key key);
void SetMaoriTextLower(Ref<Label> label, Key key);
void SetMaoriTextUpper(Ref<Label> label, Key key);
void FormatText(Ref<Label> label, Key key, Values values);
void FormatTextLower(Ref<Label> label, Key key, Values values);
void FormatTextUpper(Ref<Label> label, Key key, Values values);
void FormatTextFallback(Ref<Label> label, Key key, std::string_view fallback, Values values);
void FormatTextLowerFallback(Ref<Label> label, Key key, std::string_view fallback, Values values);
void FormatTextUpperFallback(Ref<Label> label, Key key, std::string_view fallback, Values values);

}
