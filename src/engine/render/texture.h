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

    /// With the colours multiplied by alpha, which filters without fringes. Throws once they have been let go.
    std::span<const std::uint8_t> Pixels() const;
    Color PixelAt(glm::ivec2 point) const;
    /// Grows with every write.
    int Revision() const { return revision; }

    /// For one that is never written again: it lets go of its pixels once the renderer holds a copy of them, so that
    /// they are not in memory twice. Reading or writing them after that throws.
    void LetGoOnceUploaded() { letsGo = true; }
    /// The renderer has copied the pixels.
    void Uploaded() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    void CheckHeld() const;

    glm::ivec2 size;
    bool mipmapped;
    mutable std::vector<std::uint8_t> pixels;  ///< Empty once let go.
    int revision = 0;
    bool letsGo = false;
};

}  // namespace engine
