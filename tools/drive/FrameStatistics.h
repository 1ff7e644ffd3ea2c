#pragma once

#include <string>
#include <vector>

#include "platform/core/FunctionRef.h"
#include "platform/core/Object.h"
#include "platform/core/Stopwatch.h"

namespace Corvantis::Drive {

/// What frames cost. Their times are the machine's, not the simulated clock's.
class FrameStatistics : public Object {
public:
    FrameStatistics();

    void Measure(FunctionRef<void()> frame);
    /// One line of JSON on the frames since the last report.
    std::string Report();

private:
    struct Totals {
        std::vector<double> SimulationMs;
        double FrameMs = 0;
        double LongestLoadMs = 0;
        uint64_t MostDrawCalls = 0, MostTriangles = 0, Allocations = 0;
        uint64_t PlayFrames = 0, PlayAllocations = 0;  ///< Of the frames in which no scene loaded.
    };

    Totals _totals;
    bool _hasLoaded = false;
    Stopwatch _sinceLastFrame;
};

}
