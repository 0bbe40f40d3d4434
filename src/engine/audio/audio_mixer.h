#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

class AudioMixer;
class AudioMixerSnapshot;

/// In decibels; a group at or below it passes nothing.
inline constexpr float kSilentDecibels = -80;

/// A fader that sources and other groups play through.
class AudioMixerGroup : public DataAsset {
public:
    static void Describe(Schema<AudioMixerGroup>& schema);

    /// Its own volume now: as last set through an exposed parameter, or else as the snapshots have it.
    float Decibels() const;
    /// The factor of this group and all above it.
    float Gain() const;

protected:
    void OnLoaded() override;

private:
    friend class AudioMixer;
    friend class AudioMixerSnapshot;

    void FadeTo(float decibels, float seconds);

    Ref<AudioMixerGroup> parent;
    float volume = 0;

    std::optional<float> setVolume;
    float fadeFrom = 0;
    float fadeTo = 0;
    double fadeStart = 0;
    float fadeSeconds = 0;
};

/// The top group, which names the parameters and the snapshots.
class AudioMixer final : public AudioMixerGroup {
public:
    static void Describe(Schema<AudioMixer>& schema);

    /// A parameter is the volume of a group, in decibels. Once it is set, snapshots no longer move it.
    /// An unknown name is logged; so is a value that is not a number.
    void SetFloat(const std::string& parameter, float decibels);
    /// Empty for an unknown name.
    std::optional<float> GetFloat(const std::string& parameter) const;
    /// Empty if there is none of that name.
    Ref<AudioMixerSnapshot> FindSnapshot(std::string_view name) const;

private:
    friend class AudioMixerSnapshot;

    std::map<std::string, Ref<AudioMixerGroup>> exposed;
    std::vector<Ref<AudioMixerSnapshot>> snapshots;
};

/// Volumes for some groups of a mixer. Those that only its other snapshots mention go back to their authored volume.
class AudioMixerSnapshot final : public DataAsset {
public:
    static void Describe(Schema<AudioMixerSnapshot>& schema);

    /// Fades from the present volumes, in real time and at constant power.
    void TransitionTo(float seconds);

private:
    struct Level {
        static void Describe(Schema<Level>& schema);

        Ref<AudioMixerGroup> group;
        float volume = 0;
    };

    void OnLoaded() override;

    Ref<AudioMixer> mixer;
    std::vector<Level> levels;
};

}  // namespace engine
