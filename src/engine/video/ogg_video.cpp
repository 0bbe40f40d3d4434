/*
 * Splits an Ogg file into packets and decodes its Theora pictures and Vorbis sound. ReadOggVideo
 * sorts pages by serial number into Streams, which join them into packets, and then recognises
 * each codec by its first packet. DecodeSoundtrack turns the sound packets into samples in one go,
 * whereas PictureDecoder keeps its packets and decodes forward on demand. Both feed the three
 * header packets first and rebuild library packets with PacketAt. Failed checks throw a DataError
 * through Require.
 */
#include "engine/video/ogg_video.h"

#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/json.h"

namespace engine {
namespace {

/// Both codecs begin with this many header packets.
constexpr std::size_t kHeaderCount = 3;
// An identification header starts with a type byte and the codec's name. The hex escape ends
// before the 't', which is no hex digit.
constexpr std::string_view kTheoraMark = "\x80theora";
constexpr std::string_view kVorbisMark = "\x01vorbis";

void Require(bool sound) {
    if (!sound) {
        throw DataError("the video is damaged");
    }
}

/// One of the libraries' plain structures, which is cleared when it goes. Clearing one that is all zeros is harmless.
template <class State, auto Clear>
struct Owned : State {
    // Zeroed at once, so that the destructor can run even if a Require throws before the library
    // has set the structure up.
    Owned() : State{} {}
    ~Owned() { Clear(this); }
    // A copy would share the library's buffers, and both destructors would free them.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
};

struct Stream {
    Owned<ogg_stream_state, ogg_stream_clear> state;
    Packets packets;

    void Read(ogg_page& page) {
        // body_data is null until ogg_stream_init allocates it, so the state is set up once, by
        // the stream's opening page. If that page is missing, the state stays empty and
        // ogg_stream_pagein refuses the page.
        if (ogg_page_bos(&page) && !state.body_data) {
            ogg_stream_init(&state, ogg_page_serialno(&page));
        }
        Require(ogg_stream_pagein(&state, &page) == 0);
        ogg_packet packet;
        // One page may complete several packets or none; a packet that runs on into the next page
        // waits in the state. A result of 0 means that no more are complete, a negative one that
        // data is missing. The bytes are copied because the packet only points into the state's
        // buffer.
        while (const int result = ogg_stream_packetout(&state, &packet)) {
            Require(result > 0);
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }
};

// The result points into the given packets, which must therefore outlive its use.
ogg_packet PacketAt(const Packets& packets, std::size_t index) {
    Require(index < packets.size());
    ogg_packet packet{};
    // The decoders only read it.
    packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packets[index].data()));
    packet.bytes = static_cast<long>(packets[index].size());
    // Both decoders accept an identification header only from a packet marked as the beginning of
    // its stream.
    packet.b_o_s = index == 0 ? 1 : 0;
    // -1 means that no position is known; the 0 from the empty braces would count as a real one.
    packet.granulepos = -1;
    packet.packetno = static_cast<ogg_int64_t>(index);
    return packet;
}

void TakeDecoded(vorbis_dsp_state& decoder, Samples& samples) {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    float** channels = nullptr;
    const int count = vorbis_synthesis_pcmout(&decoder, &channels);
    for (int index = 0; index < count; ++index) {
        for (int channel = 0; channel < samples.channels; ++channel) {
            // Decoded Vorbis can overshoot the range from -1 to 1, and converting a float that
            // doesn't fit an int16 is undefined. So 1.2 becomes 32767 and -1.2 becomes -32767. The
            // channels are interleaved, sample by sample.
            samples.values.push_back(
                static_cast<std::int16_t>(std::clamp(channels[channel][index], -1.0f, 1.0f) * kFullScale));
        }
    }
    // Marks the samples as used; otherwise the next call would return them again.
    vorbis_synthesis_read(&decoder, count);
}

/// By BT.601.
void WriteRgba(int luma, int blue, int red, std::uint8_t* rgba) {
    constexpr Vec3 kZero(16, 128, 128);
    // glm takes the numbers by column: the first three are what luma adds to red, green and blue,
    // the next three what the blue difference adds, the last three the red difference. Luma 16
    // with neutral 128s gives 0, and luma 235 gives 219 * 1.164 = 254.9, cut to 254.
    constexpr glm::mat3 kToRgb(1.164f, 1.164f, 1.164f, 0, -0.392f, 2.017f, 1.596f, -0.813f, 0);
    constexpr std::uint8_t kFull = std::numeric_limits<std::uint8_t>::max();
    const Vec3 colour = kToRgb * (Vec3(luma, blue, red) - kZero);
    for (int channel = 0; channel < Vec3::length(); ++channel) {
        rgba[channel] = static_cast<std::uint8_t>(std::clamp<int>(static_cast<int>(colour[channel]), 0, kFull));
    }
    rgba[Vec3::length()] = kFull;
}

}  // namespace

OggVideo ReadOggVideo(std::string_view bytes) {
    Owned<ogg_sync_state, ogg_sync_clear> reader;
    char* buffer = ogg_sync_buffer(&reader, static_cast<long>(bytes.size()));
    Require(buffer != nullptr);
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&reader, static_cast<long>(bytes.size()));

    std::map<int, Stream> streams;
    ogg_page page;
    // 0 means that no whole page is left. A negative result means that bytes had to be skipped to
    // find a page, which counts as damage.
    while (const int result = ogg_sync_pageout(&reader, &page)) {
        Require(result > 0);
        streams[ogg_page_serialno(&page)].Read(page);
    }

    OggVideo video;
    for (auto& [serial, stream] : streams) {
        // A file cut short lacks the page that marks a stream's end, so this catches it. Each
        // stream must also hold at least one packet after its headers, even a stream of another
        // codec, which is then ignored.
        Require(ogg_stream_eos(&stream.state) && stream.packets.size() > kHeaderCount);
        if (stream.packets.front().starts_with(kTheoraMark)) {
            video.pictures = std::move(stream.packets);
        } else if (stream.packets.front().starts_with(kVorbisMark)) {
            video.sound = std::move(stream.packets);
        }
    }
    Require(!video.pictures.empty());
    return video;
}

