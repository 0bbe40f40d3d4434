/*
 * Builds a `Score` from its JSON description, down to the voices of each track. A track either
 * carries its own voices or names an instrument in the orchestra, and in both cases they are
 * copied into the track, so the finished score no longer needs the JSON. Notes and chords are
 * taken over as text and are only interpreted when the score is performed.
 */
#include "baker/sound/score_recipe.h"

namespace baker {
namespace {

Voice ReadVoice(const Json& json) {
    Fields fields(json);
    Voice voice;
    fields.Read("wave", voice.wave);
    fields.Read("gain", voice.gain);
    fields.Read("pan", voice.pan);
    fields.Read("delay", voice.delay);
    fields.Read("ratio", voice.ratio);
    fields.Read("hertz", voice.hertz);
    fields.Read("glide", voice.glide);
    fields.Read("glideTime", voice.glideTime);
    fields.Read("brightness", voice.brightness);
    fields.Read("dulling", voice.dulling);
    fields.Read("attack", voice.attack);
    fields.Read("decay", voice.decay);
    fields.Read("sustain", voice.sustain);
    fields.Read("release", voice.release);
    fields.Read("filter", voice.filter);
    fields.Read("cutoff", voice.cutoff);
    fields.Read("resonance", voice.resonance);
    fields.Read("sweep", voice.sweep);
    fields.Read("sweepTime", voice.sweepTime);
    fields.Finish();
    return voice;
}

// Uses the caller's `Fields`, so that these lookups belong to the same reading of the track that
// `ReadTrack` finishes. A track's own voices win, and its "instrument" is then not looked at.
const Json& FindVoices(Fields& track, const Json& orchestra) {
    if (const Json* voices = track.Find("voices")) {
        return *voices;
    }
    const Json& name = track.At("instrument");
    const Json* voices = orchestra.Find(name.AsString());
    if (voices == nullptr) {
        // The dereference below relies on `Fail` not returning.
        name.Fail("unknown instrument \"" + name.AsString() + "\"");
    }
    return *voices;
}

Track ReadTrack(const Json& json, const Json& orchestra) {
    Fields fields(json);
    Track track;
    for (const Json& voice : FindVoices(fields, orchestra).AsArray()) {
        track.instrument.push_back(ReadVoice(voice));
    }
    fields.Read("notes", track.notes);
    fields.Read("stepsPerBeat", track.stepsPerBeat);
    fields.Read("bars", track.bars);
    fields.Read("tuning", track.tuning);
    fields.Read("gain", track.gain);
    fields.Read("pan", track.pan);
    fields.Read("reverb", track.reverb);
    fields.Read("echo", track.echo);
    // Comes after the last member has been read, as in `ReadVoice`.
    fields.Finish();
    return track;
}

}  // namespace

// Leaves `Finish` to the callers, which may still have members of their own to read. `tuning` and
// `seed` are not read here and keep their defaults until a caller sets them.
Score ReadScore(Fields& fields, const Json& orchestra) {
    Score score;
    fields.Read("tempo", score.tempo);
    fields.Read("swing", score.swing);
    fields.Read("loop", score.loop);
    fields.Read("room", score.room);
    fields.Read("peak", score.peak);
    fields.Read("drive", score.drive);
    int rounds = 1;
    fields.Read("rounds", rounds);
    const Json* chords = fields.Find("chords");
    // Writes the chords out `rounds` times: two chords and 2 rounds make four bars, over which
    // longer notes or `bars` can run. Without chords, or with fewer than 1 round, the list stays
    // empty.
    for (int round = 0; chords != nullptr && round < rounds; ++round) {
        for (const Json& chord : chords->AsArray()) {
            score.chords.push_back(chord.AsString());
        }
    }
    for (const Json& track : fields.At("tracks").AsArray()) {
        score.tracks.push_back(ReadTrack(track, orchestra));
    }
    return score;
}

}  // namespace baker
