/*
 * Turns descriptions of voices into mono tracks of float samples. Synthesize checks a voice and
 * repeats it over its steps, PlayOnce renders one such note, and Mix adds it to the growing track.
 * Reverb and loop folding then work in place on a whole track; reverb has to come first, since it
 * lengthens the track by its tail. One generator runs through a whole call, so a change to one
 * voice can alter the random draws of those after it.
 */
#include "bake/sounds/Synth.h"

#include <random>
#include <stdexcept>

#include "platform/content/Describe.h"

namespace Corvantis::Bake {

namespace {

constexpr float SampleTime = 1.0f / SampleRate;
/// Glides, vibrato and filters move once in this many samples.
constexpr size_t ControlPeriod = 16;

/// In -1..1. The standard's distributions differ between libraries; its engines do not.
float Draw(std::minstd_rand& random) {
    // The engine yields 1 to 2^31 - 2, so dividing by 2^30 gives about 0 to 2 before the shift.
    return static_cast<float>(random()) / (1u << 30) - 1;
}

float Sine(float turns) {
    return std::sin(2 * Pi * turns);
}

float Glide(const std::vector<float>& values, float progress) {
    // Needs at least one value. With {1, 2, 4} and progress 0.75, place is 1.5 and the result is
    // 3, halfway between the last two.
    const float place = Clamp01(progress) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

/// A falling ramp's jump is rounded off over two samples, which keeps most aliasing out.
float Saw(float phase, float step) {
    float value = 2 * phase - 1;
    // Needs step below 0.5, so that the stretches before and after the jump do not overlap. At
    // phase 0 the ramp's -1 is raised to 0, the middle of the jump. A step of 0 enters neither
    // branch, so nothing divides by zero.
    if (phase < step) value += (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) value -= (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return value;
}

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    void Tune(float frequency, float resonance) {
        // The tangent makes up for the frequency warping of the trapezoidal integrators in Run. At
        // 32000 samples a second the clamp allows 16 to 14400 Hz, short of half the rate, where
        // the tangent would blow up.
        _gain = std::tan(Pi * Clamp(frequency * SampleTime, 0.0005f, 0.45f));
        _damping = 1 / resonance;
    }

    float LowPass(float input) { return Run(input).first; }
    // Scaling by the damping keeps the peak at the tuned frequency at 1, whatever the resonance.
    float BandPass(float input) { return Run(input).second * _damping; }

private:
    std::pair<float, float> Run(float input) {
        // Solves both integrators for this sample together, so the feedback needs no delay of one
        // sample. _band and _low hold integrator state, not the last outputs.
        const float band = (_band + _gain * (input - _low)) / (1 + _gain * (_gain + _damping));
        const float low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band};
    }

    float _gain = 0, _damping = 1, _low = 0, _band = 0;
};

Samples PlayOnce(const Voice& voice, float pitch, float length, std::minstd_rand& random) {
    Samples samples(ToSamples(length + voice.Release));
    Filter lowPass, bandPass;
    const bool hasLowPass = !voice.LowPass.empty(), hasBandPass = !voice.BandPass.empty();
    float phase = 0, ringPhase = 0, step = 0, level = 0, levelStep = 0, ringDepth = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i % ControlPeriod == 0) {
            // Looks ahead to the end of the block, so that the level ramp arrives there just as
            // the next block begins.
            const float time = static_cast<float>(i + ControlPeriod) * SampleTime, progress = time / length;
            const float vibrato = std::exp2(Sine(voice.Vibrato.x * time) * voice.Vibrato.y / 12);
            // Vibrato.y is in semitones and Vibrato.x in swings a second. The upper clamp keeps
            // the tone under half the sample rate and meets what Saw needs.
            step = Clamp(pitch * Glide(voice.Pitch, progress) * vibrato * SampleTime, 0, 0.49f);
            const float decay = voice.Decay > 0 ? std::exp(-time / voice.Decay) : 1;
            // Rises over Attack, then falls from full at length to zero at length + Release. Decay
            // works on top of both, and a Decay of 0 turns it off.
            const float envelope = Clamp01(time / voice.Attack) * Clamp01(1 - (time - length) / voice.Release) * decay;
            const float tremolo = 1 - voice.Tremolo.y * (0.5f + 0.5f * Sine(voice.Tremolo.x * time));
            // A ramp over 16 samples instead of a jump, which would be heard as a click or buzz.
            levelStep = (Glide(voice.Level, progress) * envelope * tremolo - level) / ControlPeriod;
            // Ring.y is in radians and becomes turns here, as Sine expects. It fades with Decay,
            // so a struck tone starts bright and grows plainer.
            ringDepth = voice.Ring.y * decay / (2 * Pi);
            if (hasLowPass) lowPass.Tune(Glide(voice.LowPass, progress), voice.Resonance);
            if (hasBandPass) bandPass.Tune(Glide(voice.BandPass, progress), voice.Resonance);
        }

        float value = 0;
        switch (voice.Wave) {
            case Wave::Sine: value = Sine(ringDepth == 0 ? phase : phase + ringDepth * Sine(ringPhase)); break;
            case Wave::Triangle: value = 4 * std::abs(phase - 0.5f) - 1; break;
            // Two saws half a turn apart cancel to a flat -1 in the first half and +1 in the
            // second, with both edges already rounded.
            case Wave::Square: value = Saw(phase, step) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step); break;
            case Wave::Saw: value = Saw(phase, step); break;
            case Wave::Noise: value = Draw(random); break;
        }
        if (hasBandPass) value = bandPass.BandPass(value);
        if (hasLowPass) value = lowPass.LowPass(value);
        samples[i] = value * (level += levelStep);

