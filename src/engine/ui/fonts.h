#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/rect.h"

namespace engine {

class Texture;

enum class Typeface {
    Regular,
    Bold,
    Display  ///< Heavy and slanted, for headings and large numbers.
};

/// A drawn character within a shared texture.
struct GlyphImage {
    std::shared_ptr<const Texture> texture;  ///< Null for a blank.
    Rect bounds;                             ///< From the pen on the baseline, in ems.
    Rect uv;                                 ///< `min` belongs to `bounds.min`.
};

/// The typefaces: `Service<Fonts>()`. A character that a typeface lacks comes from the East Asian font.
/// Measures are in ems and do not depend on the screen, so a text breaks at the same places at any resolution.
class Fonts {
public:
    static constexpr float kCapitalHeight = 0.73f;

    Fonts();
    ~Fonts();

    bool Has(Typeface typeface, char32_t character);
    float Advance(Typeface typeface, char32_t character);
    /// What to add to the pen between two characters.
    float Kerning(Typeface typeface, char32_t left, char32_t right);
    /// An image that is sharp where an em covers about `pixelsPerEm`.
    const GlyphImage& Image(Typeface typeface, char32_t character, float pixelsPerEm);

private:
    class Face;
    struct Glyph {
        Face* face;
        float advance;
        float growth;  ///< Of its strokes, in ems.
        bool missing;
    };

    const Glyph& Find(Typeface typeface, char32_t character);
    Face& Open(std::size_t index);
    GlyphImage Rasterise(const Glyph& glyph, char32_t character, int pixelsPerEm);
    glm::ivec2 Allocate(glm::ivec2 size);

    std::array<std::unique_ptr<Face>, 4> faces;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<std::uint64_t, GlyphImage> images;
    std::shared_ptr<Texture> page;
    glm::ivec2 shelf{0};
    int shelfHeight = 0;
};

}  // namespace engine
