/*
 * Turns the content of a controller into a form that can be played without looking up names.
 * ReadValue parses the conditions; once loaded, a controller puts its base's layers before its own
 * and links everything anew, giving each parameter name and each track's target an index. Both
 * lists only grow during this, so an index stays good once given out. Animator sizes its own lists
 * by them.
 */
#include "platform/animation/AnimatorController.h"

#include <charconv>

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace Corvantis {

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("Node", &AnimationTrack::Node)
        .Field("Position", &AnimationTrack::Position)
        .Field("Rotation", &AnimationTrack::Rotation)
        .Field("Scale", &AnimationTrack::Scale)
        .Field("Parameter", &AnimationTrack::Parameter)
        .Field("Values", &AnimationTrack::Values)
        .Field("Blend", &AnimationTrack::Blend)
        .Field("Phase", &AnimationTrack::Phase);
}

// Both comparisons are strict: "Speed > 0.5" fails at exactly 0.5. A flag is set at any value but
// 0, negative ones included.
bool AnimationCondition::HoldsFor(float value) const {
    switch (Kind) {
        case Test::IsClear: return value == 0;
        case Test::Above: return value > Threshold;
        case Test::Below: return value < Threshold;
        default: return value != 0;
    }
}

void ReadValue(AnimationCondition& condition, const DataNode& node, const ReadContext&) {
    using Test = AnimationCondition::Test;
    // Numbers need a digit before the point, so "Speed > .5" is refused. Spaces are allowed only
    // around the sign of the comparison.
    static const Regex flag(R"(^(!?)(\w+)$)"), comparison(R"(^(\w+) *([<>]) *(-?\d+(?:\.\d+)?)$)");
    if (const auto groups = flag.Match(node.AsText())) {
        condition = {(*groups)[2], (*groups)[1].empty() ? Test::IsSet : Test::IsClear};
    } else if (const auto terms = comparison.Match(node.AsText())) {
        condition = {(*terms)[1], (*terms)[2] == ">" ? Test::Above : Test::Below};
        const std::string& number = (*terms)[3];
        // The pattern has already checked the form of the number, so the result is not looked at.
        std::from_chars(number.data(), number.data() + number.size(), condition.Threshold);
    } else {
        node.Fail(R"(expected a condition such as "Dead", "!Grounded" or "Speed > 0.5")");
    }
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Field("Name", &AnimationState::Name)
        .Field("When", &AnimationState::When)
        .Field("Duration", &AnimationState::Duration)
        .Field("Loop", &AnimationState::Loop)
        .Field("Fade", &AnimationState::Fade)
        .Field("SpeedParameter", &AnimationState::SpeedParameter)
        .Field("Tracks", &AnimationState::Tracks);
}

void AnimationLayer::Describe(TypeBuilder<AnimationLayer>& type) {
    type.Field("Name", &AnimationLayer::Name)
        .Field("Weight", &AnimationLayer::Weight)
        .Field("Additive", &AnimationLayer::Additive)
        .Field("WeightParameter", &AnimationLayer::WeightParameter)
        .Field("FullWeightAt", &AnimationLayer::FullWeightAt)
        .Field("States", &AnimationLayer::States);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("Base", &AnimatorController::Base).Field("Layers", &AnimatorController::Layers);
}

void AnimatorController::OnLoaded(const DataNode& source) {
    if (Base == Ref(this)) source.Fail("it cannot be its own base");
    // These are copies, so linking them below to this controller's indices leaves the base as it
    // was.
    if (Base) Layers.insert(Layers.begin(), Base->Layers.begin(), Base->Layers.end());

    for (AnimationLayer& layer : Layers) {
        if (!layer.WeightParameter.empty()) layer.WeightIndex = AddParameter(layer.WeightParameter);
        for (AnimationState& state : layer.States) {
            // Written this way round to catch NaN too. LayerPlayer divides by the duration.
            if (!(state.Duration > 0)) source.Fail(Format("the state \"{0}\" needs a duration above 0", state.Name));
            if (!state.SpeedParameter.empty()) state.SpeedIndex = AddParameter(state.SpeedParameter);
            for (AnimationCondition& condition : state.When)
                condition.ParameterIndex = AddParameter(condition.Parameter);
            for (AnimationTrack& track : state.Tracks) Link(track, state, source);
        }
    }
}

void AnimatorController::Link(AnimationTrack& track, const AnimationState& state, const DataNode& source) {
    const auto refuse = [&](std::string_view problem) {
        source.Fail(
            Format("the track \"{0}{1}\" of the state \"{2}\" {3}", track.Node, track.Parameter, state.Name, problem));
    };
    // Equal means that both are empty or both are filled in.
    if (track.Node.empty() == track.Parameter.empty()) refuse("needs either a node or a parameter");

    // Stays 0 for all node tracks, so that tracks of one node find the same channel below.
    size_t parameter = 0;
    if (track.Node.empty()) {
        // A parameter is played and blended as the x of a position.
        parameter = AddParameter(track.Parameter);
        // Layers copied from a base may have been through this already, and their keys would
        // otherwise be added twice.
        track.Position.clear();
        // A key of value 2 at time 0.5 becomes (0.5, 2, 0, 0), which samples as the position (2,
        // 0, 0).
        for (const Vector2& key : track.Values) track.Position.emplace_back(key, 0, 0);
    }
    for (const auto* keys : {&track.Position, &track.Rotation, &track.Scale}) {
        // SampleKeys does a binary search by time and relies on this order. Equal times pass, and
        // make the value jump.
        const bool ordered = std::ranges::is_sorted(*keys, {}, [](Vector4 key) { return key.x; });
        if (!keys->empty() && (!ordered || keys->front().x < 0 || keys->back().x > 1))
            refuse("needs times that rise from 0 to 1");
    }

    auto channel = std::ranges::find_if(
        _channels, [&](const Channel& known) { return known.Node == track.Node && known.ParameterIndex == parameter; });
    if (channel == _channels.end()) channel = _channels.insert(channel, {track.Node, parameter});
    // The flags gather over all states and layers that use the channel. WritePose touches only the
    // parts that some track keys.
    channel->Moves |= !track.Position.empty();
    channel->Turns |= !track.Rotation.empty();
    channel->Scales |= !track.Scale.empty();
    track.Channel = channel - _channels.begin();
}

// Gives a known name its old index, so layers that mention the same parameter share one value.
size_t AnimatorController::AddParameter(const std::string& name) {
    const size_t index = std::ranges::find(_parameters, name) - _parameters.begin();
    if (index == _parameters.size()) _parameters.push_back(name);
    return index;
}

}
