#include <benchmark/benchmark.h>

#include "platform/text/DistanceField.h"

namespace Corvantis {
namespace {

/// A capital's worth of outline: a round letter of 56 edges around a hole of 24, as a font's curves trace it.
std::vector<OutlineEdge> RoundLetter() {
    std::vector<OutlineEdge> outline;
    const auto addLoop = [&](Vector2 radii, int corners, float turn) {
        const auto corner = [&](int i) {
            const float angle = turn * 2 * Pi * static_cast<float>(i) / static_cast<float>(corners);
            return Vector2(0.35f, 0.36f) + Vector2(std::cos(angle), std::sin(angle)) * radii;
        };
        for (int i = 0; i < corners; ++i) outline.push_back({corner(i), corner(i + 1)});
    };
    addLoop({0.33f, 0.36f}, 56, 1);
    addLoop({0.2f, 0.24f}, 24, -1);
    return outline;
}

/// What the first showing of a glyph costs.
void DistanceFieldOfAGlyph(benchmark::State& state) {
    const std::vector<OutlineEdge> outline = RoundLetter();
    for (auto _ : state) benchmark::DoNotOptimize(DistanceField::From(outline));
}
BENCHMARK(DistanceFieldOfAGlyph)->Unit(benchmark::kMicrosecond);

}
}
