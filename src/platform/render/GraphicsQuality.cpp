/*
 * Maps a quality index to a fixed row of settings and picks a sample count that the driver
 * supports.
 */
#include "platform/render/GraphicsQuality.h"

#include "platform/math/Scalar.h"

namespace Corvantis {
namespace {

// A row's position is its quality index, from the cheapest up.
constexpr QualityPreset Presets[GraphicsQuality::HighestIndex + 1] = {
    {.SceneScale = 0.4f, .MaxSceneHeight = 360, .Samples = 1, .SmallestDetail = 0.008f, .CoarseModels = true},
    {.SceneScale = 0.7f, .MaxSceneHeight = 576, .Samples = 1, .SmallestDetail = 0.006f, .CoarseModels = true},
    {.SceneScale = 1, .MaxSceneHeight = 720, .Samples = 1, .SmallestDetail = 0.004f, .CoarseModels = false},
    {.SceneScale = 1, .MaxSceneHeight = 1080, .Samples = 2, .SmallestDetail = 0.002f, .CoarseModels = false},
    {.SceneScale = 1, .MaxSceneHeight = 2160, .Samples = 4, .SmallestDetail = 0, .CoarseModels = false},
};

}

// Clamping keeps the lookup inside the table: 7 becomes 4, and -1 becomes 0.
void GraphicsQuality::SetIndex(int32_t index) {
    _index = Clamp(index, 0, HighestIndex);
}

// The order of the counts doesn't matter. Asked for 4, a driver with 2 and 8 gives 2; asked for 2,
// one with only 4 gives 1.
int32_t SupportedSamples(int32_t asked, std::span<const int32_t> supported) {
    int32_t best = 1;
    for (const int32_t count : supported) {
        if (count <= asked && count > best) best = count;
    }
    return best;
}

const QualityPreset& GraphicsQuality::Preset() const {
    return Presets[_index];
}

}
