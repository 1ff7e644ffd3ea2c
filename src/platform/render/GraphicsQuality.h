#pragma once

#include <cstdint>
#include <span>

namespace Corvantis {

/// What a quality index changes. The interface is always drawn at the screen's full size.
struct QualityPreset {
    float SceneScale;        ///< Of the screen's size each way.
    int32_t MaxSceneHeight;  ///< Pixels.
    int32_t Samples;         ///< For each pixel, to smooth edges.
    float SmallestDetail;    ///< Things whose radius is less than this share of their distance are left out.
    bool CoarseModels;       ///< Meshes are drawn in their coarse versions, where they have them.
};

/// The most samples a pixel that a driver gives, of the counts it supports, without going over what is asked; 1 where
/// it supports none so few. A driver that gives 4 for a request of 2 would cost a lower quality as much as the top one.
int32_t SupportedSamples(int32_t asked, std::span<const int32_t> supported);

/// How much a frame may cost. A service: it outlives scenes.
class GraphicsQuality {
public:
    static constexpr int32_t HighestIndex = 4;

    int32_t MaxShaderLod = 400;  ///< Shaders see it as SHADER_LOD.
    int32_t VSyncCount = 1;      ///< Refreshes of the display for each frame; 0 does not wait for it.

    /// 0 (very low) to 4 (very high). It starts at the top, which is what detection has to measure.
    int32_t Index() const { return _index; }
    void SetIndex(int32_t index);
    const QualityPreset& Preset() const;

private:
    int32_t _index = HighestIndex;
};

}