        phase += step;
        phase -= std::floor(phase);
        // The modulator runs at Ring.x times the pitch, so it follows glides and vibrato.
        ringPhase += step * voice.Ring.x;
        ringPhase -= std::floor(ringPhase);
    }
    return samples;
}

}

void Voice::Describe(TypeBuilder<Voice>& type) {
    type.Field("Wave", &Voice::Wave)
        .Field("Pitch", &Voice::Pitch)
        .Field("Level", &Voice::Level)
        .Field("At", &Voice::At)
        .Field("Length", &Voice::Length)
        .Field("Attack", &Voice::Attack)
        .Field("Decay", &Voice::Decay)
        .Field("Release", &Voice::Release)
        .Field("Vibrato", &Voice::Vibrato)
        .Field("Tremolo", &Voice::Tremolo)
        .Field("Ring", &Voice::Ring)
        .Field("LowPass", &Voice::LowPass)
        .Field("BandPass", &Voice::BandPass)
        .Field("Resonance", &Voice::Resonance)
        .Field("Steps", &Voice::Steps)
        .Field("Times", &Voice::Times)
        .Field("Every", &Voice::Every)
        .Field("Scatter", &Voice::Scatter)
        .Field("Fade", &Voice::Fade);
}

size_t ToSamples(float seconds) {
    constexpr float LongestSound = 600;
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0 && seconds <= LongestSound)) throw std::runtime_error("a time is negative or too long");
    // Goes through double because 600 seconds make 19.2 million samples, beyond the 2^24 up to
    // which a float holds every whole number.
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * SampleRate));
}

Samples Synthesize(std::span<const Voice> voices, float pitch, float held) {
    Samples track;
    // The fixed seed gives the same draws for the same voices on every bake.
    std::minstd_rand random(2024);
    for (const Voice& voice : voices) {
        const float length = voice.Length > 0 ? voice.Length : held;
        if (voice.Pitch.empty() || voice.Level.empty() || voice.Steps.empty()) {
            throw std::runtime_error("Pitch, Level and Steps cannot be empty");
        }
        if (length <= 0 || voice.Attack <= 0 || voice.Release <= 0 || voice.Resonance <= 0) {
            throw std::runtime_error("Length, Attack, Release and Resonance must be above 0");
        }

        float gain = 1;
        // Plays the whole row of steps Times over: Steps {0, 4, 7} with Times 2 gives six notes.
        // Fade compounds from note to note, so at 0.5 the third note has a gain of 0.25.
        for (int i = 0; i < voice.Times * std::ssize(voice.Steps); ++i, gain *= voice.Fade) {
            // Shifts a note by up to 0.4 of the spacing, so neighbours cannot change places. The
            // first note stays exactly at At.
            const float beat = static_cast<float>(i) + (i > 0 && voice.Scatter > 0 ? Draw(random) * 0.4f : 0);
            const float semitones = voice.Steps[i % voice.Steps.size()] + Draw(random) * voice.Scatter;
            const Samples once = PlayOnce(voice, pitch * std::exp2(semitones / 12), length, random);
            Mix(track, once, ToSamples(voice.At + beat * voice.Every), gain);
        }
    }
    return track;
}

void Mix(Samples& track, const Samples& sound, size_t start, float gain) {
    track.resize(std::max(track.size(), start + sound.size()));
    // Taken after the resize, which may move the storage.
    float* out = track.data() + start;
    for (float sample : sound) *out++ += sample * gain;
}

void AddReverb(Samples& track, float amount, int ear) {
    if (amount <= 0) return;
    // Room for the tail: 1.4 seconds are 44800 samples of silence for the echoes to ring into.
    track.resize(track.size() + ToSamples(1.4f));

    // Schroeder's design: damped echoes side by side, then all-pass filters that smear them.
    Samples wet(track.size()), echo(track.size());
    for (size_t delay : {953, 1109, 1283, 1447}) {
        delay += ear * 23;
        // The loop below starts at delay and reads what lies before it, so leftovers of the
        // previous echo would leak in.
        std::ranges::fill(echo, 0);
        float damped = 0;
        for (size_t i = delay; i < track.size(); ++i) {
            // Each round trip loses treble through this smoothing and a fifth of its strength
            // through the 0.8 below, so the echo dies away.
            damped += 0.55f * (echo[i - delay] - damped);
            echo[i] = track[i - delay] + 0.8f * damped;
            wet[i] += echo[i];
        }
    }
    for (size_t delay : {241, 79}) {
        for (size_t i = 0; i < track.size(); ++i) {
            // The buffer needs no clearing here, since every entry is rewritten before it is read.
            const float earlier = i < delay ? 0 : echo[i - delay];
            echo[i] = wet[i] + 0.6f * earlier;
            wet[i] = earlier - 0.6f * echo[i];
        }
    }
    // The quarter evens out the sum of the four echoes.
    Mix(track, wet, 0, amount / 4);
}

void WrapIntoLoop(Samples& track, size_t length) {
    if (length == 0) throw std::runtime_error("a loop needs a length");
    // The remainder lets a tail longer than the loop wrap round several times. A track shorter
    // than the loop skips this and is padded with silence below.
    for (size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
    track.resize(length);
}

}
