/*
 * Turns the bytes of a binary glTF file into vertex lists and a tree of nodes. Read converts the
 * meshes first, in the file's order, so that a mesh index in the file is also an index into the
 * result; then it walks the nodes of one scene from its roots. Accessors are checked against their
 * buffer when a reader is made, and faults leave as exceptions through Require. Positions, normals
 * and node poses are all mirrored in x and must stay in step, or meshes would no longer fit their
 * nodes.
 */
#include "platform/render/internal/GltfReader.h"

#include <tiny_gltf.h>

#include <bit>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <unordered_map>

namespace Corvantis {
namespace {

// Bounds the recursion in ReadNode. Roots have depth 0, so 64 levels pass and a 65th fails.
constexpr int32_t DeepestNode = 64;
constexpr Vector3 Mirror{-1, 1, 1};
// Exponents for each channel: a linear 0.5 becomes about 0.73, while alpha keeps its value.
constexpr Vector4 LinearToGamma{1 / 2.2f, 1 / 2.2f, 1 / 2.2f, 1};

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// Also catches the -1 that stands for an absent index. The result refers into the list itself, so
// it lasts as long as the list does.
template <class T>
const T& Element(const std::vector<T>& list, int index) {
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "the model refers to something that it lacks");
    return list[index];
}

/// Reads an accessor's elements whatever their type, having checked that all of them lie inside the file.
class AccessorReader {
public:
    // The reader keeps a reference to the accessor and a pointer into the buffer, so the model
    // must outlive it.
    AccessorReader(const tinygltf::Model& file, int index) : _accessor(Element(file.accessors, index)) {
        const tinygltf::BufferView& view = Element(file.bufferViews, _accessor.bufferView);
        const std::vector<unsigned char>& buffer = Element(file.buffers, view.buffer).data;
        _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        _components = tinygltf::GetNumComponentsInType(_accessor.type);
        _stride = _accessor.ByteStride(view);
        // Vector has room for four components, and a count above zero keeps the `Count() - 1`
        // below from wrapping round.
        Require(_componentSize > 0 && _components > 0 && _components <= 4 && _stride > 0 && Count() > 0 &&
                    !_accessor.sparse.isSparse,
                "the model has an accessor of a kind that is not supported");

        const uint64_t size = buffer.size();
        const uint64_t start = uint64_t{view.byteOffset} + _accessor.byteOffset;
        // Each part is held to the buffer's size by itself, so that huge values cannot wrap the
        // sum round to a small one. The last element needs its own bytes but not a full stride:
        // three elements of 12 bytes, 16 apart, from byte 8 need 8 + 2 * 16 + 12 = 52 bytes.
        Require(view.byteOffset <= size && _accessor.byteOffset <= size && Count() <= size &&
                    start + uint64_t{Count() - 1} * _stride + _componentSize * _components <= size,
                "the model's data runs past its end");
        _data = buffer.data() + start;
    }

    size_t Count() const { return _accessor.count; }

    /// Whole numbers are scaled to 0..1. A missing fourth component is 1.
    Vector4 Vector(size_t element) const {
        // AppendVertices counts by the positions, so a shorter list of normals, colors or uvs ends
        // here instead of being read past its end.
        Require(element < Count(), "the model's attributes differ in length");
        Vector4 result{0, 0, 0, 1};
        for (int i = 0; i < _components; ++i) {
            const unsigned char* at = _data + element * _stride + i * _componentSize;
            // The divisor is the largest value of the width: 255 for one byte, 65535 for two. A
            // byte of 128 gives about 0.502.
            result[i] = _accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT
                            ? Load<float>(at)
                            : static_cast<float>(Whole(at)) / (std::exp2(8.0f * _componentSize) - 1);
        }
        Require(IsFinite(result), "the model holds a number that is not finite");
        return result;
    }

    // Does not check `element`; the caller must stay below Count().
    uint32_t Index(size_t element) const { return Whole(_data + element * _stride); }

private:
    template <class T>
    static T Load(const unsigned char* at) {
        // The data may start at any byte, so the value is copied out rather than read through a
        // cast pointer, which would need alignment.
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }

    uint32_t Whole(const unsigned char* at) const {
        return _componentSize == 1 ? *at : _componentSize == 2 ? Load<uint16_t>(at) : Load<uint32_t>(at);
    }

