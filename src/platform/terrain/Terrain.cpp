#include "platform/terrain/Terrain.h"

#include "platform/core/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"

namespace Corvantis {

namespace {

/// Each way. The follow camera sees a few hundred cells of ground, and smaller chunks leave out more of those out of
/// view at the cost of a draw call each: 16 draws less than half of what 32 would, with two or three calls more.
constexpr int32_t ChunkCells = 16;
constexpr int32_t PatternPixels = 256;
/// From the camera, in units, beyond which the lowest qualities draw a chunk coarse. Nearer, the steps that its larger
/// cells cut into the banks of lava and water would show.
constexpr float CoarseDistance = 20;

struct TerrainList {
    std::vector<Ref<Terrain>> Enabled;
};

Vertex GroundVertex(const TerrainData& data, int32_t column, int32_t row) {
    const Vector3 position = data.Heights.Vertex(column, row);
    const Vector2 place(position.x, position.z);
    return {.Position = position,
            .Normal = data.Heights.VertexNormal(column, row),
            .Uv = place / data.TileSize,
            .Custom = data.WeightsAt(place / Vector2(data.Size.x, data.Size.z))};
}

std::unique_ptr<Mesh> BuildChunk(const TerrainData& data, Vector2Int first) {
    const Vector2Int last = glm::min(first + ChunkCells, data.Heights.Resolution() - 1);
    const auto columns = static_cast<uint32_t>(last.x - first.x + 1);

    auto mesh = std::make_unique<Mesh>();
    for (int32_t row = first.y; row <= last.y; ++row) {
        for (int32_t column = first.x; column <= last.x; ++column) {
            const auto index = static_cast<uint32_t>(mesh->Vertices.size());
            mesh->Vertices.push_back(GroundVertex(data, column, row));
            if (column == last.x || row == last.y) continue;
            const uint32_t opposite = index + columns + 1;
            mesh->Indices.insert(mesh->Indices.end(), {index, index + columns, opposite, index, opposite, index + 1});
        }
    }
    mesh->Apply();
    return mesh;
}

/// The chunk in cells of two by two, but with every vertex of its rim, so that it meets a fine neighbour without a
/// crack: a cell along the rim is a fan over the rim's vertex halfway along its side. A third of the triangles. None
/// for a chunk of an odd number of cells, or of fewer than four, either way.
std::unique_ptr<Mesh> BuildCoarseChunk(const TerrainData& data, Vector2Int first) {
    const Vector2Int last = glm::min(first + ChunkCells, data.Heights.Resolution() - 1);
    const Vector2Int cells = last - first;
    if (cells.x % 2 != 0 || cells.y % 2 != 0 || cells.x < 4 || cells.y < 4) return nullptr;

    auto mesh = std::make_unique<Mesh>();
    std::vector<uint32_t> indexOf(static_cast<size_t>((cells.x + 1) * (cells.y + 1)), UINT32_MAX);
    const auto at = [&](Vector2Int cell) {
        uint32_t& index = indexOf[static_cast<size_t>((cell.y - first.y) * (cells.x + 1) + cell.x - first.x)];
        if (index == UINT32_MAX) {
            index = static_cast<uint32_t>(mesh->Vertices.size());
            mesh->Vertices.push_back(GroundVertex(data, cell.x, cell.y));
        }
        return index;
    };
    for (int32_t row = first.y; row < last.y; row += 2) {
        for (int32_t column = first.x; column < last.x; column += 2) {
            // Round the cell in the order of a fine cell's corners; each side is on the rim or not.
            const std::array corners{Vector2Int{column, row}, Vector2Int{column, row + 2},
                                     Vector2Int{column + 2, row + 2}, Vector2Int{column + 2, row}};
            const std::array onRim{column == first.x, row + 2 == last.y, column + 2 == last.x, row == first.y};
            // The fan starts at the corner of two inner sides, so that none of its triangles is flat.
            size_t start = 0;
            while (onRim[start] || onRim[(start + 3) % 4]) ++start;
            std::array<uint32_t, 6> ring{};
            size_t count = 0;
            for (size_t i = 0; i < 4; ++i) {
                const size_t side = (start + i) % 4;
                ring[count++] = at(corners[side]);
                if (onRim[side]) ring[count++] = at((corners[side] + corners[(side + 1) % 4]) / 2);
            }
            for (size_t i = 2; i < count; ++i)
                mesh->Indices.insert(mesh->Indices.end(), {ring[0], ring[i - 1], ring[i]});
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
    const Vector3 eye = camera.Host().Position();
    const bool coarseFar = Service<GraphicsQuality>().Preset().CoarseModels;
    for (const std::unique_ptr<Mesh>& chunk : _chunks) {
        const Bounds bounds = chunk->LocalBounds().Transformed(placement);
        if (!view.Intersects(bounds)) continue;
        const bool isFar = coarseFar && chunk->Coarse && Length(bounds.ClosestPoint(eye) - eye) > CoarseDistance;
        Mesh& mesh = isFar ? *chunk->Coarse : *chunk;
        if (const auto drawable = DrawableFor(0, mesh, mesh.Submesh(0))) list.Add(*drawable, placement);
    }
}

void Terrain::BuildChunks() {
    _chunks.clear();
    const int32_t cells = Data->Heights.Resolution() - 1;
    for (int32_t row = 0; row < cells; row += ChunkCells) {
        for (int32_t column = 0; column < cells; column += ChunkCells) {
            _chunks.push_back(BuildChunk(*Data, {column, row}));
            _chunks.back()->Coarse = BuildCoarseChunk(*Data, {column, row});
        }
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
