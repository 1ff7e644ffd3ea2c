/*
 * Plays a timed sequence in game time, switching objects by their cues and raising signals as the
 * elapsed time passes them. Play resets the clock and applies the cues for time zero. Update then
 * advances the clock, switches objects, raises the signals just passed, and ends through Stop,
 * which applies the state at Duration and raises Stopped.
 */
#include "platform/animation/SequencePlayer.h"

namespace Corvantis {

void TimedSequence::Cue::Describe(TypeBuilder<Cue>& type) {
    type.Field("Object", &Cue::Object).Field("From", &Cue::From).Field("To", &Cue::To);
}

void TimedSequence::Signal::Describe(TypeBuilder<Signal>& type) {
    type.Field("Time", &Signal::Time).Field("Raised", &Signal::Raised);
}

void TimedSequence::Describe(TypeBuilder<TimedSequence>& type) {
    type.Field("Duration", &TimedSequence::Duration)
        .Field("Cues", &TimedSequence::Cues)
        .Field("Signals", &TimedSequence::Signals);
}

void SequencePlayer::Describe(TypeBuilder<SequencePlayer>& type) {
    type.Field("Sequence", &SequencePlayer::Sequence)
        .Field("PlayOnEnable", &SequencePlayer::PlayOnEnable)
        .Field("Stopped", &SequencePlayer::Stopped)
        .Property("IsPlaying", &SequencePlayer::IsPlaying)
        .Property("Elapsed", &SequencePlayer::Elapsed)
        .Operation("Play", &SequencePlayer::Play)
        .Operation("Stop", &SequencePlayer::Stop);
}

void SequencePlayer::Play() {
    if (!Sequence) return;
    _isPlaying = true;
    // A listener may call Play during Update, which leaves _isPlaying true, so only the new number
    // shows that the old run is over.
    ++_run;
    _elapsed = 0;
    // Lets a signal at time 0 pass the strict comparison in the first Update.
    _signalledUpTo = -Infinity;
    SwitchObjects(0);
}

void SequencePlayer::Stop() {
    if (!std::exchange(_isPlaying, false)) return;
    SwitchObjects(Sequence->Duration);
    Stopped.Raise();
}

void SequencePlayer::OnEnable() {
    if (PlayOnEnable) Play();
}

void SequencePlayer::Update() {
    if (!_isPlaying) return;
    _elapsed = std::min(_elapsed + Time::Delta(), Sequence->Duration);
    // The window is open below and closed above: going from 0.9 to 1.4, a signal at 1.4 is raised
    // now and not again next frame.
    const float after = std::exchange(_signalledUpTo, _elapsed);
    // What an object or a signal sets off may stop or restart the sequence.
    const auto isInterrupted = [this, run = _run] { return !_isPlaying || _run != run; };

    SwitchObjects(_elapsed);
    for (const TimedSequence::Signal& signal : Sequence->Signals) {
        if (!isInterrupted() && signal.Time > after && signal.Time <= _elapsed) signal.Raised.Raise();
    }
    if (!isInterrupted() && _elapsed >= Sequence->Duration) Stop();
}

void SequencePlayer::OnDisable() {
    // Bypasses Stop, so the objects stay as they are.
    _isPlaying = false;
}

void SequencePlayer::SwitchObjects(float time) {
    // Asks about the object, not the cue: with cues 0 to 2 and 5 to 8, it is on at 6 although the
    // first has ended.
    const auto isOn = [&](Ref<SceneObject> object) {
        return std::ranges::any_of(Sequence->Cues, [&](const TimedSequence::Cue& cue) {
            return cue.Object == object && time >= cue.From && time < cue.To;
        });
    };
    // Off before on, so that one object's tidying up cannot undo what the next has begun.
    for (const bool active : {false, true}) {
        for (const TimedSequence::Cue& cue : Sequence->Cues) {
            if (cue.Object && isOn(cue.Object) == active) cue.Object->SetActive(active);
        }
    }
}

}