    const tinygltf::Accessor& _accessor;
    const unsigned char* _data;
    int _componentSize, _components, _stride;
};

// Adds one vertex for each position. Attributes that the primitive lacks leave the vertex's
// defaults in place.
void AppendVertices(const tinygltf::Model& file, const tinygltf::Primitive& primitive, std::vector<Vertex>& vertices) {
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(AccessorReader(file, found->second));
    };
    const auto positions = attribute("POSITION"), normals = attribute("NORMAL");
    const auto colors = attribute("COLOR_0"), uvs = attribute("TEXCOORD_0");
    Require(positions.has_value(), "the model has a mesh without positions");

    for (size_t i = 0; i < positions->Count(); ++i) {
        Vertex& vertex = vertices.emplace_back();
        vertex.Position = Vector3(positions->Vector(i)) * Mirror;
        if (normals) vertex.Normal = Vector3(normals->Vector(i)) * Mirror;
        // glTF counts v from the top of the picture and this from the bottom, so 0.25 becomes
        // 0.75.
        if (uvs) vertex.Uv = Vector2(uvs->Vector(i)) * Vector2(1, -1) + Vector2(0, 1);
        if (colors) {
            // A power of a negative number is undefined, hence the floor at 0.
            const Vector4 color = glm::pow(glm::max(colors->Vector(i), 0.0f), LinearToGamma);
            vertex.Color = Color32::From({color.r, color.g, color.b, color.a});
        }
    }
}

// Gives indices relative to the primitive's own vertices. Without an accessor the vertices form
// triangles in the order they have: 0, 1, 2, then 3, 4, 5.
std::vector<uint32_t> ReadIndices(const tinygltf::Model& file, int accessor, size_t vertexCount) {
    std::vector<uint32_t> indices;
    if (accessor < 0) {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), 0);
    } else {
        const AccessorReader reader(file, accessor);
        for (size_t i = 0; i < reader.Count(); ++i) indices.push_back(reader.Index(i));
    }
    // The maximum needs a list that is not empty. AccessorReader refuses empty accessors, so both
    // branches above leave at least one index.
    Require(indices.size() % 3 == 0 && std::ranges::max(indices) < vertexCount, "the model has broken triangles");
    return indices;
}

/// Puts in each vertex's `Custom` the normal averaged over the vertices of its mesh that share its place. A copy pushed
/// out along that, as an outline is, stays whole at the creases of a faceted surface.
void AverageNormalsByPlace(std::vector<Vertex>& vertices) {
    struct PlaceHash {
        size_t operator()(const Vector3& place) const {
            size_t hash = 0;
            for (int i = 0; i < 3; ++i) hash = hash * 0x9E3779B1u + std::bit_cast<uint32_t>(place[i]);
            return hash;
        }
    };
    // Adding zero turns -0 into 0, which compares equal to it and must hash alike.
    const auto placeOf = [](const Vertex& vertex) { return vertex.Position + Vector3(0.0f); };
    std::unordered_map<Vector3, Vector3, PlaceHash> sums;
    for (const Vertex& vertex : vertices) sums[placeOf(vertex)] += vertex.Normal;
    for (Vertex& vertex : vertices) {
        // Three faces of a cube meet in a corner with a sum of (1, 1, 1), or about 0.577 each way
        // once normalized. Opposite normals cancel out and have no direction to normalize, so such
        // a vertex keeps its own.
        const Vector3 sum = sums[placeOf(vertex)];
        vertex.Custom = Vector4(Length(sum) > 1e-4f ? Normalized(sum) : vertex.Normal, 0);
    }
}

