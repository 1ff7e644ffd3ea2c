/*
 * Maps and cuts UTF-8 text by code point, and wraps RE2 for searching and replacing. The two case
 * functions share one loop that decodes, maps and encodes again. A Regex compiles its pattern
 * once, and its copies share the result.
 */
#include "platform/core/Text.h"

#include <re2/re2.h>
#include <utf8proc.h>

#include <algorithm>

#include "platform/core/Format.h"

namespace Corvantis {
namespace {

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        // The length is negative for bytes that are not UTF-8; one byte is then copied and
        // decoding resumes at the next.
        if (length > 0) {
            utf8proc_uint8_t bytes[4];
            result.append(bytes, bytes + utf8proc_encode_char(map(character), bytes));
        } else {
            result += text.front();
        }
        text.remove_prefix(length > 0 ? length : 1);
    }
    return result;
}

bool StartsCharacter(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) != 0x80;
}

re2::StringPiece Piece(std::string_view text) {
    return {text.data(), text.size()};
}

}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    for (size_t at = 0; at < text.size(); ++at) {
        // The count drops only at a byte that begins a character, and the cut falls before the
        // first one too many. For "é1" and a count of 1, the bytes are C3 A9 31: C3 uses up the
        // count, A9 is passed over and 31 ends the result.
        if (StartsCharacter(text[at]) && count-- == 0) return text.substr(0, at);
    }
    return text;
}

Regex::Regex(std::string_view pattern, Case letterCase) {
    RE2::Options options(RE2::Quiet);
    options.set_case_sensitive(letterCase == Case::Match);
    _compiled = std::make_shared<RE2>(Piece(pattern), options);
    if (!_compiled->ok()) {
        throw std::invalid_argument(Format("Invalid regular expression '{0}': {1}", pattern, _compiled->error()));
    }
}

bool Regex::IsMatch(std::string_view text) const {
    return RE2::PartialMatch(Piece(text), *_compiled);
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const {
    // Group 0 is the whole match. A group that took no part in it gives an empty string.
    const int count = 1 + _compiled->NumberOfCapturingGroups();
    std::vector<re2::StringPiece> groups(count);
    if (!_compiled->Match(Piece(text), 0, text.size(), RE2::UNANCHORED, groups.data(), count)) return std::nullopt;

    std::vector<std::string> texts;
    for (const re2::StringPiece& group : groups) texts.emplace_back(group.begin(), group.end());
    return texts;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // The library marks groups with a backslash.
    std::string rewrite;
    for (size_t at = 0; at < replacement.size(); ++at) {
        const char letter = replacement[at];
        const char next = at + 1 < replacement.size() ? replacement[at + 1] : ' ';
        // A number beyond the pattern's groups leaves the dollar sign as text, since RE2 rejects a
        // rewrite that names a missing group. One digit counts: "$12" is group 1, then "2".
        const bool isGroup = next >= '0' && next <= '9' && next - '0' <= _compiled->NumberOfCapturingGroups();
        // Skips the second sign, so "$$1" yields "$1" as text, not a group.
        if (letter == '$' && next == '$') ++at;
        rewrite += letter == '$' && isGroup ? '\\' : letter;
        if (letter == '\\') rewrite += '\\';
    }
    std::string result(text);
    RE2::GlobalReplace(&result, *_compiled, rewrite);
    return result;
}

}
