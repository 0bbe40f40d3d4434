/*
 * Encodes a film and its soundtrack into one Ogg file in memory. EncodePictures and EncodeSound
 * run side by side, each with its own encoder and its own Stream, which cuts packets into pages
 * marked with a time. EncodeVideo then merges the two page lists by that time and joins their
 * bytes. Headers carry negative times, so the same merge puts them ahead of all data.
 */
#include "baker/video/ogg_encoder.h"

#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <memory>
#include <stdexcept>

namespace baker {
namespace {

constexpr int kPictureQuality = 50;
constexpr float kSoundQuality = 0.3f;
// Theora codes frames whose sides are multiples of 16.
constexpr int kBlockSize = 16;

/// Players need each stream's first page before all else, then the other headers, then the rest in order of time.
constexpr double kFirstPageTime = -2;
constexpr double kHeaderTime = -1;

struct Page {
    double time = 0;
    std::string bytes;
};

/// Packs one stream's packets into pages.
class Stream {
public:
    // The serial number tells the streams apart within the file, so each needs its own.
    explicit Stream(int serial) { ogg_stream_init(&state, serial); }
    ~Stream() { ogg_stream_clear(&state); }
    // The state owns buffers that the destructor frees, so a copy would free them twice.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Flushing closes the page after each header. The first one thus stands alone on its page, and
    // no data shares a page with the headers.
    void AddHeader(ogg_packet& packet) { Add(packet, pages.empty() ? kFirstPageTime : kHeaderTime, ogg_stream_flush); }
    // Pages come out only as they fill up, or when a packet marked as the stream's last arrives. A
    // page takes the time of the packet that brought it out.
    void AddData(ogg_packet& packet, double time) { Add(packet, time, ogg_stream_pageout); }
    std::vector<Page> TakePages() { return std::move(pages); }

private:
    void Add(ogg_packet& packet, double time, decltype(&ogg_stream_flush) nextPage) {
        ogg_stream_packetin(&state, &packet);
        for (ogg_page page; nextPage(&state, &page) != 0;) {
            // The page points into memory of the stream state that later calls reuse, so its bytes
            // are copied at once.
            pages.push_back({time, std::string(page.header, page.header + page.header_len) +
                                       std::string(page.body, page.body + page.body_len)});
        }
    }

    ogg_stream_state state{};
    std::vector<Page> pages;
};

/// Luma, and blue and red difference at half the size.
using Planes = std::array<std::vector<unsigned char>, 3>;

/// Converts by BT.601 into planes of the padded `size`.
Planes ToPlanes(const Picture& picture, glm::ivec2 size) {
    // The fourth number is the offset plus a half for rounding. It is multiplied by alpha, so the
    // picture must be opaque, as DrawFrame's frames are. White gives a luma of 219 + 16.5, cut to
    // 235, and black gives 16; for any grey the blue and red factors cancel out, which leaves 128.
    constexpr glm::vec4 kLuma(65.481f, 128.553f, 24.966f, 16.5f);
    constexpr glm::vec4 kBlue(-37.797f, -74.203f, 112.0f, 128.5f);
    constexpr glm::vec4 kRed(112.0f, -93.786f, -18.214f, 128.5f);
    const auto area = static_cast<std::size_t>(size.x * size.y);
    Planes planes = {std::vector<unsigned char>(area), std::vector<unsigned char>(area / 4),
                     std::vector<unsigned char>(area / 4)};
    // Each round covers a square of 2 x 2 pixels: four luma values and one mean for each
    // difference plane. An odd width or height would read past the picture; OpenPictureEncoder
    // refuses those. The padding beyond the picture keeps its zeros.
    for (int y = 0; y < picture.size.y; y += 2) {
        for (int x = 0; x < picture.size.x; x += 2) {
            glm::vec4 mean(0);
            for (const glm::ivec2& at : {glm::ivec2(x, y), {x + 1, y}, {x, y + 1}, {x + 1, y + 1}}) {
                const glm::vec4 pixel = picture.pixels[static_cast<std::size_t>(at.y * picture.size.x + at.x)];
                planes[0][static_cast<std::size_t>(at.y * size.x + at.x)] =
                    static_cast<unsigned char>(glm::dot(pixel, kLuma));
                mean += pixel / 4.0f;
            }
            const auto index = static_cast<std::size_t>(y / 2 * (size.x / 2) + x / 2);
            planes[1][index] = static_cast<unsigned char>(glm::dot(mean, kBlue));
            planes[2][index] = static_cast<unsigned char>(glm::dot(mean, kRed));
        }
    }
    return planes;
}

using PictureEncoder = std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)>;

PictureEncoder OpenPictureEncoder(const Film& film, glm::ivec2 padded) {
    th_info info;
    th_info_init(&info);
    info.frame_width = static_cast<ogg_uint32_t>(padded.x);
    info.frame_height = static_cast<ogg_uint32_t>(padded.y);
    // The picture's true size goes along with the padded one, so that players crop the padding
    // away.
    info.pic_width = static_cast<ogg_uint32_t>(film.size.x);
    info.pic_height = static_cast<ogg_uint32_t>(film.size.y);
    info.fps_numerator = static_cast<ogg_uint32_t>(film.framesPerSecond);
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = kPictureQuality;
    // An unusable film skips the allocation and meets the same exception as one that the encoder
    // itself refuses.
    const bool usable =
        film.size.x > 0 && film.size.y > 0 && film.size % 2 == glm::ivec2(0) && film.framesPerSecond > 0;
    PictureEncoder encoder(usable ? th_encode_alloc(&info) : nullptr, th_encode_free);
    if (!encoder) {
        throw std::runtime_error("a film needs an even width and height and a frame rate");
    }
    // The highest speed level depends on the encoder, so it is asked for first. It costs some
    // compression.
    int fastest = 0;
    th_encode_ctl(encoder.get(), TH_ENCCTL_GET_SPLEVEL_MAX, &fastest, sizeof(fastest));
    th_encode_ctl(encoder.get(), TH_ENCCTL_SET_SPLEVEL, &fastest, sizeof(fastest));
    return encoder;
}

std::vector<Page> EncodePictures(const Film& film) {
    constexpr int kFramesDrawnAhead = 4;
    // Rounds up to whole blocks: 1080 becomes 1095 / 16 = 68 blocks, or 1088.
    const glm::ivec2 padded = (film.size + kBlockSize - 1) / kBlockSize * kBlockSize;
    const PictureEncoder encoder = OpenPictureEncoder(film, padded);
    Stream stream(1);
    ogg_packet packet;
    th_comment comment;
    th_comment_init(&comment);
    // The encoder wants all its headers fetched before the first frame goes in.
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) {
        stream.AddHeader(packet);
    }

