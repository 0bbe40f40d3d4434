/*
 * Draws a film's frames on the processor. LoadPicture and Letter turn a file or a line of text
 * into a Picture through ToPicture, and hold one lock while they use SDL. DrawFrame finds how each
 * layer looks at a moment with KeyAt, then lets Draw lay it over what lies behind it. It only
 * reads the film and takes no lock, so several threads can draw frames of one film at once.
 */
#include "baker/video/film.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <limits>
#include <memory>
#include <mutex>

namespace baker {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/opentype/inter/InterDisplay-ExtraBold.otf";
constexpr float kByteScale = 255;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The font and picture libraries keep global state, and jobs run side by side.
std::unique_lock<std::mutex> LockLibraries() {
    static std::mutex mutex;
    return std::unique_lock(mutex);
}

/// Takes ownership of `made`.
Picture ToPicture(SDL_Surface* made, const std::string& name) {
    const Surface source(made, SDL_FreeSurface);
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the cast to
    // u8vec4 below relies on. A null `made` ends in the same exception as a failed conversion, so
    // callers pass on what the library gave them unchecked.
    const Surface surface(made != nullptr ? SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) {
        throw std::runtime_error(fmt::format("cannot draw \"{}\": {}", name, SDL_GetError()));
    }
    Picture picture{.size = {surface->w, surface->h}, .pixels = {}};
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may include padding after a row, so rows are stepped by it
        // and not by the width.
        const auto* row = static_cast<const glm::u8vec4*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            const glm::vec4 colour = glm::vec4(row[x]) / kByteScale;
            picture.pixels.emplace_back(glm::vec3(colour) * colour.a, colour.a);
        }
    }
    return picture;
}

// Finds the first key later than `time` and blends towards it from the one before. Before the
// first key, from the last key on, and with fewer than two keys, the opacity is 0. With keys at 1
// and 3 and a time of 1.5, progress is 0.25: a steady key uses that, an easing one 0.156. Times
// must rise strictly, or the search and the division fail.
Key KeyAt(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return {.opacity = 0};
    }
    const Key& previous = *std::prev(next);
    const float progress = (time - previous.time) / (next->time - previous.time);
    const float weight = next->steady ? progress : glm::smoothstep(0.0f, 1.0f, progress);
    return {.time = time,
            .position = glm::mix(previous.position, next->position, weight),
            .scale = std::lerp(previous.scale, next->scale, weight),
            .angle = std::lerp(previous.angle, next->angle, weight),
            .opacity = std::lerp(previous.opacity, next->opacity, weight)};
}

// Outside the picture all is transparent, so Sample fades the edges out and needs no bounds of its
// own.
glm::vec4 Pixel(const Picture& picture, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < picture.size.x && y < picture.size.y;
    return inside ? picture.pixels[static_cast<std::size_t>(y * picture.size.x + x)] : glm::vec4(0);
}

/// `point` is in pixels from the top left corner.
glm::vec4 Sample(const Picture& picture, glm::vec2 point) {
    // Pixel centres lie at halves: x = 2.0 gives corner 1 and weight 0.5, an even mix of pixels 1
    // and 2. Rounding down, not towards zero, keeps this right left of the first pixel.
    const glm::ivec2 corner(glm::floor(point - 0.5f));
    const glm::vec2 weight = point - 0.5f - glm::vec2(corner);
    const auto row = [&](int y) {
        return glm::mix(Pixel(picture, corner.x, y), Pixel(picture, corner.x + 1, y), weight.x);
    };
    return glm::mix(row(corner.y), row(corner.y + 1), weight.y);
}

void Draw(Picture& frame, const Picture& picture, const Key& key) {
    const float cosine = std::cos(glm::radians(key.angle));
    const float sine = std::sin(glm::radians(key.angle));
    const glm::vec2 half = glm::vec2(picture.size) / 2.0f;
    // The inverse of the layer's turn and scale: each frame pixel looks up its source, so no holes
    // appear. At 90 degrees the pixel below the centre reads from the picture's right.
    const glm::mat2 toPicture = glm::mat2(cosine, -sine, sine, cosine) / key.scale;
    const glm::vec2 reach =
        glm::mat2(std::abs(cosine), std::abs(sine), std::abs(sine), std::abs(cosine)) * half * key.scale;
    // Half the turned picture's bounding box, with a margin for truncation and soft edges, cut to
    // the frame. A layer wholly outside leaves the loops empty.
    const glm::ivec2 first = glm::max(glm::ivec2(key.position - reach) - 1, 0);
    const glm::ivec2 end = glm::min(glm::ivec2(key.position + reach) + 2, frame.size);

    // The backdrops are large and upright, and whole pixels are several times quicker than filtered ones.
    const bool upright = key.angle == 0 && key.scale == 1;
    const glm::ivec2 corner(glm::round(key.position - half));

    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const glm::vec4 colour = upright
                                         ? Pixel(picture, x - corner.x, y - corner.y)
                                         : Sample(picture, toPicture * (glm::vec2(x, y) + 0.5f - key.position) + half);
            if (colour.a > 0) {
                glm::vec4& pixel = frame.pixels[static_cast<std::size_t>(y * frame.size.x + x)];
                // The colour already contains its alpha, so only the opacity multiplies it. Alpha
                // 0.5 at opacity 0.5 keeps 0.75 of what is behind, and the frame's own alpha stays
                // 1.
                pixel = colour * key.opacity + pixel * (1 - colour.a * key.opacity);
            }
        }
    }
}

}  // namespace

Picture LoadPicture(const std::filesystem::path& file) {
    const auto lock = LockLibraries();
    return ToPicture(IMG_Load(file.c_str()), file.string());
}

Picture Letter(const std::string& text, int height, glm::vec3 colour) {
    const auto lock = LockLibraries();
    TTF_Init();
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(kFontFile, height), TTF_CloseFont);
    const glm::u8vec4 ink(glm::vec4(colour, 1) * kByteScale + 0.5f);
    SDL_Surface* surface =
        font ? TTF_RenderUTF8_Blended(font.get(), text.c_str(), {ink.r, ink.g, ink.b, ink.a}) : nullptr;
    // The font has to close before the library shuts down; the drawn surface does not depend on
    // either.
    font.reset();
    TTF_Quit();
    return ToPicture(surface, text);
}

Picture DrawFrame(const Film& film, float time) {
    Picture frame{.size = film.size,
                  .pixels = std::vector(static_cast<std::size_t>(film.size.x * film.size.y), glm::vec4(0, 0, 0, 1))};
    for (const Layer& layer : film.layers) {
        const Key key = KeyAt(layer.keys, time);
        // Draw divides by the scale, so a layer shrunk to nothing must not reach it.
        if (key.opacity > 0 && key.scale > 0) {
            Draw(frame, layer.picture, key);
        }
    }
    return frame;
}

}  // namespace baker
