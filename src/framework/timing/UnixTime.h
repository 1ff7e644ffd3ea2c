#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>

namespace Corvantis::Timing::TimeUtil {

/// In UTC.
using DateTime = std::chrono::sys_time<std::chrono::duration<double>>;

inline DateTime ConvertFromUnixTimestamp(double timestamp) {
    return DateTime(DateTime::duration(timestamp));
}

/// In whole seconds, rounded down.
inline double ConvertToUnixTimestamp(DateTime time) {
    return std::floor(time.time_since_epoch().count());
}

/// The calendar's time, which no game rule may depend on.
inline int64_t UnixTime() {
    return static_cast<int64_t>(ConvertToUnixTimestamp(std::chrono::system_clock::now()));
}

}
