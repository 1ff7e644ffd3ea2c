/*
 * Recovers enum names from the text of a compiler signature and looks them up by value. Table slot
 * 0 stands for FirstNamedEnumValue, so both functions must use the same offset.
 */
#include "platform/core/EnumNames.h"

namespace Corvantis {

// The signature ends in a list such as "{(Element)-1, Element::None, Element::Fire}".
Detail::EnumNameTable Detail::ParseEnumNames(std::string_view signature) {
    EnumNameTable names;
    size_t end = signature.find_last_of("}>");
    // Walks backwards from the closing bracket, so the text before the list is not mistaken for
    // entries. An entry such as "(Element)-1" ends its search at ")" and leaves its slot empty.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const size_t start = signature.find_last_of(":)", end) + 1;
        if (signature[start - 1] == ':') *name = signature.substr(start, end - start);
        end = signature.rfind(',', start);
    }
    return names;
}

std::string EnumToString(int value, std::span<const std::string_view> names) {
    const bool inTable = value >= FirstNamedEnumValue && value < FirstNamedEnumValue + NamedEnumValueCount;
    const std::string_view name = inTable ? names[value - FirstNamedEnumValue] : "";
    return name.empty() ? std::to_string(value) : std::string(name);
}

}
