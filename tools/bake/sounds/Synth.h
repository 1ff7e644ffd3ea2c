#pragma once

#include <span>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector.h"

namespace Corvantis::Bake {

inline constexpr int SampleRate = 32000;

/// One channel of sound, in -1..1.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator with its filters and envelope. A list of values is a glide through them over the voice's length.
/// docs/baking.md explains every field.
struct Voice {
    Bake::Wave Wave = Wave::Sine;
    std::vector<float> Pitch{1};
    std::vector<float> Level{1};
    float At = 0;
    float Length = 0;
    float Attack = 0.004f;
    float Decay = 0;
    float Release = 0.03f;

    Vector2 Vibrato;
    Vector2 Tremolo;
    Vector2 Ring;

    std::vector<float> LowPass;
    std::vector<float> BandPass;
    float Resonance = 0.7f;

    std::vector<float> Steps{0};
    int Times = 1;
    float Every = 0.1f;
    float Scatter = 0;
    float Fade = 1;

    static void Describe(TypeBuilder<Voice>& type);
};

size_t ToSamples(float seconds);

/// Plays the voices together. `pitch` multiplies theirs; `held` is the length in seconds of those that state none.
Samples Synthesize(std::span<const Voice> voices, float pitch, float held);

/// Adds a sound to a track from the given sample on, making the track longer where needed.
void Mix(Samples& track, const Samples& sound, size_t start, float gain);

/// Adds the echoes of a hall, and room for them to die away. Each `ear` hears a slightly different one.
void AddReverb(Samples& track, float amount, int ear);

/// Folds whatever sounds past the end back onto the start, so that the track repeats without a seam.
void WrapIntoLoop(Samples& track, size_t length);

}
