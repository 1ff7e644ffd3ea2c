#pragma once

#include "platform/core/Text.h"
#include "platform/scene/Component.h"

namespace Corvantis::Physical {

/// A regular expression from a component's field. One that is not valid logs an error, once, and matches nothing.
class AuthoredPattern {
public:
    /// Only the first call counts.
    void Compile(std::string_view pattern, Regex::Case letterCase, const Component& owner) {
        if (std::exchange(_isCompiled, true)) return;
        try {
            _regex.emplace(pattern, letterCase);
        } catch (const std::invalid_argument& error) {
            Log::Error("{0} has an invalid pattern: {1}", owner.ToString(), error.what());
        }
    }

    bool IsMatch(std::string_view text) const { return _regex && _regex->IsMatch(text); }

private:
    std::optional<Regex> _regex;
    bool _isCompiled = false;
};

}
