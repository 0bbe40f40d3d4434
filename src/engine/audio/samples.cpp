#include "engine/audio/samples.h"

#include <bit>
#include <cstring>

#include "engine/core/json.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

struct ChunkHeader {
    char name[4];
    std::uint32_t size;
};

struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

std::string_view Take(std::string_view& bytes, std::size_t count) {
    if (bytes.size() < count) {
        throw DataError("the sound file is cut short");
    }
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class Record>
Record TakeRecord(std::string_view& bytes) {
    Record record;
    std::memcpy(&record, Take(bytes, sizeof record).data(), sizeof record);
    return record;
}

/// Passes over the chunks before the one of that name.
std::string_view TakeChunk(std::string_view& bytes, std::string_view name) {
    while (true) {
        const auto header = TakeRecord<ChunkHeader>(bytes);
        const std::string_view chunk = Take(bytes, std::size_t{header.size} + header.size % 2);
        if (std::string_view(header.name, sizeof header.name) == name) {
            return chunk;
        }
    }
}

}  // namespace

Samples DecodeWave(std::string_view bytes) {
    constexpr int kIntegerEncoding = 1;
    constexpr int kBitsPerSample = 16;
    constexpr std::string_view kKind = "WAVE";
    if (!Take(bytes, sizeof(ChunkHeader)).starts_with("RIFF") || Take(bytes, kKind.size()) != kKind) {
        throw DataError("not a WAV file");
    }
    std::string_view formatChunk = TakeChunk(bytes, "fmt ");
    const auto format = TakeRecord<Format>(formatChunk);
    if (format.encoding != kIntegerEncoding || format.bitsPerSample != kBitsPerSample || format.rate <= 0 ||
        (format.channels != 1 && format.channels != 2)) {
        throw DataError("a sound must have 16-bit samples in one or two channels");
    }

    const std::string_view data = TakeChunk(bytes, "data");
    Samples samples{.channels = format.channels, .rate = format.rate, .values = {}};
    samples.values.resize(data.size() / sizeof(std::int16_t) / format.channels * format.channels);
    if (samples.values.empty()) {
        throw DataError("the sound file has no samples");
    }
    std::memcpy(samples.values.data(), data.data(), samples.values.size() * sizeof(std::int16_t));
    return samples;
}

}  // namespace engine
