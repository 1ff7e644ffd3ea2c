/*
 * Moves the minimap camera with the view's focus and renders it at its own rate. With a positive
 * rate the camera component is disabled and LateUpdate calls Render itself.
 */
#include "ui/minimap/MinimapCamera.h"

#include "characters/cameras/CameraController.h"
#include "platform/core/Random.h"
#include "platform/input/InputDevices.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace Corvantis::Ui {

void MinimapCamera::Describe(TypeBuilder<MinimapCamera>& type) {
    type.Field("Camera", &MinimapCamera::Camera).Field("RenderFramerate", &MinimapCamera::RenderFramerate);
}

void MinimapCamera::Awake() {
    if (!Camera) Camera = GetComponent<Corvantis::Camera>();
    Camera->SetEnabled(RenderFramerate <= 0);
    // Out of step with whatever else renders at intervals.
    if (RenderFramerate > 0) _nextRenderTime = Time::Now() + Random::Value() / RenderFramerate;
}

void MinimapCamera::Start() {
    // Gives the map a first picture before the random first wait is over.
    if (!Camera->IsEnabled()) Camera->Render();
}

void MinimapCamera::LateUpdate() {
    if (const Ref<Cameras::CameraController> view = Cameras::CameraController::Instance()) {
        // Only x and z follow. The height stays as placed in the scene.
        Host().SetPosition({view->Focus().x, Host().Position().y, view->Focus().z});
    }
    if (Service<InputDevices>().GetKeyDown(KeyCode::Backslash)) _disabled = !_disabled;
    if (RenderFramerate <= 0 || _disabled || Time::Now() < _nextRenderTime) return;
    Camera->Render();
    // Counted from this render, so a slow frame is not made up for by extra ones.
    _nextRenderTime = Time::Now() + 1 / RenderFramerate;
}

}
