/*
 * Declares the function that registers the camera rig's component types.
 */
#pragma once

namespace Corvantis {

void RegisterCameraTypes();

}
