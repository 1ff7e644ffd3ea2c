/*
 * Registers the six physics types together, through a single call of the RegisterTypes template.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Corvantis {

void RegisterPhysicsTypes() {
    RegisterTypes<BoxCollider, CapsuleCollider, MeshCollider, PhysicsMaterial, Rigidbody, SphereCollider>();
}

}
