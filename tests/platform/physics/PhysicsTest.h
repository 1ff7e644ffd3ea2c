/*
 * Sets up physics tests: one step of Step seconds runs in each frame, and short helpers build
 * boxes, a floor and bodies in the current scene. The references they return belong to the scene
 * and are of no use after a Restart or once the object is destroyed.
 */
#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace Corvantis {

/// Runs one physics step a frame.
class PhysicsTest : public SceneTest {
protected:
    static constexpr float Step = 0.02f;
    static constexpr float G = 9.81f;

    PhysicsTest() { FrameTime = Step; }

    static SceneObject& AddObject(std::string name, Vector3 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }

    static BoxCollider& AddBox(Vector3 position, Vector3 size) {
        auto& box = AddObject("Box", position).AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// Its top is at height 0.
    static BoxCollider& AddFloor() { return AddBox({0, -0.5f, 0}, {200, 1, 200}); }

    // Gives the body a ball unless another shape is named. No mass, drag or size is set, so tests
    // rely on the components' defaults.
    template <class Shape = SphereCollider>
    static Rigidbody& AddBody(Vector3 position) {
        SceneObject& object = AddObject("Body", position);
        object.AddComponent<Shape>();
        return object.AddComponent<Rigidbody>();
    }
};

}
