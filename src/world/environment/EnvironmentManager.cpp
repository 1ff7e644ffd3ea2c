/*
 * Gives gameplay one place to ask about pollution and passes the questions on to the camera, which
 * therefore has to be assigned before the instance methods are called.
 */
#include "world/environment/EnvironmentManager.h"

#include "gameflow/scenes/LevelManager.h"
#include "world/environment/EnvironmentCamera.h"

namespace Corvantis::Environment {

void EnvironmentManager::Describe(TypeBuilder<EnvironmentManager>& type) {
    type.Field("Camera", &EnvironmentManager::Camera)
        .Operation("RequestStateUpdate", &EnvironmentManager::RequestStateUpdate);
}

Vector3 EnvironmentManager::Size() {
    const Ref<Levels::LevelManager> level = Levels::LevelManager::Instance();
    // Without a level the map still needs a side that is not zero, since the camera's scale
    // divides by it.
    return level ? level->Size() : Vector3(64, 10, 64);
}

float EnvironmentManager::GetElevationAt(Vector3 position) {
    return EnvironmentCamera::GetElevationAt(position);
}

EnvironmentState EnvironmentManager::StateAt(Vector3 position) {
    const Ref<EnvironmentManager> manager = Instance();
    // Without a manager the elevation still comes from the terrain, and the other members keep
    // their defaults.
    return manager ? manager->GetStateAt(position) : EnvironmentState{.Elevation = GetElevationAt(position)};
}

EnvironmentState EnvironmentManager::GetStateAt(Vector3 position) const {
    return Camera->GetStateAt(position);
}

void EnvironmentManager::RequestStateUpdate(float delay) {
    Camera->RequestStateUpdate(delay);
}

}
