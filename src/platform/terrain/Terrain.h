#pragma once

#include "platform/render/Renderer.h"
#include "platform/terrain/TerrainData.h"

namespace Corvantis {

/// Draws a piece of ground whose first corner is at its object's position. It is never turned or scaled. Without a
/// material it uses "Materials/Terrain".
class Terrain : public Renderer {
public:
    Ref<TerrainData> Data;

    static void Describe(TypeBuilder<Terrain>& type);

    /// The enabled ones, in the order of enabling.
    static std::span<const Ref<Terrain>> ActiveTerrains();
    /// The first of those.
    static Ref<Terrain> Active();

    /// Above the terrain's own position, under a point in the world. Beyond the rim it is the rim's; without data, 0.
    float SampleHeight(Vector3 position) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Bounds LocalBounds() const override;
    Matrix4 BoundsSpace() const override;
    void Submit(DrawList& list, const Camera& camera) override;

    void BuildChunks();
    void BuildPatterns();

    Ref<TerrainData> _builtFrom;
    std::vector<std::unique_ptr<Mesh>> _chunks;
    Texture _patterns;  ///< A channel for each layer, so that the shader needs one look-up for all four.
};

}
