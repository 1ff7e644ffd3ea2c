#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Corvantis {

/// What is behind all that a camera draws. `Keep` leaves the picture as it was.
enum class CameraBackground { Sky, Color, Keep };

/// Looks along its object's z. While it is enabled it renders every frame.
///
/// Screen points are pixels of its target, and viewport points shares of it, both from the bottom left. Their z is the
/// distance in front of the camera, which is negative behind it.
class Camera : public Component {
public:
    bool Orthographic = false;
    float FieldOfView = 60;      ///< Degrees from the bottom edge to the top.
    float OrthographicSize = 5;  ///< Half the height of the view.
    float NearClip = 0.3f;
    float FarClip = 300;
    LayerMask CullingMask = LayerMask::Everything();
    CameraBackground Background = CameraBackground::Sky;
    Color BackgroundColor = Color::Black;
    Ref<RenderTexture> TargetTexture;  ///< Unset: the screen.
    int32_t Depth = 0;                 ///< Cameras render in rising order of this.

    static void Describe(TypeBuilder<Camera>& type);

    /// The first of the enabled cameras that draw on the screen.
    static Ref<Camera> Main();

    /// Renders into the target texture now, even if the camera is disabled. Throws when there is no target.
    void Render();

    Vector2Int PixelSize() const;
    float Aspect() const;
    Matrix4 ViewProjection() const;
    Frustum ViewFrustum() const { return Frustum::FromMatrix(ViewProjection()); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(screen / Vector2(PixelSize())); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Half the width and height of the view at that distance.
    Vector2 HalfView(float distance) const;
};

}
