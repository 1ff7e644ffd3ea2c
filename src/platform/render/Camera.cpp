/*
 * Turns a camera's fields and its host's pose into a view-projection matrix, and converts points
 * between world, viewport and screen. Both rest on half the view's size at a given distance, so
 * that drawing and picking agree. Nothing is cached here, so a moved host counts at the next call.
 * Enabling enters the camera with the render system, and disabling takes it out.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/internal/RenderSystem.h"
#include "platform/window/Screen.h"

namespace Corvantis {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("Orthographic", &Camera::Orthographic)
        .Field("FieldOfView", &Camera::FieldOfView)
        .Field("OrthographicSize", &Camera::OrthographicSize)
        .Field("NearClip", &Camera::NearClip)
        .Field("FarClip", &Camera::FarClip)
        .Field("CullingMask", &Camera::CullingMask)
        .Field("Background", &Camera::Background)
        .Field("BackgroundColor", &Camera::BackgroundColor)
        .Field("TargetTexture", &Camera::TargetTexture)
        .Field("Depth", &Camera::Depth);
}

Ref<Camera> Camera::Main() {
    return Service<RenderSystem>().MainCamera();
}

void Camera::OnEnable() {
    Service<RenderSystem>().Add(*this);
}

void Camera::OnDisable() {
    Service<RenderSystem>().Remove(*this);
}

void Camera::Render() {
    Service<RenderSystem>().RenderByHand(*this);
}

Vector2Int Camera::PixelSize() const {
    return TargetTexture ? TargetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // Taken as floats, since in whole numbers 1920 / 1080 would give 1.
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

// In perspective the size grows with distance: 60 degrees at distance 10 give a half height of 10
// * tan(30 degrees), about 5.77. An orthographic view ignores the distance.
Vector2 Camera::HalfView(float distance) const {
    const float height = Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * DegreesToRadians / 2);
    return {height * Aspect(), height};
}

Matrix4 Camera::ViewProjection() const {
    // The frustum's side bounds are measured on the near plane, hence the size at that distance.
    const Vector2 half = HalfView(NearClip);
    const Matrix4 projection = Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                            : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
    // World points are moved first and turned second, so the offset has to be turned as well. The
    // host's scale plays no part.
    const Quaternion unturn = Inverse(Host().Rotation());
    return projection * ComposeMatrix(unturn * -Host().Position(), unturn, Vector3(1));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Host().InverseTransformDirection(world - Host().Position());
    const Vector2 half = HalfView(local.z);
    // In perspective the view has no size at distance 0, so x and y become 0 there instead of a
    // division by zero.
    return {half.y == 0 ? Vector2() : Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 local{(Vector2(viewport) * 2.0f - 1.0f) * HalfView(viewport.z), viewport.z};
    return Host().Position() + Host().TransformDirection(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(screen / Vector3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // The offset at distance 1 is the ray's sideways slope. Orthographic rays are parallel, so
    // theirs is zero.
    const Vector2 slope = Orthographic ? Vector2() : (viewport * 2.0f - 1.0f) * HalfView(1);
    return {ViewportToWorldPoint({viewport, NearClip}), Host().TransformDirection(Normalized(Vector3(slope, 1)))};
}

}
