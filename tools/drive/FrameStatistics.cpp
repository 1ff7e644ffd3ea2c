/*
 * Measures what each frame costs and sums it up as JSON. Measure reads counters and a stopwatch on
 * both sides of the frame it is handed, and adds the differences to the running totals. Report
 * takes those totals, empties them and formats them, so each report covers its own stretch of
 * frames. A flag set by the scene loader's event links the two, marking frames that should not
 * count as plain play.
 */
#include "drive/FrameStatistics.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include "drive/Inspection.h"
#include "platform/core/Service.h"
#include "platform/core/Stopwatch.h"
#include "platform/render/Graphics.h"
#include "platform/scene/SceneLoader.h"
#include "support/Allocations.h"

namespace Corvantis::Drive {
namespace {

// The second number in statm is the resident size, counted in pages: 25600 pages of 4096 bytes
// give 100. If the file can't be read, both stay 0.
double ResidentMegabytes() {
    uint64_t totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Since the kernel started the process, so that loading the program and its libraries counts too. The start is
/// known to the clock's tick (10 ms).
double MillisecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::string field;
    std::getline(stat, field, ')');                              // the name in brackets may hold blanks
    for (int number = 3; number <= 22; ++number) stat >> field;  // the 22nd is the start, in clock ticks
    // The kernel gives the start as time since boot, suspended time included, so the clock it is
    // subtracted from must be CLOCK_BOOTTIME.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double startTicks = std::strtod(field.c_str(), nullptr);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
            startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) *
           1000;
}

}

FrameStatistics::FrameStatistics() {
    Service<SceneLoader>().Activated.Add(this, [this] { _hasLoaded = true; });
}

void FrameStatistics::Measure(FunctionRef<void()> frame) {
    const RenderStats& render = Service<RenderStats>();
    // A copy, whereas `render` goes on changing with the frame; the differences below rely on
    // that.
    const RenderStats before = render;
    const SceneLoader& loader = Service<SceneLoader>();
    const double loadingBefore = loader.BusySeconds();
    // The first frame of a scene that was loaded between frames still makes what it shows for the first time.
    const bool isFirstOfScene = _hasLoaded;
    const size_t allocationsBefore = AllocationCount();
    const Stopwatch stopwatch;
    frame();
    const double ms = stopwatch.Seconds() * 1000;

    // Read before the totals grow, so that the vector's own allocations are not charged to the
    // frame.
    const uint64_t allocations = AllocationCount() - allocationsBefore;
    _totals.Allocations += allocations;
    // BusySeconds that moved during the frame mean that a load took place inside it, so it is no
    // play frame either.
    if (!isFirstOfScene && loader.BusySeconds() == loadingBefore) {
        ++_totals.PlayFrames;
        _totals.PlayAllocations += allocations;
    }
    _totals.FrameMs += ms;
    // What is left once the graphics driver's share is taken out of the frame's time.
    _totals.SimulationMs.push_back(ms - (render.DriverSeconds - before.DriverSeconds) * 1000);
    _totals.MostDrawCalls = std::max(_totals.MostDrawCalls, render.DrawCalls - before.DrawCalls);
    _totals.MostTriangles = std::max(_totals.MostTriangles, render.Triangles - before.Triangles);
    _sinceLastFrame = Stopwatch();
    // Reading and clearing in one step makes a load count once, even when it happened between two
    // frames.
    if (std::exchange(_hasLoaded, false)) {
        _totals.LongestLoadMs = std::max(_totals.LongestLoadMs, Service<SceneLoader>().BusySeconds() * 1000);
    }
}

std::string FrameStatistics::Report() {
    Totals totals = std::exchange(_totals, {});
    std::vector<double>& simulation = totals.SimulationMs;
    std::ranges::sort(simulation);
    // At least 1, so that a report without frames divides by 1 and shows zeros.
    const double frames = std::max<size_t>(simulation.size(), 1);
    return fmt::format(
        R"({{"frames":{},"sim_ms_mean":{:.3f},"sim_ms_p99":{:.3f},"frame_ms_mean":{:.3f},"draw_calls_max":{},)"
        R"("triangles_max":{},"allocations_per_frame":{:.2f},"play_allocations_per_frame":{:.2f},)"
        R"("load_ms_max":{:.1f},"rss_mb":{:.1f},"started_ms":{:.0f},)"
        R"("state_hash":"{:016x}"}})",
        simulation.size(), std::reduce(simulation.begin(), simulation.end()) / frames,
        simulation.empty() ? 0 : simulation[(simulation.size() * 99 + 99) / 100 - 1], totals.FrameMs / frames,
        totals.MostDrawCalls, totals.MostTriangles, totals.Allocations / frames,
        static_cast<double>(totals.PlayAllocations) / static_cast<double>(std::max<uint64_t>(totals.PlayFrames, 1)),
        totals.LongestLoadMs, ResidentMegabytes(), MillisecondsSinceStart() - _sinceLastFrame.Seconds() * 1000,
        StateHash());
}

}