    const auto rate = static_cast<float>(film.framesPerSecond);
    const auto frames = static_cast<int>(std::lround(film.seconds * rate));
    const auto draw = [&](int frame) { return ToPlanes(DrawFrame(film, static_cast<float>(frame) / rate), padded); };
    // Declared after what `draw` refers to, and so destroyed before it. Futures from std::async
    // wait for their task when destroyed, so an exception below leaves no thread reading dead
    // variables.
    std::deque<std::future<Planes>> drawing;
    for (int frame = 0, drawn = 0; frame < frames; ++frame) {
        // Keeps up to four frames in the works: 0 to 3 at first, then one more in each round.
        // Taking them from the front keeps the film's order, whichever is ready first.
        while (drawn < std::min(frame + kFramesDrawnAhead, frames)) {
            drawing.push_back(std::async(std::launch::async, draw, drawn++));
        }
        Planes planes = drawing.front().get();
        drawing.pop_front();
        const glm::ivec2 half = padded / 2;
        th_ycbcr_buffer buffer = {{padded.x, padded.y, padded.x, planes[0].data()},
                                  {half.x, half.y, half.x, planes[1].data()},
                                  {half.x, half.y, half.x, planes[2].data()}};
        th_encode_ycbcr_in(encoder.get(), buffer);
        // The flag on the final frame marks the last packet as the end of the stream, which also
        // brings out the last, partly filled page.
        while (th_encode_packetout(encoder.get(), frame + 1 == frames ? 1 : 0, &packet) > 0) {
            stream.AddData(packet, th_granule_time(encoder.get(), packet.granulepos));
        }
    }
    return stream.TakePages();
}

std::vector<Page> EncodeSound(const Signal& signal) {
    constexpr std::size_t kChunk = 4096;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kSoundQuality) != 0) {
        throw std::runtime_error("cannot start the sound encoder");
    }
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    vorbis_comment comment;
    vorbis_comment_init(&comment);

    Stream stream(2);
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) {
        stream.AddHeader(header);
    }
    // The last round writes no samples, which ends the stream.
    for (std::size_t start = 0, count = kChunk; count > 0; start += count) {
        // 10000 samples go in as 4096, 4096, 1808 and 0. `start` never passes the size, so the
        // subtraction cannot wrap, and an empty signal ends in the first round.
        count = std::min(kChunk, signal.size() - start);
        float** channels = vorbis_analysis_buffer(&state, kChunk);
        for (std::size_t index = 0; index < count; ++index) {
            channels[0][index] = signal[start + index].x;
            channels[1][index] = signal[start + index].y;
        }
        vorbis_analysis_wrote(&state, static_cast<int>(count));
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            stream.AddData(packet, vorbis_granule_time(&state, packet.granulepos));
        }
    }
    // The block refers to the state and the state to the info, so they are cleared in that order.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
    return stream.TakePages();
}

}  // namespace

std::string EncodeVideo(const Film& film, const Signal& soundtrack) {
    // The soundtrack is passed by reference. If the pictures throw, the future's destructor still
    // waits for the thread, so the reference stays valid.
    std::future<std::vector<Page>> sound = std::async(std::launch::async, EncodeSound, std::cref(soundtrack));
    const std::vector<Page> pictures = EncodePictures(film);
    std::vector<Page> pages;
    // Both lists must already be in order of time. On a tie the merge takes the picture page
    // first, so the file opens with the Theora header.
    std::ranges::merge(pictures, sound.get(), std::back_inserter(pages), {}, &Page::time, &Page::time);
    std::string bytes;
    for (const Page& page : pages) {
        bytes += page.bytes;
    }
    return bytes;
}

}  // namespace baker
