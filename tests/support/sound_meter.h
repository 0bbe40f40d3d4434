#pragma once

#include "engine/audio/audio_system.h"
#include "playtest/player.h"

namespace testing_support {

/// Listens to the samples that the sound library mixes for a run.
class SoundMeter {
public:
    explicit SoundMeter(playtest::Player& player) : player(player) {
        engine::Service<engine::AudioSystem>().BeginCapture();
    }

    /// Lets a change settle, plays on for that long, and returns the root mean square of the left and the right side.
    engine::Vec2 Level(double seconds = 0.2) {
        constexpr double kSettlingSeconds = 0.05;
        auto& audio = engine::Service<engine::AudioSystem>();
        player.Wait(kSettlingSeconds);
        audio.TakeCaptured();
        player.Wait(seconds);
        const std::vector<float> samples = audio.TakeCaptured();
        engine::Vec2 energy(0);
        for (std::size_t index = 0; index < samples.size(); index += 2) {
            energy += engine::Vec2(samples[index] * samples[index], samples[index + 1] * samples[index + 1]);
        }
        return glm::sqrt(energy * 2.0f / static_cast<float>(samples.size()));
    }

    /// Of both sides together, in decibels of full scale; silence is -120.
    float Decibels(double seconds = 0.2) {
        return 20 * std::log10(glm::length(Level(seconds)) / std::sqrt(2.0f) + 1e-6f);
    }

private:
    playtest::Player& player;
};

}  // namespace testing_support
