#pragma once

#include <string_view>

/// What each fuzzer feeds an input to. The tests feed the same routines the inputs kept in tests/fuzz/inputs/, so that
/// what a fuzzer once found stays mended in the ordinary build. Each throws std::logic_error for a wrong result; errors
/// that the input deserves are caught inside.
namespace Corvantis::Fuzz {

/// A composite format pattern, filled with one argument of each kind.
void Format(std::string_view input);
/// A text with colour and alpha tags.
void Markup(std::string_view input);
/// A file of the preference store, which is JSON with comments like all content.
void Store(std::string_view input);

}
