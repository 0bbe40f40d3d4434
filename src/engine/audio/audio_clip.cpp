/*
 * Imports a WAV file, decoding a short one whole and streaming a longer one through a reader that
 * keeps its own copy of the file handle. Loading fails if no import has supplied samples.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

void AudioClip::Describe(Schema<AudioClip>& schema) {
    schema.Imports(".wav");
}

void AudioClip::ImportFile(const ContentFile& file, std::string_view) {
    PartReader read = [file](std::uint64_t offset, std::size_t count) { return file.ReadPart(offset, count); };
    const WaveLayout layout = ReadWaveLayout(read);
    const bool held = static_cast<double>(layout.frames) / layout.rate <= kLongestHeldSeconds;
    samples = std::make_shared<Samples>(held ? DecodeWave(file.Read()) : StreamWave(layout, std::move(read)));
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
