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

/// A stored record as the store hands it back: both the saved game and the settings read it.
void Records(std::string_view input);
/// A language's term file, whose texts are then filled and tagged as labels show them.
void Terms(std::string_view input);
/// A scene, followed by templates that it may start from: each "=== NAME" line starts the file of NAME. The scene is
/// loaded, run for a frame, and copied.
void Scene(std::string_view input);

}
