#include "platform/terrain/Terrain.h"

#include "platform/core/Format.h"
#include "platform/render/Camera.h"

namespace Corvantis {

namespace {

/// Each way. The follow camera sees a few hundred cells of ground, and smaller chunks leave out more of those out of
/// view at the cost of a draw call each: 16 draws less than half of what 32 would, with two or three calls more.
constexpr int32_t ChunkCells = 16;
constexpr int32_t PatternPixels = 256;

struct TerrainList {
    std::vector<Ref<Terrain>> Enabled;
};

std::unique_ptr<Mesh> BuildChunk(const TerrainData& data, Vector2Int first) {
    const Heightfield& heights = data.Heights;
    const Vector2Int last = glm::min(first + ChunkCells, heights.Resolution() - 1);
    const auto columns = static_cast<uint32_t>(last.x - first.x + 1);

    auto mesh = std::make_unique<Mesh>();
    for (int32_t row = first.y; row <= last.y; ++row) {
        for (int32_t column = first.x; column <= last.x; ++column) {
            const Vector3 position = heights.Vertex(column, row);
            const Vector2 place(position.x, position.z);
            const auto index = static_cast<uint32_t>(mesh->Vertices.size());
            mesh->Vertices.push_back({.Position = position,
                                      .Normal = heights.VertexNormal(column, row),
                                      .Uv = place / data.TileSize,
                                      .Custom = data.WeightsAt(place / Vector2(data.Size.x, data.Size.z))});
            if (column == last.x || row == last.y) continue;
            const uint32_t opposite = index + columns + 1;
            mesh->Indices.insert(mesh->Indices.end(), {index, index + columns, opposite, index, opposite, index + 1});
        }
    }
    mesh->Apply();
    return mesh;
}

}

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Base<Renderer>().Field("Data", &Terrain::Data);
}

std::span<const Ref<Terrain>> Terrain::ActiveTerrains() {
    return Service<TerrainList>().Enabled;
}

Ref<Terrain> Terrain::Active() {
    return ActiveTerrains().empty() ? nullptr : ActiveTerrains().front();
}

float Terrain::SampleHeight(Vector3 position) const {
    return Data ? Data->Heights.HeightAt(position - Host().Position()) : 0;
}

void Terrain::OnEnable() {
    Renderer::OnEnable();
    Service<TerrainList>().Enabled.push_back(this);
    if (Materials.empty()) Materials = {Assets::Load<Material>("Materials/Terrain")};
}

void Terrain::OnDisable() {
    std::erase(Service<TerrainList>().Enabled, Ref(this));
    Renderer::OnDisable();
}

Bounds Terrain::LocalBounds() const {
    return Data ? Data->LocalBounds() : Bounds();
}

Matrix4 Terrain::BoundsSpace() const {
    return ComposeMatrix(Host().Position(), {}, Vector3(1));
}

void Terrain::Submit(DrawList& list, const Camera& camera) {
    if (!Data) return;
    if (std::exchange(_builtFrom, Data) != Data) {
        BuildChunks();
        BuildPatterns();
    }

    const Frustum view = camera.ViewFrustum();
    const Matrix4 placement = BoundsSpace();
    for (const std::unique_ptr<Mesh>& chunk : _chunks) {
        if (!view.Intersects(chunk->LocalBounds().Transformed(placement))) continue;
        if (const auto drawable = DrawableFor(0, *chunk, chunk->Submesh(0))) list.Add(*drawable, placement);
    }
}

void Terrain::BuildChunks() {
    _chunks.clear();
    const int32_t cells = Data->Heights.Resolution() - 1;
    for (int32_t row = 0; row < cells; row += ChunkCells) {
        for (int32_t column = 0; column < cells; column += ChunkCells)
            _chunks.push_back(BuildChunk(*Data, {column, row}));
    }
}

void Terrain::BuildPatterns() {
    constexpr std::array Channels{&Color32::r, &Color32::g, &Color32::b, &Color32::a};
    _patterns.Pixels.Reset(Vector2Int(PatternPixels), {128, 128, 128, 128});
    PixelBuffer pattern{Vector2Int(PatternPixels)};
    for (size_t i = 0; i < Data->Layers.size(); ++i) {
        const TerrainLayer& layer = Data->Layers[i];
        Properties.SetColor(Format("_LayerColor{0}", i), layer.Color);
        if (!layer.Texture) continue;
        pattern.StretchFrom(layer.Texture->Pixels);
        for (size_t pixel = 0; pixel < pattern.Data().size(); ++pixel)
            _patterns.Pixels.Data()[pixel].*Channels.at(i) = pattern.Data()[pixel].g;
    }
    _patterns.Wrap = TextureWrap::Repeat;
    _patterns.Apply();
    Properties.SetTexture("_Patterns", _patterns);
}

}
