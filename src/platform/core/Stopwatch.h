#pragma once

#include <chrono>

namespace Corvantis {

/// The machine's own time since it was made. It is for measuring only: play must never depend on it.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}
