#pragma once

#include <memory>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/math/Color.h"
#include "platform/math/Geometry.h"
#include "platform/render/GpuHandle.h"

namespace Corvantis {

struct Vertex {
    Vector3 Position;
    Vector3 Normal = Direction::Up;
    Vector2 Uv;
    Color32 Color{255, 255, 255, 255};
    Color32 SecondColor;  ///< This and `Custom` mean whatever the shader makes of them.
    /// In a model, xyz is the normal averaged over the vertices at this place: pushed out along it, a faceted surface
    /// stays whole.
    Vector4 Custom;
};

struct IndexRange {
    uint32_t First = 0;
    uint32_t Count = 0;

    bool operator==(const IndexRange&) const = default;
};

enum class Topology { Triangles, Lines };

/// Geometry, loaded from a model or written by code. A triangle's front is the side from which it runs clockwise.
class Mesh : public Asset {
public:
    static constexpr std::string_view Extension = ".glb";
    static constexpr bool LeftOutWhenBroken = true;

    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<IndexRange> Submeshes;  ///< One for each material slot. Empty: a single one of all indices.
    Corvantis::Topology Topology = Corvantis::Topology::Triangles;
    /// The same shape in fewer triangles, with the same slots, drawn at the two lowest qualities. Only the mesh of a
    /// model's node, and a chunk of ground, which is drawn so only far from the camera, may have one.
    std::unique_ptr<Mesh> Coarse;

    /// "Models/Barrel" is that model's first mesh, and "Models/Barrel#Lid" the mesh of a node.
    static std::unique_ptr<Mesh> Load(const AssetFile& file);

    /// Makes changes to the fields count, and recomputes the bounds. Throws std::out_of_range for a stray index.
    void Apply();
    /// The same, but cheaper, when only the contents of `Vertices` have changed.
    void ApplyVertices();
    /// For geometry that code writes anew every frame and no camera culls: makes the changes count, without checking
    /// the indices or measuring the bounds, which keep their last value.
    void ApplyUnmeasured();

    /// Appends two triangles over corners that run clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Empties the mesh but keeps its memory.
    void Clear();

    const Bounds& LocalBounds() const { return _bounds; }
    size_t SubmeshCount() const { return std::max<size_t>(Submeshes.size(), 1); }
    IndexRange Submesh(size_t index) const;

private:
    friend class GraphicsDevice;

    Bounds _bounds;
    uint32_t _indexCount = 0;  ///< As last applied.
    bool _verticesChanged = false, _indicesChanged = false;
    GpuHandle _vertexArray{GpuObject::VertexArray};
    GpuHandle _vertexBuffer{GpuObject::Buffer}, _indexBuffer{GpuObject::Buffer};
};

}
