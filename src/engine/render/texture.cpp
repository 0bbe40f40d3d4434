/*
 * Keeps an image in memory as RGBA bytes multiplied by alpha, ready for a renderer to copy. While
 * the full store is held, a write goes straight into it; once Uploaded() has emptied it, each
 * write becomes a patch of its own. Either way the revision grows, by which a copy can tell that
 * it is out of date. Reads of the full store throw after it has been let go.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kOpaque = 255;
constexpr int kBitsPerPixel = 32;

std::size_t ByteIndex(glm::ivec2 point, int width) {
    return (static_cast<std::size_t>(point.y) * width + point.x) * Texture::kBytesPerPixel;
}

/// Copies straight-alpha RGBA to `to`, with the colours multiplied by alpha.
void Premultiply(std::span<const std::uint8_t> from, std::uint8_t* to) {
    for (std::size_t index = 0; index < from.size(); index += Texture::kBytesPerPixel) {
        const std::uint8_t alpha = from[index + 3];
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Adding half the divisor rounds to the nearest value: 201 at alpha 128 gives (25728 +
            // 127) / 255 = 101, where plain division would give 100.
            to[index + channel] = static_cast<std::uint8_t>((from[index + channel] * alpha + kOpaque / 2) / kOpaque);
        }
        to[index + 3] = alpha;
    }
}

}  // namespace

// Each side is at least 1, so the store never starts out empty, which would count as let go. The
// index of the row past the last is the size of the whole in bytes: 4 by 2 pixels take 32.
Texture::Texture(glm::ivec2 size, bool mipmapped)
    : size(glm::max(size, 1)), mipmapped(mipmapped), pixels(ByteIndex({0, this->size.y}, this->size.x)) {}

void Texture::Write(glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> rgba) {
    const bool inside = glm::all(glm::greaterThanEqual(glm::min(corner, extent), glm::ivec2(0))) &&
                        glm::all(glm::lessThanEqual(corner + extent, size));
    // Input longer than the rectangle needs is accepted, and the excess ignored.
    if (!inside || rgba.size() < ByteIndex({0, extent.y}, extent.x)) {
        throw std::out_of_range("The pixels do not fit the texture");
    }
    const bool held = Held();
    if (!held) {
        patches.push_back({corner, extent, std::vector<std::uint8_t>(ByteIndex({0, extent.y}, extent.x))});
    }
    for (int row = 0; row < extent.y; ++row) {
        // Rows of the full store lie the texture's width apart, those of a patch only the patch's
        // width.
        std::uint8_t* to = held ? pixels.data() + ByteIndex(corner + glm::ivec2(0, row), size.x)
                                : patches.back().pixels.data() + ByteIndex({0, row}, extent.x);
        Premultiply(rgba.subspan(ByteIndex({0, row}, extent.x), ByteIndex({0, 1}, extent.x)), to);
    }
    ++revision;
}

std::span<const std::uint8_t> Texture::Pixels() const {
    CheckHeld();
    return pixels;
}

void Texture::Uploaded() const {
    if (letsGo) {
        pixels = {};
        patches = {};
    }
}

Color Texture::PixelAt(glm::ivec2 point) const {
    CheckHeld();
    const auto channel = [&](int index) {
        return static_cast<float>(pixels.at(ByteIndex(point, size.x) + index)) / kOpaque;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::SavePng(const std::filesystem::path& file) const {
    // The surface only lends the pixels to the encoder, which does not write to them.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels().data()), size.x, size.y, kBitsPerPixel,
                                           size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // A surface that could not be made is null, so it is tested before the encoder gets it.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

void Texture::CheckHeld() const {
    if (pixels.empty()) {
        throw std::logic_error("The texture has let go of its pixels");
    }
}

}  // namespace engine
