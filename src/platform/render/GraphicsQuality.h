#pragma once

#include <cstdint>

namespace Corvantis {

/// What a quality index changes. The interface is always drawn at the screen's full size.
struct QualityPreset {
    float SceneScale;        ///< Of the screen's size each way.
    int32_t MaxSceneHeight;  ///< Pixels.
    int32_t Samples;         ///< For each pixel, to smooth edges.
    float SmallestDetail;    ///< Things whose radius is less than this share of their distance are left out.
    bool CoarseModels;       ///< Meshes are drawn in their coarse versions, where they have them.
};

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
