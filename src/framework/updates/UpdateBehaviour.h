#pragma once

#include "framework/updates/UpdateManager.h"

namespace Corvantis::Updates {

/// A component that gets time-sliced updates while it is enabled. One that also wants per-frame updates switches them
/// on itself, again after each enabling.
class UpdateBehaviour : public Component, public UpdateableSliced, public UpdateablePerFrame {
public:
    static Ref<UpdateManager> Updates() { return UpdateManager::Instance(); }

    bool Started() const { return _started; }

    bool CanUpdateSliced() const final { return _canUpdateSliced; }
    void SetCanUpdateSliced(bool value);
    bool CanUpdatePerFrame() const final { return _canUpdatePerFrame; }
    void SetCanUpdatePerFrame(bool value);

    void UpdateSliced() override {}
    void UpdatePerFrame() override {}

protected:
    UpdateBehaviour() = default;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _canUpdateSliced = false;
    bool _canUpdatePerFrame = false;
    bool _started = false;
};

}
