/*
 * Turns meshes into collision triangles and gives them to shapes. The cache builds a TriangleMesh
 * on a mesh's first use, and colliders with the same mesh share it; each adds its own pose and
 * scale in Fit.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/internal/Shape.h"
#include "platform/physics/internal/TriangleMesh.h"
#include "platform/render/Mesh.h"

namespace Corvantis {

namespace {

class TriangleMeshCache {
public:
    /// Null for a mesh without triangles.
    std::shared_ptr<TriangleMesh> Get(Ref<Mesh> mesh) {
        if (const auto found = _entries.find(mesh); found != _entries.end()) return found->second;
        // Entries whose mesh is gone are dropped only when a new mesh comes in.
        std::erase_if(_entries, [](const auto& entry) { return !entry.first; });

        std::vector<Triangle> triangles;
        const auto corner = [&](size_t index) { return mesh->Vertices.at(mesh->Indices[index]).Position; };
        // Leftover indices are ignored: 7 make two triangles. Writing i + 2 avoids an unsigned
        // wrap on short lists.
        for (size_t i = 0; i + 2 < mesh->Indices.size(); i += 3)
            triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
        // The null of an empty mesh is stored too, so it is not examined again.
        return _entries[mesh] = triangles.empty() ? nullptr : std::make_shared<TriangleMesh>(triangles);
    }

private:
    std::unordered_map<Ref<Mesh>, std::shared_ptr<TriangleMesh>> _entries;
};

}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("Mesh", &MeshCollider::_mesh);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    // Ends contacts with the old triangles at once, before the update that Invalidate asks for.
    LeaveWorld();
    Invalidate();
}

bool MeshCollider::Fit(Shape& shape) {
    std::shared_ptr<TriangleMesh> triangles = _mesh ? Service<TriangleMeshCache>().Get(_mesh) : nullptr;
    if (!triangles) return false;
    shape.Position = Host().Position();
    shape.Rotation = Host().Rotation();
    shape.SetMesh(std::move(triangles), Host().WorldScale());
    return true;
}

}