Samples DecodeSoundtrack(const Packets& packets) {
    // Declared before the decoder so that it is cleared after it, because the decoder keeps a
    // pointer to it.
    Owned<vorbis_info, vorbis_info_clear> info;
    Owned<vorbis_comment, vorbis_comment_clear> comment;
    vorbis_info_init(&info);
    for (std::size_t index = 0; index < kHeaderCount; ++index) {
        ogg_packet packet = PacketAt(packets, index);
        Require(vorbis_synthesis_headerin(&info, &comment, &packet) == 0);
    }
    Owned<vorbis_dsp_state, vorbis_dsp_clear> decoder;
    Owned<vorbis_block, vorbis_block_clear> block;
    Require(vorbis_synthesis_init(&decoder, &info) == 0 && vorbis_block_init(&decoder, &block) == 0);

    // Channels beyond the second are dropped: TakeDecoded reads only as many as samples.channels
    // says.
    Samples samples{.channels = std::min(info.channels, 2), .rate = static_cast<int>(info.rate), .values = {}};
    for (std::size_t index = kHeaderCount; index < packets.size(); ++index) {
        ogg_packet packet = PacketAt(packets, index);
        Require(vorbis_synthesis(&block, &packet) == 0 && vorbis_synthesis_blockin(&decoder, &block) == 0);
        TakeDecoded(decoder, samples);
    }
    return samples;
}

struct PictureDecoder::State {
    Owned<th_info, th_info_clear> info;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> decoder{nullptr, th_decode_free};
};

PictureDecoder::PictureDecoder(Packets stream) : packets(std::move(stream)), state(std::make_unique<State>()) {
    Owned<th_comment, th_comment_clear> comment;
    th_setup_info* setup = nullptr;
    // The outcome is gathered in a flag, not thrown at once, because setup is a bare pointer that
    // must reach th_setup_free on every path.
    bool sound = packets.size() > kHeaderCount;
    for (std::size_t index = 0; sound && index < kHeaderCount; ++index) {
        ogg_packet packet = PacketAt(packets, index);
        sound = th_decode_headerin(&state->info, &comment, &setup, &packet) > 0;
    }
    state->decoder.reset(sound ? th_decode_alloc(&state->info, setup) : nullptr);
    th_setup_free(setup);
    Require(state->decoder && Size().x > 0 && Size().y > 0);
}

// Defined here, where State is complete, as the unique_ptr needs that to delete it.
PictureDecoder::~PictureDecoder() = default;

glm::ivec2 PictureDecoder::Size() const {
    // The visible region, which can be smaller than the coded frame, whose sides Theora keeps at
    // multiples of 16.
    return {state->info.pic_width, state->info.pic_height};
}

double PictureDecoder::FramesPerSecond() const {
    return static_cast<double>(state->info.fps_numerator) / state->info.fps_denominator;
}

int PictureDecoder::FrameCount() const {
    return static_cast<int>(packets.size() - kHeaderCount);
}

bool PictureDecoder::AdvanceTo(int frame) {
    // decodedFrames is both the number of frames decoded and the index of the next. With 3
    // decoded, AdvanceTo(5) feeds frames 3, 4 and 5 and returns true; asking for 5 again returns
    // false. None may be skipped, since a frame can build on those before it, and there is no way
    // back.
    const bool moves = decodedFrames <= frame;
    for (; decodedFrames <= frame; ++decodedFrames) {
        const ogg_packet packet = PacketAt(packets, kHeaderCount + static_cast<std::size_t>(decodedFrames));
        Require(th_decode_packetin(state->decoder.get(), &packet, nullptr) >= 0);
    }
    return moves;
}

std::vector<std::uint8_t> PictureDecoder::Pixels() const {
    constexpr std::size_t kBytesPerPixel = 4;
    th_ycbcr_buffer planes;
    Require(th_decode_ycbcr_out(state->decoder.get(), planes) == 0);
    const auto& [luma, blue, red] = planes;
    // A chroma plane may have half the luma's width or height. The shift is then 1 on that axis,
    // so with both halved the pixel at x 5, y 3 uses chroma column 2, row 1.
    const glm::ivec2 chromaShift(blue.width < luma.width, blue.height < luma.height);
    // The planes hold the whole coded frame, so reading starts at the visible region's offset.
    const glm::ivec2 first(state->info.pic_x, state->info.pic_y);
    const glm::ivec2 end = first + Size();

    std::vector<std::uint8_t> pixels(std::size_t{state->info.pic_width} * state->info.pic_height * kBytesPerPixel);
    std::uint8_t* pixel = pixels.data();
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x, pixel += kBytesPerPixel) {
            const int chroma = (y >> chromaShift.y) * blue.stride + (x >> chromaShift.x);
            WriteRgba(luma.data[y * luma.stride + x], blue.data[chroma], red.data[chroma], pixel);
        }
    }
    return pixels;
}

}  // namespace engine
