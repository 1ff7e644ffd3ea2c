#pragma once

#include <array>

#include "platform/core/Application.h"

namespace Corvantis::Versioning::Version {

inline constexpr bool IsDemo = false;
inline constexpr bool HasOnline = false;
inline constexpr bool IsFull = true;

/// The four numbers of a text such as "1.4.2.7". One that is absent or no number is 0.
std::array<int32_t, 4> Parse(std::string_view text);

inline std::string Current() {
    return Application::Version();
}

inline std::string Network() {
    return Current();
}

inline std::string Full() {
    return Current();
}

inline int32_t Major() {
    return Parse(Current())[0];
}

inline int32_t Minor() {
    return Parse(Current())[1];
}

inline int32_t Revision() {
    return Parse(Current())[2];
}

inline int32_t Build() {
    return Parse(Current())[3];
}

}
