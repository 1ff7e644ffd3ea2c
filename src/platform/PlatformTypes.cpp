#include "platform/PlatformTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiTypes.h"
#include "platform/video/VideoTypes.h"

namespace Corvantis {

void RegisterPlatformTypes() {
    RegisterTypes<SceneObject, Component>();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterVideoTypes();
    RegisterUiTypes();
}

}
