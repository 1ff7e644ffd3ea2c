/*
 * Hands the camera rig's component types to RegisterTypes in a single call.
 */
#include "platform/cameras/CameraTypes.h"

#include "platform/cameras/CameraDirector.h"
#include "platform/cameras/Dolly.h"
#include "platform/cameras/TargetGroup.h"

namespace Corvantis {

void RegisterCameraTypes() {
    RegisterTypes<CameraDirector, DollyCart, DollyPath, TargetGroup, VirtualCamera>();
}

}
