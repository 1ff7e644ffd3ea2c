/*
 * Runs one layer of a controller. Advance picks a state, moves its clock and samples its tracks
 * into the layer's own pose, mixed with the pose it is fading from; ApplyTo then merges that into
 * the pose shared by all layers. Coverage records how far the layer has a say in a channel.
 */
#include "platform/animation/LayerPlayer.h"

namespace Corvantis {

namespace {

PoseOffset Blend(const PoseOffset& from, const PoseOffset& to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    return {Lerp(from.Position, to.Position, t), Slerp(from.Rotation, to.Rotation, t), Lerp(from.Scale, to.Scale, t),
            Lerp(from.Coverage, to.Coverage, t)};
}

}

LayerPlayer::LayerPlayer(const AnimationLayer& layer, size_t channelCount)
    : Weight(layer.Weight), _layer(&layer), _pose(channelCount), _fadeFrom(channelCount) {}

void LayerPlayer::Rewind() {
    Weight = _layer->Weight;
    _state = nullptr;
    // Makes the next state start at once instead of fading in.
    _hasStarted = _playsToEnd = false;
    _fadeLeft = 0;
}

void LayerPlayer::Advance(std::span<const AnimatorParameter> parameters, float dt) {
    ChooseState(parameters);
    _hasStarted = true;
    _fadeLeft = std::max(_fadeLeft - dt, 0.0f);
    if (_state) {
        // Counts in laps of the clip: 0.5 seconds at a speed of 2 in a clip of 2 seconds is half a
        // lap.
        _laps += dt * (_state->SpeedIndex ? parameters[*_state->SpeedIndex].Value : 1) / _state->Duration;
        // Must come before the wrap below, which hides that a lap was completed.
        if (_laps >= 1) _playsToEnd = false;
        _laps = _state->Loop ? Repeat(_laps, 1) : Clamp01(_laps);
    }
    Sample();
}

void LayerPlayer::ChooseState(std::span<const AnimatorParameter> parameters) {
    const auto isTriggered = [&](const AnimationCondition& condition) {
        return parameters[condition.ParameterIndex].IsTriggered;
    };
    const auto holds = [&](const AnimationCondition& condition) {
        return condition.HoldsFor(isTriggered(condition) ? 1 : parameters[condition.ParameterIndex].Value);
    };
    for (const AnimationState& state : _layer->States) {
        if (std::ranges::all_of(state.When, holds)) {
            const bool triggered = std::ranges::any_of(state.When, isTriggered);
            // A new trigger restarts even the state that is playing.
            if (&state != _state || triggered) Enter(&state, triggered);
            return;
        }
        // A state entered by a trigger plays one lap although its conditions no longer hold. Only
        // states listed before it can cut in.
        if (&state == _state && _playsToEnd) return;
    }
    if (_state) Enter(nullptr, false);
}

void LayerPlayer::Enter(const AnimationState* state, bool triggered) {
    // This is the pose as last shown, so a fade that is interrupted goes on from where it was.
    _fadeFrom = _pose;
    // With nothing to enter, the state being left gives the time, so this must come before _state
    // changes.
    _fadeTime = _fadeLeft = _hasStarted ? (state ? state : _state)->Fade : 0;
    _state = state;
    _playsToEnd = triggered;
    _laps = 0;
}

void LayerPlayer::Sample() {
    std::ranges::fill(_pose, PoseOffset());
    for (const AnimationTrack& track : _state ? std::span(_state->Tracks) : std::span<const AnimationTrack>()) {
        const float time = _state->Loop ? Repeat(_laps + track.Phase, 1) : _laps;
        const auto sample = [&](std::span<const Vector4> keys) {
            return SampleKeys(keys, time, _state->Loop, track.Blend);
        };
        PoseOffset& offset = _pose[track.Channel];
        // Offsets are combined because several tracks of a state may drive the same node.
        if (!track.Position.empty()) offset.Position += sample(track.Position);
        if (!track.Rotation.empty()) offset.Rotation *= FromEuler(sample(track.Rotation));
        if (!track.Scale.empty()) offset.Scale *= sample(track.Scale);
        offset.Coverage = 1;
    }
    if (_fadeLeft <= 0) return;
    // The old pose's share falls from 1 to 0: with 0.05 of 0.2 seconds left it is a quarter.
    for (size_t i = 0; i < _pose.size(); ++i) _pose[i] = Blend(_pose[i], _fadeFrom[i], _fadeLeft / _fadeTime);
}

void LayerPlayer::ApplyTo(std::span<PoseOffset> pose, std::span<const AnimatorParameter> parameters) const {
    float weight = Clamp01(Weight);
    if (_layer->WeightIndex) weight *= InverseLerp(0, _layer->FullWeightAt, parameters[*_layer->WeightIndex].Value);
    if (weight == 0) return;

    for (size_t i = 0; i < pose.size(); ++i) {
        if (_pose[i].Coverage == 0) continue;
        // At weight 0.5 and full coverage, 10 from below and 4 of its own give 5 + 2 = 7, or 12 if
        // additive. Coverage counts only here, since fading has already scaled the layer's own
        // offsets.
        const PoseOffset kept = _layer->Additive ? pose[i] : Blend(pose[i], {}, weight * _pose[i].Coverage);
        const PoseOffset own = Blend({}, _pose[i], weight);
        pose[i] = {kept.Position + own.Position, kept.Rotation * own.Rotation, kept.Scale * own.Scale};
    }
}

}
