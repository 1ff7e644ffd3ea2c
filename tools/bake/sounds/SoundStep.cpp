/*
 * Bakes sound effects and music from text sources into Ogg files. BakeSound synthesizes one
 * channel from its voices; BakeMusic plays each track of a score into two. Both then add reverb,
 * scale to the wanted peak and encode, in that order, because reverb changes the loudest sample. A
 * looping sound, and music in every case, also goes through WrapIntoLoop before scaling.
 */
#include "bake/sounds/SoundStep.h"

#include <map>
#include <sstream>

#include "bake/Source.h"
#include "bake/sounds/Ogg.h"
#include "platform/core/Format.h"

namespace Corvantis::Bake {

namespace {

struct Sound {
    std::vector<Voice> Voices;
    float Peak = 0.6f;
    float Reverb = 0;
    float Loop = 0;

    static void Describe(TypeBuilder<Sound>& type) {
        type.Field("Voices", &Sound::Voices)
            .Field("Peak", &Sound::Peak)
            .Field("Reverb", &Sound::Reverb)
            .Field("Loop", &Sound::Loop);
    }
};

struct Track {
    std::string Instrument;
    std::vector<std::string> Notes;
    float Step = 0.5f;
    float Level = 1;
    float Pan = 0;

    static void Describe(TypeBuilder<Track>& type) {
        type.Field("Instrument", &Track::Instrument)
            .Field("Notes", &Track::Notes)
            .Field("Step", &Track::Step)
            .Field("Level", &Track::Level)
            .Field("Pan", &Track::Pan);
    }
};

struct Score {
    float Tempo = 100;
    int Beats = 64;
    float Peak = 0.5f;
    float Reverb = 0.3f;
    std::vector<Track> Tracks;

    static void Describe(TypeBuilder<Score>& type) {
        type.Field("Tempo", &Score::Tempo)
            .Field("Beats", &Score::Beats)
            .Field("Peak", &Score::Peak)
            .Field("Reverb", &Score::Reverb)
            .Field("Tracks", &Score::Tracks);
    }
};

using Instruments = std::map<std::string, std::vector<Voice>>;

// One factor serves all channels, so the balance between them is kept: a loudest sample of 0.3 and
// a peak of 0.6 double everything. Silence fails here rather than dividing by zero.
void Normalize(std::span<Samples> channels, float peak) {
    float loudest = 0;
    for (const Samples& channel : channels) {
        for (float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest == 0) throw std::runtime_error("there is nothing to hear");
    for (Samples& channel : channels) {
        for (float& sample : channel) sample *= peak / loudest;
    }
}

/// A sound counts as playing to its last sample, so an inaudible tail would only keep others waiting.
void TrimTail(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < 0.002f) samples.pop_back();
}

/// In hertz, from a name such as "A4", "F#3" or "Bb2".
float PitchOf(const std::string& note) {
    // The position in this string is the number of semitones above C: D is at 2, F at 5 and A at
    // 9.
    const size_t letter = std::string_view("C D EF G A B").find(note.empty() ? '?' : note[0]);
    const int shift = note.size() != 3 ? 0 : note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    if (letter == std::string_view::npos || std::ssize(note) != 2 + std::abs(shift) || !std::isdigit(note.back())) {
        throw std::runtime_error("\"" + note + "\" is not a note");
    }
    // "F#3" gives -12 + 5 - 9 + 1 = -15 semitones from A4, about 185 Hz.
    const int fromA4 = (note.back() - '4') * 12 + static_cast<int>(letter) - 9 + shift;
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

std::vector<std::string> StepsOf(const Track& track) {
    std::vector<std::string> steps;
    for (const std::string& line : track.Notes) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            // Bar lines are only for the reader and take no time, but they must stand apart from
            // the notes.
            if (word != "|") steps.push_back(word);
        }
    }
    return steps;
}

void Play(const Track& track, const std::vector<Voice>& instrument, const Score& score, std::span<Samples, 2> ears) {
    const std::vector<std::string> steps = StepsOf(track);
    // 64 beats at Step 0.5 make 128 steps. A pattern of 32 repeats four times, while one of 48
    // would break off partway and is refused.
    const int total = RoundToInt(static_cast<float>(score.Beats) / track.Step), count = static_cast<int>(steps.size());
    if (count == 0 || total <= 0 || total % count != 0) {
        throw std::runtime_error(
            Format("the {0} steps of {1} do not divide the piece's {2}", count, track.Instrument, total));
    }

    // Step 0.5 at tempo 100 lasts 0.3 seconds. Pan -1 gives angle 0 and sends everything to the
    // first ear, and 0 gives both about 0.71, so the total power stays the same across the range.
    const float stepTime = track.Step * 60 / score.Tempo, panAngle = (track.Pan + 1) * Pi / 4;
    // Keyed by note and length, so a repeated note is synthesized once per track. Level and pan
    // are applied while mixing and need no entry of their own.
    std::map<std::pair<std::string, int>, Samples> played;
    for (int i = 0; i < total; ++i) {
        const std::string& word = steps[i % count];
        if (word == "." || word == "-") continue;
        // Counts the "-" steps that follow, wrapping round to the pattern's start: "A4 - - ."
        // holds for 3 steps. The search ends at the latest on this step itself, which is not a
        // "-".
        int held = 1;
        while (steps[(i + held) % count] == "-") ++held;

        std::istringstream chord(word);
        for (std::string note; std::getline(chord, note, '+');) {
            Samples& sound = played[{note, held}];
            if (sound.empty()) sound = Synthesize(instrument, PitchOf(note), static_cast<float>(held) * stepTime);
            // A player leans on the beat.
            const float level = track.Level * (Repeat(static_cast<float>(i) * track.Step, 1) == 0 ? 1 : 0.78f);
            const size_t start = ToSamples(static_cast<float>(i) * stepTime);
            Mix(ears[0], sound, start, level * std::cos(panAngle));
            Mix(ears[1], sound, start, level * std::sin(panAngle));
        }
    }
}

}

