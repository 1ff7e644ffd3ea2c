#pragma once

#include "platform/animation/AnimatorController.h"

namespace Corvantis {

struct AnimatorParameter {
    float Value = 0;
    bool IsTriggered = false;
};

/// How a node differs from its rest pose.
struct PoseOffset {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    float Coverage = 0;  ///< How much of it comes from keys, 0..1: that much of the earlier layers is replaced.
};

/// One animator's progress through one layer.
class LayerPlayer {
public:
    float Weight;

    LayerPlayer(const AnimationLayer& layer, size_t channelCount);

    const AnimationLayer& Layer() const { return *_layer; }
    /// Null while no state's conditions hold.
    const AnimationState* State() const { return _state; }

    void Rewind();
    void Advance(std::span<const AnimatorParameter> parameters, float dt);
    /// Lays this layer over the pose of those before it.
    void ApplyTo(std::span<PoseOffset> pose, std::span<const AnimatorParameter> parameters) const;

private:
    void ChooseState(std::span<const AnimatorParameter> parameters);
    void Enter(const AnimationState* state, bool triggered);
    void Sample();

    const AnimationLayer* _layer;
    const AnimationState* _state = nullptr;
    bool _hasStarted = false;
    bool _playsToEnd = false;
    float _laps = 0;
    float _fadeTime = 0, _fadeLeft = 0;
    std::vector<PoseOffset> _pose;
    std::vector<PoseOffset> _fadeFrom;  ///< Frozen when the state changed, so a fade can be interrupted by another.
};

}
