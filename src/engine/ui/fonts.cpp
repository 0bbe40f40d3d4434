/*
 * Measures characters and draws them into shared texture pages, keeping every result for reuse.
 * Find chooses between a typeface's own file and the fallback, and advances and images both build
 * on that choice. Measures are taken at one fixed size and given in ems, so they hold for any
 * drawn size. A new image is rasterised, trimmed to its ink, thickened if it comes from the
 * fallback, and placed on the current page. Font files are opened at first use, and one that
 * cannot be opened throws.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/platform/unicode.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The typefaces in their order, then the fallback.
constexpr std::array kFiles{
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-ExtraBoldItalic.otf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
};
constexpr std::size_t kFallback = kFiles.size() - 1;
/// The fallback has one weight. Its strokes grow by this many ems on each side to stand beside each typeface; the
/// library's own bold is so wide that it clots dense ideographs.
constexpr std::array kFallbackGrowth{0.002f, 0.012f, 0.019f};

constexpr int kMeasuredEm = 256;
constexpr int kPageSize = 1024;
constexpr std::uint8_t kFull = 255;

/// Small glyphs are drawn at twice their size, so that they stay even between pixels. Sizes come in steps, so that
/// a text that grows does not fill page after page.
int RasterSize(float pixelsPerEm) {
    constexpr float kLargestDoubled = 40;
    constexpr float kStepsPerOctave = 4;
    constexpr float kSmallest = 8;
    constexpr float kLargest = 256;
    // Between 40 and 80 the doubled size is held at 80, so that it never drops as the text grows.
    const float wanted = std::max(std::min(pixelsPerEm, kLargestDoubled) * 2, pixelsPerEm);
    // Rounds down to a quarter of an octave: 16 is doubled to 32 and stays there, while 30 becomes
    // 60 and then 53.
    const float step = std::floor(std::log2(glm::clamp(wanted, kSmallest, kLargest)) * kStepsPerOctave);
    return static_cast<int>(std::exp2(step / kStepsPerOctave));
}

std::uint64_t KeyOf(Typeface typeface, char32_t character, std::uint32_t other = 0) {
    // Unicode code points need 21 bits, so a character fits its 24. The last 24 hold a second
    // character or a raster size; anything larger there would run into the first character.
    constexpr int kCharacterBits = 24;
    return (((static_cast<std::uint64_t>(typeface) << kCharacterBits) | character) << kCharacterBits) | other;
}

/// The coverage of a drawn glyph, from 0 to 1, top row first.
class Ink {
public:
    /// Takes what is drawn on an 8-bit surface, with a clear margin.
    Ink(const SDL_Surface& surface, int margin) {
        const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
        std::vector<glm::ivec2> inked;
        glm::ivec2 last(0);
        // Starts at the far end, with `last` at the near one, so that the first inked pixel sets
        // both.
        corner = {surface.w, surface.h};
        for (int y = 0; y < surface.h; ++y) {
            for (int x = 0; x < surface.w; ++x) {
                if (pixels[y * surface.pitch + x] != 0) {
                    corner = glm::min(corner, inked.emplace_back(x, y));
                    last = glm::max(last, inked.back());
                }
            }
        }
        corner -= margin;
        // Ink from 3 to 7 with a margin of 1 puts the corner at 2 and makes the size 7. The corner
        // must already include the margin here, and may be negative.
        size = inked.empty() ? glm::ivec2(0) : last + 1 + margin - corner;
        coverage.resize(Index({0, size.y}));
        for (const glm::ivec2& point : inked) {
            coverage[Index(point - corner)] = pixels[point.y * surface.pitch + point.x] / static_cast<float>(kFull);
        }
    }

    /// By at most the margin less one pixel.
    void Thicken(float pixels) {
        for (; pixels > 0; --pixels) {
            // Neighbours are read from a copy; otherwise ink would run on across the glyph within
            // a single pass.
            const std::vector<float> before = coverage;
            // The outermost pixels are skipped, which keeps the neighbours in range and the rim
            // empty.
            for (int y = 1; y + 1 < size.y; ++y) {
                for (int x = 1; x + 1 < size.x; ++x) {
                    const auto at = [&](int right, int down) { return before[Index({x + right, y + down})]; };
                    const float most = std::max({at(0, 0), at(-1, 0), at(1, 0), at(0, -1), at(0, 1)});
                    // Growth of 0.6 gives an empty pixel beside full ink a coverage of 0.6.
                    coverage[Index({x, y})] = Lerp(at(0, 0), most, pixels);
                }
            }
        }
    }

    std::vector<std::uint8_t> WhitePixels() const {
        std::vector<std::uint8_t> rgba;
        for (const float value : coverage) {
            // Coverage goes into alpha alone, with the colour white throughout.
            rgba.insert(rgba.end(), {kFull, kFull, kFull, static_cast<std::uint8_t>(value * kFull)});
        }
        return rgba;
    }

    glm::ivec2 corner;  ///< On the surface.
    glm::ivec2 size;

private:
    std::size_t Index(glm::ivec2 point) const { return static_cast<std::size_t>(point.y * size.x + point.x); }

    std::vector<float> coverage;
};

}  // namespace

/// One font file, opened once for measuring and once for drawing.
class Fonts::Face {
public:
    explicit Face(const char* file) : file(file), measured(OpenFont()) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measured.get(), character) != 0; }

    float Advance(char32_t character) const {
        // Stays 0 if the library cannot give the metrics.
        int advance = 0;
        TTF_GlyphMetrics32(measured.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuredEm;
    }

    /// The library gives these fonts' kerning only as part of a shaped width. Bars keep overhangs out of it.
    float Kerning(char32_t left, char32_t right) const {
        const auto width = [this](const std::u32string& text) {
            int pixels = 0;
            TTF_SizeUTF8(measured.get(), EncodeUtf8(U"|" + text + U"|").c_str(), &pixels, nullptr);
            return pixels;
        };
        // The widths of bars and letters cancel out, leaving the pair's adjustment. With bars of
        // 60 and letters of 150 and 140, a joint width of 400 gives 400 - 270 - 260 + 120 = -10
        // pixels, or about -0.04 em.
        return static_cast<float>(width({left, right}) - width({left}) - width({right}) + width({})) / kMeasuredEm;
    }

    TTF_Font* AtSize(int pixelsPerEm) {
        // Drawing changes the size of its font, so it has one of its own; the measuring font must
        // stay at kMeasuredEm.
        if (!drawn) {
            drawn = OpenFont();
        }
        if (std::exchange(drawnSize, pixelsPerEm) != pixelsPerEm) {
            TTF_SetFontSize(drawn.get(), pixelsPerEm);
        }
        return drawn.get();
    }

private:
    using Font = std::shared_ptr<TTF_Font>;

    Font OpenFont() const {
        TTF_Font* font = TTF_OpenFont(file, kMeasuredEm);
        if (!font) {
            throw std::runtime_error(fmt::format("The font {} cannot be opened: {}", file, TTF_GetError()));
        }
        // Unhinted outlines are not fitted to the pixel grid, so proportions measured at one size
        // carry over to others.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return {font, &TTF_CloseFont};
    }

    const char* file;
    Font measured;
    Font drawn;
    int drawnSize = kMeasuredEm;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(fmt::format("Fonts cannot be read: {}", TTF_GetError()));
    }
}

Fonts::~Fonts() {
    // The fonts must be closed before the library shuts down, whereas members would be destroyed
    // only after this body.
    faces = {};
    TTF_Quit();
}

bool Fonts::Has(Typeface typeface, char32_t character) {
    return !Find(typeface, character).missing;
}

float Fonts::Advance(Typeface typeface, char32_t character) {
    return Find(typeface, character).advance;
}

float Fonts::Kerning(Typeface typeface, char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(KeyOf(typeface, left, right), 0.0f);
    if (isNew) {
        const Face& face = Open(static_cast<std::size_t>(typeface));
        // If either character comes from the fallback the pair keeps its 0, since kerning exists
        // only within one font.
        if (face.Has(left) && face.Has(right)) {
            entry->second = face.Kerning(left, right);
        }
    }
    return entry->second;
}

const GlyphImage& Fonts::Image(Typeface typeface, char32_t character, float pixelsPerEm) {
    const int size = RasterSize(pixelsPerEm);
    const auto [entry, isNew] = images.try_emplace(KeyOf(typeface, character, static_cast<std::uint32_t>(size)));
    // An empty result is kept too, so a blank character is not rasterised at every request.
    if (isNew) {
        entry->second = Rasterise(Find(typeface, character), character, size);
    }
    return entry->second;
}

const Fonts::Glyph& Fonts::Find(Typeface typeface, char32_t character) {
    const std::uint64_t key = KeyOf(typeface, character);
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        return known->second;
    }
    const auto own = static_cast<std::size_t>(typeface);
    const bool fallsBack = !Open(own).Has(character);
    Face& face = Open(fallsBack ? kFallback : own);
    // The plain pointer stays good because each face is held by its own allocation until the
    // destructor. `missing` is set only if the fallback lacks the character as well.
    return glyphs[key] = {&face, face.Advance(character), fallsBack ? kFallbackGrowth[own] : 0, !face.Has(character)};
}

Fonts::Face& Fonts::Open(std::size_t index) {
    if (!faces[index]) {
        faces[index] = std::make_unique<Face>(kFiles[index]);
    }
    return *faces[index];
}

GlyphImage Fonts::Rasterise(const Glyph& glyph, char32_t character, int pixelsPerEm) {
    TTF_Font* font = glyph.face->AtSize(pixelsPerEm);
    // White on black makes each byte of the 8-bit surface run from 0 for background to 255 for
    // full ink, which is how Ink reads it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {kFull, kFull, kFull, kFull}, {0, 0, 0, kFull}), &SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    const auto em = static_cast<float>(pixelsPerEm);
    // Room for the growth plus a clear pixel around it: 0.019 em at 64 pixels is 1.2, so the
    // margin is 3.
    Ink ink(*surface, 1 + static_cast<int>(std::ceil(glyph.growth * em)));
    // A blank such as a space takes no room on the page.
    if (ink.size.x == 0) {
        return {};
    }
    ink.Thicken(glyph.growth * em);
    const glm::ivec2 corner = Allocate(ink.size);
    page->Write(corner, ink.size, ink.WhitePixels());

    // The surface starts at the pen and the ascent, or further out where the glyph reaches beyond them.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    // Measured upwards from the baseline, while the surface counts rows downwards. With an ascent
    // of 50 and ink starting at row 12, the top lies at 38. A glyph reaching 2 pixels left of the
    // pen starts at -2.
    const Vec2 topLeft(std::min(left, 0) + ink.corner.x, std::max(top, TTF_FontAscent(font)) - ink.corner.y);
    const Vec2 size(ink.size);
    const Rect bounds{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
    const Rect texels{Vec2(corner), Vec2(corner) + size};
    // The page's rows run down and the bounds run up, so the lower left of the bounds goes with
    // the lower left of the texels. Sharing the page keeps it alive after Allocate has moved on to
    // another.
    return {page,
            {bounds.min / em, bounds.max / em},
            {texels.At({0, 1}) / Vec2(kPageSize), texels.At({1, 0}) / Vec2(kPageSize)}};
}

glm::ivec2 Fonts::Allocate(glm::ivec2 size) {
    // Glyphs stand side by side on shelves, each as high as its tallest glyph. From x 1000 on a
    // shelf 40 high, a width of 30 exceeds 1024, so the glyph goes to (0, 40) and the next to x
    // 30.
    if (shelf.x + size.x > kPageSize) {
        shelf = {0, shelf.y + std::exchange(shelfHeight, 0)};
    }
    // Tested after the change of shelf, which may have moved y past the end of the page. Room left
    // on the old page is not used again.
    if (!page || shelf.y + size.y > kPageSize) {
        page = std::make_shared<Texture>(glm::ivec2(kPageSize));
        page->LetGoOnceUploaded();  // Glyphs written later go to the display alone.
        page->KeepCoverageOnly();
        shelf = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(shelf, {shelf.x + size.x, shelf.y});
}

}  // namespace engine
