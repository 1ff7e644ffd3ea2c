/*
 * Feeds raw input to the format, markup and content parsers and checks what must hold for whatever
 * they accept. Refused input is caught and ends the routine quietly, while a broken rule leaves it
 * as std::logic_error, which the handlers here let through.
 */
#include "fuzz/Entries.h"

#include <stdexcept>

#include "platform/content/DataNode.h"
#include "platform/core/Format.h"
#include "platform/text/Markup.h"

namespace Corvantis::Fuzz {
namespace {

void Check(bool condition, const char* what) {
    if (!condition) throw std::logic_error(what);
}

}

void Format(std::string_view input) {
    // The limits of the 64-bit types are included because negating or widening goes wrong there
    // first.
    const FormatArgument arguments[] = {int64_t{-42}, uint64_t{UINT64_MAX}, 3.25f,
                                        -1e300,       std::string("text"),  INT64_MIN};
    try {
        FormatList(input, arguments);
    } catch (const FormatError&) {
    }
}

void Markup(std::string_view input) {
    // The full name is needed, since the function of the same name hides the class here.
    Corvantis::Markup markup;
    markup.Parse(input);
    Check(markup.Text().size() <= input.size(), "The text grew");
    // Also asks for the place just past the end, so an empty text is still asked once.
    for (size_t offset = 0; offset <= markup.Text().size(); ++offset) {
        const TextTint& tint = markup.TintAt(offset);
        Check(tint.Opacity >= 0 && tint.Opacity <= 1, "An opacity outside 0..1");
    }
}

void Store(std::string_view input) {
    try {
        const DataNode file = DataNode::Parse(input, "preferences.json");
        const std::string json = file.ToJson();
        // Compares two written forms and not the input, whose spacing and comments need not
        // survive.
        Check(DataNode::Parse(json, "again").ToJson() == json, "Writing and reading again changed the file");
        for (const DataNode& entry : file.IsRecord() ? file.Members() : std::span<const DataNode>()) {
            if (!entry.IsText()) continue;
            Check(DataNode::Parse(entry.ToJson(), "entry").AsText() == entry.AsText(), "A text changed");
        }
    } catch (const ContentError&) {
    }
}

}