GltfModel::Geometry ReadGeometry(const tinygltf::Model& file, const tinygltf::Mesh& mesh) {
    GltfModel::Geometry geometry;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "the model has a mesh that is not made of triangles");
        // A primitive's indices start at 0, while all primitives share one vertex list. With 24
        // vertices already there, the triangle 0, 1, 2 is stored as 24, 26, 25.
        const auto base = static_cast<uint32_t>(geometry.Vertices.size());
        AppendVertices(file, primitive, geometry.Vertices);
        const std::vector<uint32_t> indices = ReadIndices(file, primitive.indices, geometry.Vertices.size() - base);

        geometry.Submeshes.push_back(
            {static_cast<uint32_t>(geometry.Indices.size()), static_cast<uint32_t>(indices.size())});
        geometry.MaterialNames.push_back(primitive.material < 0 ? ""
                                                                : Element(file.materials, primitive.material).name);
        for (size_t i = 0; i < indices.size(); i += 3) {
            // The file's fronts run anticlockwise.
            for (const size_t corner : {0, 2, 1}) geometry.Indices.push_back(base + indices[i + corner]);
        }
    }
    // Runs after the last primitive, so that seams between submeshes are averaged too.
    AverageNormalsByPlace(geometry.Vertices);
    return geometry;
}

// Parts that the file leaves out keep the node's defaults. A matrix, where there is one, replaces
// all three.
void ReadPose(const tinygltf::Node& source, GltfModel::Node& node) {
    if (source.translation.size() == 3) node.Position = glm::make_vec3(source.translation.data());
    if (source.scale.size() == 3) node.Scale = glm::make_vec3(source.scale.data());
    if (source.rotation.size() == 4) {
        const Vector4 q = glm::make_vec4(source.rotation.data());
        // The file stores x, y, z, w, but this constructor takes w first.
        node.Rotation = Quaternion(q.w, q.x, q.y, q.z);
    }
    if (source.matrix.size() == 16) {
        const Matrix4 matrix = glm::make_mat4(source.matrix.data());
        const Vector3 x = matrix[0], y = matrix[1], z = matrix[2];
        node.Position = matrix[3];
        node.Rotation = LookRotation(z, y);
        // A rotation cannot hold a reflection, so its sign goes into the x scale. With x = (-2, 0,
        // 0) and y and z along their axes, the product is -2 and the scale becomes (-2, 1, 1).
        node.Scale = {Length(x) * Sign(Dot(x, Cross(y, z))), Length(y), Length(z)};
    }
    node.Position *= Mirror;
    // Mirroring in x turns rotations about y and z the other way and leaves those about x alone.
    // The scale needs no change, as it acts along the axes.
    node.Rotation = glm::normalize(Quaternion(node.Rotation.w, node.Rotation.x, -node.Rotation.y, -node.Rotation.z));
    Require(IsFinite(node.Position) && IsFinite(node.Rotation) && IsFinite(node.Scale), "the model has a broken pose");
}

// `seen` is shared by all roots, so a node with two parents fails just as a cycle does.
GltfModel::Node ReadNode(const tinygltf::Model& file, int index, int32_t depth, std::vector<bool>& seen) {
    const tinygltf::Node& source = Element(file.nodes, index);
    Require(!seen[index] && depth < DeepestNode, "the model's nodes do not form a tree");
    seen[index] = true;

    GltfModel::Node node{.Name = source.name};
    ReadPose(source, node);
    // The subtraction gives back the same index; going through Element adds the check that the
    // mesh exists.
    if (source.mesh >= 0) node.Geometry = &Element(file.meshes, source.mesh) - file.meshes.data();
    if (node.Geometry && source.extras.Has("Coarse") && source.extras.Get("Coarse").IsInt()) {
        const int coarse = source.extras.Get("Coarse").GetNumberAsInt();
        node.CoarseGeometry = &Element(file.meshes, coarse) - file.meshes.data();
    }
    for (const int child : source.children) node.Children.push_back(ReadNode(file, child, depth + 1, seen));
    return node;
}

}

GltfModel GltfModel::Read(std::string_view bytes) {
    tinygltf::Model file;
    std::string errors, warnings;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &errors, &warnings,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error("the model is damaged: " + errors.substr(0, errors.find('\n')));
    }

    GltfModel model;
    for (const tinygltf::Mesh& mesh : file.meshes) model.Geometries.push_back(ReadGeometry(file, mesh));
    std::vector<bool> seen(file.nodes.size());
    // The default scene is -1 where the file names none, which selects the first. A file without
    // scenes fails in Element.
    for (const int root : Element(file.scenes, std::max(file.defaultScene, 0)).nodes) {
        model.Roots.push_back(ReadNode(file, root, 0, seen));
    }
    return model;
}

}
