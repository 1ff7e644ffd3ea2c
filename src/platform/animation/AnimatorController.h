#pragma once

#include "platform/animation/Keyframes.h"
#include "platform/content/Asset.h"

namespace Corvantis {

/// Keys for one named object of a model, as changes to its rest pose, or else for one parameter.
struct AnimationTrack {
    std::string Node;  ///< "." is the animator's own object.
    std::vector<Vector4> Position, Rotation, Scale;
    std::string Parameter;
    std::vector<Vector2> Values;
    KeyBlend Blend = KeyBlend::Smooth;
    float Phase = 0;  ///< How far it runs ahead in a loop, in laps.

    size_t Channel = 0;

    static void Describe(TypeBuilder<AnimationTrack>& type);
};

/// In content: "Dead", "!Grounded", "Speed > 0.5" or "Speed < 3".
struct AnimationCondition {
    enum class Test { IsSet, IsClear, Above, Below };

    std::string Parameter;
    Test Kind = Test::IsSet;
    float Threshold = 0;

    size_t ParameterIndex = 0;

    bool HoldsFor(float value) const;
};

void ReadValue(AnimationCondition& condition, const DataNode& node, const ReadContext& context);

/// A clip, and when to play it.
struct AnimationState {
    std::string Name;
    std::vector<AnimationCondition> When;  ///< All must hold.
    float Duration = 1;                    ///< Seconds.
    bool Loop = true;
    float Fade = 0.15f;          ///< Seconds that it takes to come in.
    std::string SpeedParameter;  ///< If set, its value scales the passing of time.
    std::vector<AnimationTrack> Tracks;

    std::optional<size_t> SpeedIndex;

    static void Describe(TypeBuilder<AnimationState>& type);
};

/// Plays the first of its states whose conditions hold.
struct AnimationLayer {
    std::string Name;
    float Weight = 1;
    bool Additive = false;        ///< Adds to the layers before it, instead of replacing them where it has keys.
    std::string WeightParameter;  ///< If set, the weight grows from nothing as this goes from 0 to FullWeightAt.
    float FullWeightAt = 1;
    std::vector<AnimationState> States;

    std::optional<size_t> WeightIndex;

    static void Describe(TypeBuilder<AnimationLayer>& type);
};

/// All that an Animator can play. The format is described in docs/animation.md.
class AnimatorController : public Asset {
public:
    /// Something that tracks write to.
    struct Channel {
        std::string Node;  ///< Empty for a parameter.
        size_t ParameterIndex = 0;
        bool Moves = false, Turns = false, Scales = false;
    };

    Ref<AnimatorController> Base;  ///< Its layers come before these.
    std::vector<AnimationLayer> Layers;

    static void Describe(TypeBuilder<AnimatorController>& type);

    /// Every one that a layer mentions.
    const std::vector<std::string>& Parameters() const { return _parameters; }
    const std::vector<Channel>& Channels() const { return _channels; }

private:
    void OnLoaded(const DataNode& source) override;
    void Link(AnimationTrack& track, const AnimationState& state, const DataNode& source);
    size_t AddParameter(const std::string& name);

    std::vector<std::string> _parameters;
    std::vector<Channel> _channels;
};

}
