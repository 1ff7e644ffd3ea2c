/*
 * Gathers the registration functions of the platform's parts behind one call: the basic scene
 * types first, then one function for each part. Each part lists its types in its own function, so
 * only a new part needs an include and a call here.
 */
#include "platform/PlatformTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/behaviour/BehaviourTypes.h"
#include "platform/cameras/CameraTypes.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/Component.h"
#include "platform/terrain/TerrainTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/video/VideoTypes.h"

namespace Corvantis {

void RegisterPlatformTypes() {
    RegisterTypes<SceneObject, Component>();
    RegisterPhysicsTypes();
    RegisterTerrainTypes();
    RegisterNavigationTypes();
    RegisterBehaviourTypes();
    RegisterAnimationTypes();
    RegisterCameraTypes();
    RegisterRenderTypes();
    RegisterParticleTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    RegisterUiTypes();
}

}
