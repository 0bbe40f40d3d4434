/*
 * Finds the samples in a WAV file and offers them either decoded whole or read in stretches. Both
 * ways rest on ReadWaveLayout, which walks the chunks through a PartReader and touches little more
 * than the headers, so a long file need not be loaded to be laid out. Reads pass through Take,
 * which turns a short read into a DataError.
 */
#include "engine/audio/samples.h"

#include <bit>
#include <cstring>

#include "engine/core/json.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

constexpr std::size_t kBytesPerSample = sizeof(std::int16_t);

// Copied straight from the file's bytes, as is Format: the order and widths of the fields are the
// file layout and must leave no padding. This one takes 8 bytes, Format 16.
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

/// Exactly `count` bytes from `offset` on.
std::string Take(const PartReader& read, std::uint64_t offset, std::size_t count) {
    std::string bytes = read(offset, count);
    if (bytes.size() < count) {
        throw DataError("the sound file is cut short");
    }
    return bytes;
}

template <class Record>
Record TakeRecord(const PartReader& read, std::uint64_t offset) {
    Record record;
    std::memcpy(&record, Take(read, offset, sizeof record).data(), sizeof record);
    return record;
}

struct Chunk {
    std::uint64_t offset;  ///< Of its contents.
    std::uint32_t size;
};

/// Passes over the chunks from `offset` on before the one of that name, which must be there whole.
Chunk FindChunk(const PartReader& read, std::uint64_t offset, std::string_view name) {
    while (true) {
        const auto header = TakeRecord<ChunkHeader>(read, offset);
        const Chunk chunk{offset + sizeof header, header.size};
        if (std::string_view(header.name, sizeof header.name) == name) {
            if (chunk.size > 0) {
                // Reading the last byte alone proves that the chunk is whole, without loading it.
                Take(read, chunk.offset + chunk.size - 1, 1);
            }
            return chunk;
        }
        // Chunks start at even offsets, so one of 5 bytes takes up 6. Every pass moves on by at
        // least a header, so a search for a missing chunk ends in the DataError of a short read.
        offset = chunk.offset + header.size + header.size % 2;
    }
}

}  // namespace

WaveLayout ReadWaveLayout(const PartReader& read) {
    constexpr int kIntegerEncoding = 1;
    constexpr int kBitsPerSample = 16;
    constexpr std::string_view kKind = "WAVE";
    const std::string start = Take(read, 0, sizeof(ChunkHeader) + kKind.size());
    if (!start.starts_with("RIFF") || !start.ends_with(kKind)) {
        throw DataError("not a WAV file");
    }
    const Chunk formatChunk = FindChunk(read, start.size(), "fmt ");
    const auto format = TakeRecord<Format>(read, formatChunk.offset);
    if (format.encoding != kIntegerEncoding || format.bitsPerSample != kBitsPerSample || format.rate <= 0 ||
        (format.channels != 1 && format.channels != 2)) {
        throw DataError("a sound must have 16-bit samples in one or two channels");
    }
    // The search starts behind the format, so a data chunk that comes before it is not found.
    const Chunk data = FindChunk(read, formatChunk.offset + formatChunk.size + formatChunk.size % 2, "data");
    // The divisions drop an incomplete last frame: 10 bytes of stereo make 2 frames, and 2 bytes
    // are left over.
    const WaveLayout layout{.channels = format.channels,
                            .rate = format.rate,
                            .offset = data.offset,
                            .frames = static_cast<std::int64_t>(data.size / kBytesPerSample / format.channels)};
    // Later code relies on at least one frame: StreamFeed takes remainders by the frame count, and
    // looping voices by the length.
    if (layout.frames == 0) {
        throw DataError("the sound file has no samples");
    }
    return layout;
}

Samples DecodeWave(std::string_view bytes) {
    const PartReader read = [bytes](std::uint64_t offset, std::size_t count) {
        // The offset is held to the size because substr throws its own exception beyond it; an
        // empty result becomes a DataError in Take.
        return std::string(bytes.substr(std::min<std::uint64_t>(offset, bytes.size()), count));
    };
    const WaveLayout layout = ReadWaveLayout(read);
    Samples samples{.channels = layout.channels, .rate = layout.rate};
    samples.values.resize(static_cast<std::size_t>(layout.frames) * layout.channels);
    // Stays within the bytes, since FindChunk has checked that the data chunk is there to its end.
    std::memcpy(samples.values.data(), bytes.data() + layout.offset, std::span(samples.values).size_bytes());
    return samples;
}

Samples StreamWave(const WaveLayout& layout, PartReader read) {
    const auto frameBytes = static_cast<std::size_t>(layout.channels) * kBytesPerSample;
    return {.channels = layout.channels,
            .rate = layout.rate,
            .stream =
                [layout, frameBytes, read = std::move(read)](std::int64_t first, std::span<std::int16_t> into) {
                    const std::string bytes =
                        Take(read, layout.offset + static_cast<std::uint64_t>(first) * frameBytes, into.size_bytes());
                    std::memcpy(into.data(), bytes.data(), into.size_bytes());
                },
            .streamedFrames = layout.frames};
}

}  // namespace engine
