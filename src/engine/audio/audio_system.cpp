/*
 * Keeps time for the playing voices and tells the device once per update what should be heard.
 * Update first captures the past frame, then drops voices that nobody holds, advances those that
 * were running and emits the audible ones. Positions come from real frame time and not from the
 * device, so all this works the same with no device at all. Pauses are tokens: the system holds
 * weak pointers to them and is paused while one is alive.
 */
#include "engine/audio/audio_system.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

void Advance(Voice& voice, double seconds) {
    voice.position += seconds;
    if (voice.loop) {
        // Keeps the overshoot: a sound of 2 seconds at 1.9, advanced by 0.3, goes on at 0.2.
        voice.position = std::fmod(voice.position, voice.samples->Seconds());
    }
}

/// Inversely with distance, lowered so as to reach nothing at the end of the range.
float Attenuation(const Voice& voice, float distance) {
    if (distance <= voice.minDistance) {
        return 1;
    }
    if (distance >= voice.maxDistance) {
        return 0;
    }
    // Starts at 1 and ends at 0 without a jump. With a range of 1 to 50, distance 10 gives 1/10 *
    // 40/49, about 0.08. The returns above also keep the divisor positive.
    return voice.minDistance / distance * (voice.maxDistance - distance) / (voice.maxDistance - voice.minDistance);
}

Emission Emit(std::uint64_t id, const Voice& voice) {
    Emission emission{.id = id,
                      .samples = voice.samples,
                      .position = voice.position,
                      .loop = voice.loop,
                      .gain = voice.volume * (voice.output ? voice.output->Gain() : 1)};
    // Without a place or a main camera the sound stays in the middle at its full gain.
    if (const Ref<Camera> camera = voice.place ? Camera::Main() : nullptr) {
        const SceneObject& listener = camera->Owner();
        emission.direction = listener.InverseTransformDirection(voice.place->Position() - listener.Position());
        emission.gain *= Attenuation(voice, glm::length(emission.direction));
    }
    return emission;
}

}  // namespace

bool AudioListener::Pause() {
    return Service<AudioSystem>().ListenerPaused();
}

AudioListener::PauseHold AudioListener::HoldPause() {
    PauseHold hold;
    // Only the token's lifetime matters, not its value: it expires along with the hold.
    hold.token = std::make_shared<const bool>(true);
    Service<AudioSystem>().pauseHolds.emplace_back(hold.token);
    return hold;
}

AudioSystem::AudioSystem() {
    if (Run::Options().simulated) {
        return;
    }
    try {
        device = AudioDevice::OpenSoundCard();
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Playing without sound: {}", error.what()));
    }
}

std::shared_ptr<Voice> AudioSystem::Start(Voice voice) {
    auto started = std::make_shared<Voice>(std::move(voice));
    // The entry is weak, so a caller that doesn't keep the result loses the voice at the next
    // update.
    entries.push_back({++lastId, started});
    return started;
}

bool AudioSystem::ListenerPaused() {
    std::erase_if(pauseHolds, [](const std::weak_ptr<const bool>& hold) { return hold.expired(); });
    return !pauseHolds.empty();
}

void AudioSystem::Update() {
    // Must precede Emit below, as the device still holds the emissions of the frame being
    // captured.
    CaptureFrame();
    // After this each lock in the loop succeeds, since nothing there lets go of a voice.
    std::erase_if(entries, [](const Entry& entry) { return entry.voice.expired(); });
    const bool listenerPaused = ListenerPaused();
    heard.clear();
    std::vector<Emission> emissions;
    for (Entry& entry : entries) {
        const std::shared_ptr<Voice> voice = entry.voice.lock();
        // The device learns of a change only here, so until now it has played what it was told a frame ago.
        if (entry.wasRunning) {
            Advance(*voice, Time::RealDelta());
        }
        entry.wasRunning = !voice->paused && !voice->Finished() && (!listenerPaused || voice->ignoresListenerPause);
        // A voice with no gain is not emitted but still advances, so it comes back at the right
        // position when it is audible again.
        if (Emission emission = entry.wasRunning ? Emit(entry.id, *voice) : Emission{.gain = 0}; emission.gain > 0) {
            emissions.push_back(std::move(emission));
            heard.push_back(voice->name);
        }
    }
    if (device) {
        device->Emit(emissions);
    }
}

void AudioSystem::BeginCapture() {
    device.reset();
    device = AudioDevice::OpenCapture();
    // Set last: if OpenCapture throws, CaptureFrame does not reach for a missing device.
    capturing = true;
}

std::vector<float> AudioSystem::TakeCaptured() {
    return std::exchange(captured, {});
}

void AudioSystem::CaptureFrame() {
    if (capturing) {
        // A frame of 1/60 second takes 735 frames of sound, which is 1470 values.
        const auto frames = static_cast<int>(std::lround(Time::RealDelta() * AudioDevice::kCaptureRate));
        const std::vector<float> samples = device->Capture(frames);
        captured.insert(captured.end(), samples.begin(), samples.end());
    }
}

namespace {
const SystemRegistration system(Phase::Effects, [] { Service<AudioSystem>().Update(); });
}

}  // namespace engine
