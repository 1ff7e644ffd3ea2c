/*
 * Writes a tree of model nodes as one binary glTF file, returned as a string. AddNode walks the
 * tree, AddMesh sorts a surface's triangles into one batch per material, and AddAccessor appends
 * each batch's lists to the single buffer. Everything refers to everything else by index into the
 * model's lists. Vertices, translations and rotations are all mirrored in x, and have to stay in
 * step.
 */
#include <tiny_gltf.h>

#include <map>
#include <sstream>

#include "bake/models/Model.h"

namespace Corvantis::Bake {

namespace {

/// The vertices and indices of the triangles that share a material.
struct Batch {
    std::vector<Vector3> Positions, Normals;
    std::vector<Vector4> Colors;
    std::vector<Vector2> Uvs;
    std::vector<uint16_t> Indices;
    // Finds the vertex that a corner can share, by its rounded values.
    std::map<std::array<int32_t, 12>, uint16_t> Known;

    void Add(const Corner& corner) {
        const Vector3 p = corner.Position, n = corner.Normal;
        const Color c = corner.Tint;
        const std::array values{p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, corner.Uv.x, corner.Uv.y};
        std::array<int32_t, 12> key{};
        // Values that round to the same 1/4096 count as equal, and the first corner's exact values
        // are kept: 0.5 and 0.50005 both become 2048. Values beyond about 524,000 would not fit
        // the key.
        std::ranges::transform(values, key.begin(), [](float value) { return RoundToInt(value * 4096); });

        const auto [entry, isNew] = Known.try_emplace(key, static_cast<uint16_t>(Positions.size()));
        Indices.push_back(entry->second);
        if (!isNew) return;
        // The highest index is thus 65534, as glTF reserves 65535 in 16-bit indices.
        if (Positions.size() == UINT16_MAX) throw std::runtime_error("a part has too many vertices");
        Positions.push_back(p);
        Normals.push_back(n);
        Colors.push_back(c.ToVector());
        Uvs.push_back(corner.Uv);
    }
};

class GlbWriter {
public:
    // The one buffer must exist before AddAccessor writes to it.
    explicit GlbWriter(bool withUvs) : _withUvs(withUvs) { _model.buffers.emplace_back(); }

    std::string Write(const ModelNode& root) {
        _model.asset.generator = "quorvel-bake";
        _model.scenes.emplace_back().nodes = {AddNode(root)};
        _model.defaultScene = 0;
        std::ostringstream bytes;
        // The last two arguments turn off pretty printing and choose the binary form.
        if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&_model, bytes, false, true)) {
            throw std::runtime_error("cannot write the model");
        }
        return std::move(bytes).str();
    }

private:
    template <class T>
    static int Push(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        return static_cast<int>(list.size()) - 1;
    }

    int AddNode(const ModelNode& part) {
        // Takes the slot before the children take theirs, so a parent's index comes first. The
        // node is filled in apart and moved in at the end, because adding children can reallocate
        // the list.
        const int index = Push(_model.nodes, {});
        tinygltf::Node node;
        node.name = part.Name;
        node.translation = {-part.Position.x, part.Position.y, part.Position.z};
        // Mirroring x reverses turns about y and z, but not those about x.
        node.rotation = {part.Rotation.x, -part.Rotation.y, -part.Rotation.z, part.Rotation.w};
        if (!part.Surface.empty()) node.mesh = AddMesh(part.Name, part.Surface);
        // No node's mesh field points to the coarse mesh; its index is found only under this key
        // in the extras.
        if (!part.Coarse.empty()) {
            node.extras =
                tinygltf::Value(tinygltf::Value::Object{{"Coarse", tinygltf::Value(AddMesh(part.Name, part.Coarse))}});
        }
        for (const ModelNode& child : part.Children) node.children.push_back(AddNode(child));
        _model.nodes[index] = std::move(node);
        return index;
    }

    // Takes the surface by value because the mirroring changes it in place.
    int AddMesh(const std::string& name, Surface surface) {
        Transform(surface, ComposeMatrix({}, {}, {-1, 1, 1}));
        std::map<int, Batch> batches;
        for (const Triangle& triangle : surface) {
            Batch& batch = batches[MaterialIndex(triangle.Material)];
            for (Corner corner : triangle.Corners) {
                // Cleared before the corner is added, so that corners which differ only in texture
                // coordinates share a vertex when none are written.
                if (!_withUvs) corner.Uv = {};
                batch.Add(corner);
            }
        }
        tinygltf::Mesh mesh;
        mesh.name = name;
        for (const auto& [material, batch] : batches) mesh.primitives.push_back(MakePrimitive(material, batch));
        return Push(_model.meshes, std::move(mesh));
    }

    // Materials are shared by name across all meshes of the model. The metallic factor is set
    // because glTF's default is 1, fully metal.
    int MaterialIndex(const std::string& name) {
        const auto known = std::ranges::find(_model.materials, name, &tinygltf::Material::name);
        if (known != _model.materials.end()) return static_cast<int>(known - _model.materials.begin());
        tinygltf::Material material;
        material.name = name;
        material.pbrMetallicRoughness.metallicFactor = 0;
        return Push(_model.materials, std::move(material));
    }

    tinygltf::Primitive MakePrimitive(int material, const Batch& batch) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = material;
        primitive.attributes["POSITION"] = AddAccessor(batch.Positions, TINYGLTF_TYPE_VEC3);
        Vector3 low(Infinity), high(-Infinity);
        for (Vector3 position : batch.Positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        // glTF requires these bounds for positions. They must be set before the next AddAccessor
        // call, while the positions' accessor is still the last. A batch has at least one
        // triangle, so the bounds are finite.
        _model.accessors.back().minValues = {low.x, low.y, low.z};
        _model.accessors.back().maxValues = {high.x, high.y, high.z};
        primitive.attributes["NORMAL"] = AddAccessor(batch.Normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = AddAccessor(batch.Colors, TINYGLTF_TYPE_VEC4);
        if (_withUvs) primitive.attributes["TEXCOORD_0"] = AddAccessor(batch.Uvs, TINYGLTF_TYPE_VEC2);
        primitive.indices = AddAccessor(batch.Indices, TINYGLTF_TYPE_SCALAR);
        return primitive;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& items, int type) {
        // Any integral type is declared as unsigned short, so indices must be 16 bits wide. Other
        // items are copied byte for byte and must be tightly packed floats.
        constexpr bool AreIndices = std::is_integral_v<T>;
        std::vector<unsigned char>& data = _model.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = AreIndices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
        const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        // Pads to a multiple of four so that the next list starts aligned for floats. Three
        // indices take 6 bytes and are padded to 8, while the view's length stays 6.
        data.resize((data.size() + 3) / 4 * 4);

        tinygltf::Accessor accessor;
        accessor.bufferView = Push(_model.bufferViews, std::move(view));
        accessor.componentType = AreIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT : TINYGLTF_COMPONENT_TYPE_FLOAT;
        accessor.count = items.size();
        accessor.type = type;
        return Push(_model.accessors, std::move(accessor));
    }

    bool _withUvs;
    tinygltf::Model _model;
};

}

// Uses a fresh writer each time, since a writer's model keeps all that was added to it.
std::string WriteGlb(const ModelNode& root, bool withUvs) {
    return GlbWriter(withUvs).Write(root);
}

}
