/*
 * Works out how loud each mixer group is, in decibels and as a factor for samples. A group keeps
 * no running level: it stores the ends, start and length of its latest fade, and Decibels computes
 * the value whenever it is asked. A snapshot starts such fades on several groups at once, while a
 * volume set through an exposed parameter hides them. The checks on loading are what let Gain
 * climb the parents without guarding against a loop.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

float ToPower(float decibels) {
    return std::pow(10.0f, decibels / 10);
}

float ToDecibels(float power) {
    return 10 * std::log10(power);
}

}  // namespace

void AudioMixerGroup::Describe(Schema<AudioMixerGroup>& schema) {
    schema.Field("parent", &AudioMixerGroup::parent);
    schema.Field("volume", &AudioMixerGroup::volume);
}

float AudioMixerGroup::Decibels() const {
    if (setVolume) {
        return *setVolume;
    }
    // With a fade of 0 seconds this test holds at once, so the division below never sees a zero
    // length.
    const auto elapsed = static_cast<float>(Time::RealNow() - fadeStart);
    if (elapsed >= fadeSeconds || fadeFrom == fadeTo) {
        return fadeTo;
    }
    // Blends power rather than decibels: halfway from 0 to -80 the power is about 0.5, which gives
    // about -3 decibels, not -40.
    return ToDecibels(std::lerp(ToPower(fadeFrom), ToPower(fadeTo), elapsed / fadeSeconds));
}

float AudioMixerGroup::Gain() const {
    const float decibels = Decibels();
    // The root turns power into a factor for samples: -20 decibels is a power of 0.01 and a gain
    // of 0.1. Factors multiply up the chain, so one silent group silences all below it.
    return decibels <= kSilentDecibels ? 0 : std::sqrt(ToPower(decibels)) * (parent ? parent->Gain() : 1);
}

void AudioMixerGroup::OnLoaded() {
    std::set<const AudioMixerGroup*> above;
    // Gain recurses through the parents and would never return if they formed a ring.
    for (Ref<AudioMixerGroup> group = this; group; group = group->parent) {
        if (!above.insert(group.Pointer()).second) {
            throw DataError("the group plays through itself");
        }
    }
    // As no fade has run yet, Decibels then gives the authored volume.
    fadeTo = volume;
}

void AudioMixerGroup::FadeTo(float decibels, float seconds) {
    // Must come first, since Decibels still reads the old fade; a fade that is cut short thus goes
    // on from the level it had reached.
    fadeFrom = Decibels();
    fadeTo = decibels;
    fadeStart = Time::RealNow();
    fadeSeconds = seconds;
}

void AudioMixer::Describe(Schema<AudioMixer>& schema) {
    schema.Inherit<AudioMixerGroup>();
    schema.Field("exposed", &AudioMixer::exposed);
    schema.Field("snapshots", &AudioMixer::snapshots);
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const auto entry = exposed.find(parameter);
    if (entry == exposed.end() || std::isnan(decibels)) {
        Log::Error(fmt::format("Cannot set the mixer parameter \"{}\" to {}", parameter, decibels), this);
        return;
    }
    entry->second->setVolume = decibels;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto entry = exposed.find(parameter);
    return entry == exposed.end() ? std::nullopt : std::optional(entry->second->Decibels());
}

Ref<AudioMixerSnapshot> AudioMixer::FindSnapshot(std::string_view name) const {
    const auto found = std::ranges::find(snapshots, name, [](const auto& snapshot) { return snapshot->Name(); });
    return found == snapshots.end() ? nullptr : *found;
}

void AudioMixerSnapshot::Level::Describe(Schema<Level>& schema) {
    schema.Field("group", &Level::group);
    schema.Field("volume", &Level::volume);
}

void AudioMixerSnapshot::Describe(Schema<AudioMixerSnapshot>& schema) {
    schema.Field("mixer", &AudioMixerSnapshot::mixer);
    schema.Field("levels", &AudioMixerSnapshot::levels);
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    std::map<AudioMixerGroup*, float> targets;
    // Authored volumes go in first, for the groups of all the mixer's snapshots, and this
    // snapshot's own levels then overwrite theirs. The other order would undo them.
    for (const Ref<AudioMixerSnapshot>& snapshot : mixer->snapshots) {
        for (const Level& level : snapshot->levels) {
            targets[&*level.group] = level.group->volume;
        }
    }
    for (const Level& level : levels) {
        targets[&*level.group] = level.volume;
    }
    for (const auto& [group, decibels] : targets) {
        group->FadeTo(decibels, seconds);
    }
}

void AudioMixerSnapshot::OnLoaded() {
    // FindSnapshot gives the first match, so a second snapshot of the same name in one mixer fails
    // here too.
    if (!mixer || mixer->FindSnapshot(Name()).Pointer() != this) {
        throw DataError("a snapshot needs a mixer that lists it");
    }
}

namespace {
const Registration<AudioMixerGroup, AudioMixer, AudioMixerSnapshot> registration;
}

}  // namespace engine
