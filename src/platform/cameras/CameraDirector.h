#pragma once

#include "platform/cameras/VirtualCamera.h"

namespace Corvantis {

/// Sits on the real camera and gives it the shot of the highest virtual camera, easing from one to the next in game
/// time. The first is cut to, and while there is none the camera stays where it is.
class CameraDirector : public Component {
public:
    float BlendTime = 1;  ///< Seconds, for virtual cameras that have none of their own.

    static void Describe(TypeBuilder<CameraDirector>& type);

    Ref<VirtualCamera> LiveCamera() const { return _live; }
    bool IsBlending() const { return _blendLeft > 0; }

private:
    void LateUpdate() override;

    void SwitchTo(VirtualCamera& camera);

    Ref<VirtualCamera> _live;
    Ref<VirtualCamera> _outgoing;
    std::optional<CameraShot> _shown;
    CameraShot _from;
    float _blendTime = 0, _blendLeft = 0;
};

}
