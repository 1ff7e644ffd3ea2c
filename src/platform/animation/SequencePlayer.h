#pragma once

#include "platform/scene/Component.h"

namespace Corvantis {

/// Times are in seconds from its start.
struct TimedSequence {
    /// Keeps an object, such as a virtual camera, active from one time to another, and inactive outside all its cues.
    struct Cue {
        Ref<SceneObject> Object;
        float From = 0;
        float To = Infinity;  ///< One that goes beyond the sequence's end leaves its object on.

        static void Describe(TypeBuilder<Cue>& type);
    };

    struct Signal {
        float Time = 0;
        BindableEvent<> Raised;

        static void Describe(TypeBuilder<Signal>& type);
    };

    float Duration = 0;
    std::vector<Cue> Cues;
    std::vector<Signal> Signals;  ///< None is missed, however long a frame is.

    static void Describe(TypeBuilder<TimedSequence>& type);
};

/// Plays a sequence, such as a briefing, in game time.
class SequencePlayer : public Component {
public:
    std::optional<TimedSequence> Sequence;
    bool PlayOnEnable = false;
    BindableEvent<> Stopped;  ///< At the end, or by Stop; not when the player is switched off.

    static void Describe(TypeBuilder<SequencePlayer>& type);

    bool HasSequence() const { return Sequence.has_value(); }
    bool IsPlaying() const { return _isPlaying; }
    float Elapsed() const { return _elapsed; }

    /// From the start, even while it is playing. Does nothing without a sequence.
    void Play();
    /// Leaves the objects as the end would, without sending the remaining signals.
    void Stop();

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void SwitchObjects(float time);

    bool _isPlaying = false;
    uint32_t _run = 0;
    float _elapsed = 0;
    float _signalledUpTo = 0;
};

}
