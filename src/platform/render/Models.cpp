/*
 * Reads binary glTF files for two uses: as templates of their node tree, and as single meshes. The
 * two meet in a mesh name: the template writes the model's name, '#' and a geometry index, and
 * `Mesh::Load` later looks up that fragment in the same tree. Loading a mesh goes through a shared
 * slot that holds the model read last.
 */
#include "platform/render/Models.h"

#include "platform/core/Format.h"
#include "platform/core/Service.h"
#include "platform/render/internal/GltfReader.h"

namespace Corvantis {
namespace {

GltfModel ReadModel(const AssetFile& file) {
    const std::string bytes = file.Read();
    try {
        return GltfModel::Read(bytes);
    } catch (const std::exception& error) {
        // Only parsing is inside the try, so an error in its content is reported against the file,
        // while one from `Read` passes through as it is.
        file.Fail(error.what());
    }
}

/// A model's meshes are asked for one after another, and this spares reading the file for each.
struct LatestModel {
    std::string Path;
    GltfModel Model;
};

DataNode NodeToTemplate(const GltfModel::Node& node, const GltfModel& model, const std::string& modelName) {
    DataNode object = DataNode::Record();
    object.Set("Name", DataNode::Text(node.Name));
    const auto set = [&object](const char* key, const auto& value) {
        DataNode written;
        WriteValue(value, written);
        object.Set(key, std::move(written));
    };
    set("Position", node.Position);
    set("Rotation", node.Rotation);
    set("Scale", node.Scale);

    if (node.Geometry) {
        DataNode& renderer = object.Set("Components", DataNode::List()).Append(DataNode::Record());
        renderer.Set("Type", DataNode::Text("MeshRenderer"));
        // Geometry 2 of "Models/Barrel" becomes "Models/Barrel#2", a number that `FindGeometry`
        // compares with the node's index.
        renderer.Set("Mesh", DataNode::Text(Format("{0}#{1}", modelName, *node.Geometry)));
        DataNode& materials = renderer.Set("Materials", DataNode::List());
        for (const std::string& name : model.Geometries[*node.Geometry].MaterialNames) {
            materials.Append(DataNode::Text("Materials/" + (name.empty() ? "Lit" : name)));
        }
    }
    DataNode& children = object.Set("Children", DataNode::List());
    for (const GltfModel::Node& child : node.Children) children.Append(NodeToTemplate(child, model, modelName));
    return object;
}

// Searches depth first, a node before its children. An empty fragment takes the first node with
// geometry. The result points into the given nodes, so it lasts no longer than they do.
const GltfModel::Node* FindGeometry(std::span<const GltfModel::Node> nodes, const std::string& fragment) {
    for (const GltfModel::Node& node : nodes) {
        if (node.Geometry &&
            (fragment.empty() || fragment == node.Name || fragment == std::to_string(*node.Geometry))) {
            return &node;
        }
        if (const auto below = FindGeometry(node.Children, fragment)) return below;
    }
    return nullptr;
}

// Copies the lists, because the model stays in the shared slot and may be asked for the same
// geometry again.
std::unique_ptr<Mesh> MeshOf(const GltfModel::Geometry& geometry) {
    auto mesh = std::make_unique<Mesh>();
    mesh->Vertices = geometry.Vertices;
    mesh->Indices = geometry.Indices;
    mesh->Submeshes = geometry.Submeshes;
    mesh->Apply();
    return mesh;
}

}

DataNode ImportModel(const AssetFile& file) {
    const GltfModel model = ReadModel(file);
    if (model.Roots.size() == 1) return NodeToTemplate(model.Roots[0], model, file.Name);
    // A template has a single root, so several roots, or none, go under an added one.
    // "Models/Barrel" names it "Barrel"; without a slash, `rfind` gives npos, which plus one wraps
    // to 0 and keeps the whole name.
    const GltfModel::Node root{.Name = file.Name.substr(file.Name.rfind('/') + 1), .Children = model.Roots};
    return NodeToTemplate(root, model, file.Name);
}

std::unique_ptr<Mesh> Mesh::Load(const AssetFile& file) {
    LatestModel& latest = Service<LatestModel>();
    // The file is read before anything is assigned, so a failure leaves the former path and model
    // together.
    if (latest.Path != file.Path) latest = {file.Path, ReadModel(file)};
    const GltfModel::Node* node = FindGeometry(latest.Model.Roots, file.Fragment);
    if (!node) file.Fail(Format("there is no mesh '{0}'", file.Fragment));

    std::unique_ptr<Mesh> mesh = MeshOf(latest.Model.Geometries[*node->Geometry]);
    if (node->CoarseGeometry) mesh->Coarse = MeshOf(latest.Model.Geometries[*node->CoarseGeometry]);
    return mesh;
}

}
