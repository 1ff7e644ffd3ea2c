#pragma once

#include "platform/scene/Component.h"

namespace Corvantis::Ui {

/// Keeps the minimap's camera above the focus, and renders it now and then. Backslash switches that off and on.
class MinimapCamera : public Component {
public:
    Ref<Corvantis::Camera> Camera;  ///< Unset: the one on this object.
    float RenderFramerate = 30;     ///< In game time. 0 or less: the camera renders every frame by itself.

    static void Describe(TypeBuilder<MinimapCamera>& type);

private:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    float _nextRenderTime = 0;
    bool _disabled = false;
};

}
