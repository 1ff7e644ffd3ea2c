#pragma once

/// The places of the camera rig in the late update. All come before the default of 0, so that whatever else runs late
/// sees this frame's view.
namespace Corvantis::CameraOrder {

inline constexpr int Cart = -400;
inline constexpr int Group = -300;
inline constexpr int Virtual = -200;
inline constexpr int Director = -100;

}
