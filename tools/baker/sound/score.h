#pragma once

#include <string>
#include <vector>

#include "baker/sound/instrument.h"

namespace baker {

/// What one instrument plays. docs/sound.md explains the notation.
struct Track {
    Instrument instrument;
    /// One word a step. In a score with chords it repeats until they end.
    std::string notes = "x";
    float stepsPerBeat = 4;
    /// One character a bar, repeating: the track rests in those marked ".".
    std::string bars = "x";
    /// See `Tone`.
    float tuning = 1;
    float gain = 1;
    float pan = 0;
    /// How much is sent to the room, and how loud the first echo is.
    float reverb = 0;
    float echo = 0;
};

/// A piece of music or a single sound, which is only a very short piece.
struct Score {
    /// Beats a minute; a bar has four.
    float tempo = 120;
    /// One a bar, each a list of notes such as "A3 C4 E4".
    std::vector<std::string> chords;
    std::vector<Track> tracks;
    /// In tracks of four steps a beat, the fraction of a step by which every second one is late.
    float swing = 0;
    /// Whether it is cut to the length of its chords, to be played round and round.
    bool loop = false;
    /// The reverberation time, in seconds.
    float room = 1.2f;
    /// See `Normalise`.
    float peak = -3;
    float drive = 0;
    /// See `Tone`.
    float tuning = 1;
    std::uint32_t seed = 0;
};

/// Throws if the notation is faulty or nothing sounds.
Signal Perform(const Score& score);

}  // namespace baker
