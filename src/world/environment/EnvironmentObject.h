#pragma once

#include "framework/updates/UpdateBehaviour.h"
#include "world/environment/EnvironmentState.h"

namespace Corvantis::Environment {

class EnvironmentManager;

/// A reaction to the pollution where its EnvironmentObject stands. It reads `Pollution`, never the air's.
class EnvironmentBehaviour : public Component {
public:
    /// Sets the look at once.
    virtual void InitEnvironment(EnvironmentState state) = 0;
    /// Every `UpdateInterval` while the pollution keeps still.
    virtual void UpdateEnvironmentSliced(EnvironmentState state) = 0;
    /// Every frame while it moves.
    virtual void UpdateEnvironmentPerFrame(EnvironmentState state) = 0;

protected:
    EnvironmentBehaviour() = default;
};

/// Samples the pollution for the EnvironmentBehaviours on its object and below it. There are many of these, so each
/// looks now and then, at its own moments, and only one whose ground is being cleaned or fouled looks every frame, for
/// `PollutionPerFrameCooldown` seconds after the last change.
class EnvironmentObject : public Updates::UpdateBehaviour {
public:
    float UpdateInterval = 2;                  ///< Seconds between looks while nothing changes.
    float PollutionPerFrameThreshold = 0.05f;  ///< A change of more than this is movement.
    float PollutionPerFrameCooldown = 5;       ///< Seconds.

    static void Describe(TypeBuilder<EnvironmentObject>& type);

    /// As of its last look.
    const EnvironmentState& State() const { return _state; }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void UpdateSliced() override;
    void UpdatePerFrame() override { UpdateState(true); }

    void InitState();
    void UpdateState(bool perFrame);
    void UpdateLocalEnvironmentState();

    Ref<EnvironmentManager> _environment;
    EnvironmentState _state;
    float _nextUpdateTime = 0;
    float _pollutionPerFrame = 0;  ///< What a change is measured from.
    float _updatePerFrameExpiry = 0;
    std::vector<Ref<EnvironmentBehaviour>> _behaviours;
};

}
