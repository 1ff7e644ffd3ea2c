#pragma once

#include "platform/physics/Collider.h"

namespace Corvantis {

class Mesh;

/// The triangles of a mesh, for scenery and kinematic bodies: it is hollow, and passes through terrain and its own
/// kind. Changes to the mesh after its first use are not seen.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    void SetMesh(Ref<Mesh> mesh);

private:
    bool Fit(Shape& shape) override;

    Ref<Mesh> _mesh;
};

}
