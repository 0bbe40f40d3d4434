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

    /// A rectangle written since the pixels were let go, which the renderer has yet to copy.
    struct Patch {
        glm::ivec2 corner;
        glm::ivec2 extent;
        std::vector<std::uint8_t> pixels;  ///< As Pixels(), tightly packed.
    };

    /// Replaces the rectangle whose top left corner is `corner` with tightly packed rows of straight-alpha RGBA.
    /// Throws when it does not fit.
    void Write(glm::ivec2 corner, glm::ivec2 extent, std::span<const std::uint8_t> rgba);

    /// With the colours multiplied by alpha, which filters without fringes. Throws once they have been let go.
    std::span<const std::uint8_t> Pixels() const;
    Color PixelAt(glm::ivec2 point) const;
    /// Grows with every write.
    int Revision() const { return revision; }

    /// Has it let go of its pixels once the renderer holds a copy of them, so that they are not in memory twice.
    /// Reading them after that throws; what is written later waits as patches until the renderer has copied it.
    void LetGoOnceUploaded() { letsGo = true; }
    /// Has the renderer keep only the alpha of its pixels and show them white: for white shapes, such as glyphs, in a
    /// quarter of the memory. Call it before the texture is first drawn.
    void KeepCoverageOnly() { coverageOnly = true; }
    bool CoverageOnly() const { return coverageOnly; }
    /// Whether the pixels are still here; if not, the renderer copies the patches alone.
    bool Held() const { return !pixels.empty(); }
    std::span<const Patch> Patches() const { return patches; }
    /// The renderer has copied the pixels, or the patches.
    void Uploaded() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    void CheckHeld() const;

    glm::ivec2 size;
    bool mipmapped;
    mutable std::vector<std::uint8_t> pixels;  ///< Empty once let go.
    mutable std::vector<Patch> patches;
    int revision = 0;
    bool letsGo = false;
    bool coverageOnly = false;
};

}  // namespace engine
