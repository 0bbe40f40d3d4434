#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// RGBA pixels, top row first, held in memory and uploaded when they are drawn; making one needs no display.
/// Hold it by std::shared_ptr. The texture coordinate (0, 0) is its top left corner.
class Texture {
public:
    static constexpr int kBytesPerPixel = 4;

    /// Transparent at first. `mipmapped` suits one that is shown much smaller than it is, and seldom written.
    explicit Texture(glm::ivec2 size, bool mipmapped = false);

    glm::ivec2 Size() const { return size; }
    bool Mipmapped() const { return mipmapped; }

    /// Replaces the rectangle whose top left corner is `corner` with tightly packed rows of straight-alpha RGBA.
    /// Throws when it does not fit.
    void Write(glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> rgba);

    /// With the colours multiplied by alpha, which filters without fringes.
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    Color PixelAt(glm::ivec2 point) const;
    /// Grows with every write.
    int Revision() const { return revision; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    glm::ivec2 size;
    bool mipmapped;
    std::vector<std::uint8_t> pixels;
    int revision = 0;
};

}  // namespace engine
