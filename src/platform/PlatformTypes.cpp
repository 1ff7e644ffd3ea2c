#include "platform/PlatformTypes.h"

#include "platform/scene/Component.h"

namespace Corvantis {

void RegisterPlatformTypes() {
    RegisterTypes<SceneObject, Component>();
}

}
