#include "engine/audio/audio_clip.h"

namespace engine {

void AudioClip::Describe(Schema<AudioClip>& schema) {
    schema.Imports(".wav");
}

void AudioClip::Import(std::string bytes, std::string_view) {
    samples = std::make_shared<Samples>(DecodeWave(bytes));
}

void AudioClip::OnLoaded() {
    if (!samples) {
        throw DataError("a sound must be a WAV file");
    }
}

namespace {
const Registration<AudioClip> registration;
}

}  // namespace engine