std::string BakeSound(Job& job) {
    const auto sound = ReadSource<Sound>(job, job.Source());
    std::array channels{Synthesize(sound.Voices, 1, sound.Loop)};
    AddReverb(channels[0], sound.Reverb, 0);
    if (sound.Loop > 0) WrapIntoLoop(channels[0], ToSamples(sound.Loop));
    Normalize(channels, sound.Peak);
    // Trimming follows Normalize, because its threshold is meant for the final level. A loop keeps
    // its full length, or its repeat would come early.
    if (sound.Loop <= 0) TrimTail(channels[0]);
    return JoinPages(EncodeVorbis(channels));
}

std::string BakeMusic(Job& job) {
    const auto score = ReadSource<Score>(job, job.Source());
    const std::optional<FilePath> band = job.FindShared("Band.instruments");
    const auto instruments = band ? ReadSource<Instruments>(job, *band) : Instruments();
    // 64 beats at tempo 100 last 38.4 seconds. Both ears are wrapped with this same length, as the
    // encoder needs equal channels.
    const size_t length = ToSamples(static_cast<float>(score.Beats) * 60 / score.Tempo);

    std::array<Samples, 2> ears;
    for (const Track& track : score.Tracks) {
        const auto instrument = instruments.find(track.Instrument);
        // Without a shared band file the map is empty, so any track ends up here.
        if (instrument == instruments.end()) throw std::runtime_error("unknown instrument \"" + track.Instrument + '"');
        Play(track, instrument->second, score, ears);
    }
    for (int ear : {0, 1}) {
        AddReverb(ears[ear], score.Reverb, ear);
        WrapIntoLoop(ears[ear], length);
    }
    Normalize(ears, score.Peak);
    return JoinPages(EncodeVorbis(ears));
}

}
