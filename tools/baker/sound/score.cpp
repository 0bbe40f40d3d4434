/*
 * Turns a written score into a finished signal. Each track's notes are split into words, one a
 * step; a word is resolved to pitches, with the help of the bar's chord where it names degrees,
 * and each pitch is played and mixed in at its step's time. The tracks are then summed, given one
 * shared reverberation, looped or trimmed, and normalised. That order matters, since the loop has
 * to fold in the reverberation's tail and folding can raise the peak. Faulty notation throws while
 * the score is being performed.
 */
#include "baker/sound/score.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

namespace baker {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kSemitonesPerOctave = 12;
constexpr float kConcertPitch = 440;
// A4 in the numbering of `Semitone`: 4 * 12 + 9.
constexpr int kConcertSemitone = 57;
constexpr float kSoftGain = 0.5f;
constexpr double kEchoBeats = 0.75;

/// Semitones above C0.
using Chord = std::vector<int>;

std::vector<std::string> Words(const std::string& text, char separator = ' ') {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        // Repeated separators and bar lines are only for the reader and take up no step.
        if (!word.empty() && word != "|") {
            words.push_back(word);
        }
    }
    return words;
}

/// Reads a name such as "C4", "F#3" or "Bb2".
int Semitone(const std::string& name) {
    // A letter's position is its distance from C in semitones, so E is 4 and F is 5. "Bb2" gives 2
    // * 12 + 11 - 1 = 34.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    // The length is tested first, so that an empty name is refused before its characters are
    // looked at. The octave is a single digit.
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || std::isdigit(name.back()) == 0) {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    }
    const int alteration = altered ? (name[1] == '#' ? 1 : -1) : 0;
    return (name.back() - '0') * kSemitonesPerOctave + static_cast<int>(kScale.find(name[0])) + alteration;
}

Chord ReadChord(const std::string& text, char separator) {
    Chord chord;
    for (const std::string& name : Words(text, separator)) {
        chord.push_back(Semitone(name));
    }
    return chord;
}

/// The pitches that a word names over a bar's chord, whose first note is the bass.
Chord Pitches(const std::string& word, const Chord& chord) {
    // For sounds without a melody: the note is concert pitch, so a voice's `ratio` is then a
    // multiple of 440 Hz.
    if (word == "x") {
        return {kConcertSemitone};
    }
    const bool isDegree = word.size() == 1 && std::isdigit(word[0]) != 0;
    if (word != "*" && !isDegree) {
        return ReadChord(word, '+');
    }
    if (chord.size() < 2) {
        throw std::runtime_error(fmt::format("\"{}\" needs a chord of a bass note and others", word));
    }
    const Chord upper(chord.begin() + 1, chord.end());
    if (word == "*") {
        return upper;
    }
    if (word == "0") {
        return {chord.front()};
    }
    // Degrees count from 1 through the notes above the bass and go on an octave higher when these
    // run out. Over "A3 C4 E4", "1" is C4, "2" is E4 and "3" is C5.
    const auto degree = static_cast<std::size_t>(word[0] - '1');
    return {upper[degree % upper.size()] + static_cast<int>(degree / upper.size()) * kSemitonesPerOctave};
}

float Hertz(int semitone) {
    return kConcertPitch * std::exp2(static_cast<float>(semitone - kConcertSemitone) / kSemitonesPerOctave);
}

double SecondsPerBeat(const Score& score) {
    return 60.0 / score.tempo;
}

/// The note at `step` lasts through the holds that follow it.
std::size_t HeldSteps(const std::vector<std::string>& words, std::size_t step) {
    std::size_t held = 1;
    // Wraps round to the start as the words themselves do, so a hold there lengthens the last
    // note. It ends at the latest on the note itself, so `step` must not be a hold. In "C4 - -
    // E4", C4 lasts 3 steps.
    while (words[(step + held) % words.size()] == "-") {
        ++held;
    }
    return held;
}

Signal PerformTrack(const Score& score, const Track& track) {
    const std::vector<std::string> words = Words(track.notes);
    // Written as a negation so that a NaN is refused as well.
    if (words.empty() || track.bars.empty() || !(track.stepsPerBeat > 0)) {
        throw std::runtime_error("a track needs notes, bars and steps");
    }
    const double stepSeconds = SecondsPerBeat(score) / track.stepsPerBeat;
    const double stepsPerBar = track.stepsPerBeat * kBeatsPerBar;
    // Without chords the words are played once. With them, four bars of four steps a beat make 64
    // steps, and `bar` below stays within the chords.
    const std::size_t steps = score.chords.empty()
                                  ? words.size()
                                  : static_cast<std::size_t>(stepsPerBar * static_cast<double>(score.chords.size()));

    Signal signal;
    // A piece has few different notes, and mixing one again costs far less than playing it again.
    std::map<Tone, Signal> played;
    for (std::size_t step = 0; step < steps; ++step) {
        std::string word = words[step % words.size()];
        const auto bar = static_cast<std::size_t>(static_cast<double>(step) / stepsPerBar);
        if (word == "." || word == "-" || track.bars[bar % track.bars.size()] == '.') {
            continue;
        }
        // A trailing comma marks a soft note and is removed before the pitches are read.
        const bool soft = word.ends_with(',');
        word.resize(word.size() - (soft ? 1 : 0));
        const bool swung = step % 2 == 1 && track.stepsPerBeat == kBeatsPerBar;
        // At tempo 120 and four steps a beat a step is 0.125 s, so a swing of 0.2 moves step 1
        // from 0.125 s to 0.15 s.
        const std::size_t start = SampleCount((static_cast<double>(step) + (swung ? score.swing : 0)) * stepSeconds);
        for (const int pitch : Pitches(word, score.chords.empty() ? Chord() : ReadChord(score.chords[bar], ' '))) {
            const Tone tone{.hertz = Hertz(pitch),
                            .seconds = static_cast<float>(static_cast<double>(HeldSteps(words, step)) * stepSeconds),
                            .tuning = score.tuning * track.tuning,
                            .seed = score.seed};
            if (!played.contains(tone)) {
                played[tone] = Play(track.instrument, tone);
            }
            MixInto(signal, played[tone], start, PanGains(track.pan) * track.gain * (soft ? kSoftGain : 1));
        }
    }
    return track.echo > 0 ? WithEcho(signal, kEchoBeats * SecondsPerBeat(score), track.echo) : signal;
}

}  // namespace

Signal Perform(const Score& score) {
    // A loop takes its length from the chords, and `WrapAround` cannot fold onto a length of 0.
    if (!(score.tempo > 0) || (score.loop && score.chords.empty())) {
        throw std::runtime_error("a score needs a tempo, and chords if it loops");
    }
    Signal mix;
    // Collects what every track sends, so that the costly reverberation runs once for the score.
    Signal room;
    for (const Track& track : score.tracks) {
        const Signal part = PerformTrack(score, track);
        MixInto(mix, part, 0, glm::vec2(1));
        if (track.reverb > 0) {
            MixInto(room, part, 0, glm::vec2(track.reverb));
        }
    }
    if (!room.empty()) {
        MixInto(mix, Reverberation(room, score.room), 0, glm::vec2(1));
    }
    if (score.loop) {
        // Four chords at tempo 120 are 16 beats, which makes a loop of 8 s.
        WrapAround(mix, SampleCount(static_cast<double>(score.chords.size()) * kBeatsPerBar * SecondsPerBeat(score)));
    } else {
        TrimTail(mix);
    }
    Normalise(mix, score.peak, score.drive);
    return mix;
}

}  // namespace baker
