#include "engine/ui/fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/platform/unicode.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct FaceSource {
    const char* file;
    int style;
};

constexpr const char* kEastAsianFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
/// The typefaces in their order, then the two weights of the fallback.
constexpr std::array<FaceSource, 5> kSources{{
    {"/usr/share/fonts/opentype/inter/Inter-Medium.otf", TTF_STYLE_NORMAL},
    {"/usr/share/fonts/opentype/inter/Inter-Bold.otf", TTF_STYLE_NORMAL},
    {"/usr/share/fonts/opentype/inter/Inter-ExtraBoldItalic.otf", TTF_STYLE_NORMAL},
    {kEastAsianFile, TTF_STYLE_NORMAL},
    {kEastAsianFile, TTF_STYLE_BOLD},
}};
constexpr std::size_t kRegularFallback = 3;
constexpr std::size_t kBoldFallback = 4;

constexpr int kMeasuredEm = 256;
constexpr int kPageSize = 1024;
constexpr int kGlyphBorder = 2;

/// Small glyphs are drawn at twice their size, so that they stay even between pixels. Sizes come in steps, so that
/// a text that grows does not fill page after page.
int RasterSize(float pixelsPerEm) {
    constexpr float kLargestDoubled = 40;
    constexpr float kStepsPerOctave = 4;
    constexpr float kSmallest = 8;
    constexpr float kLargest = 256;
    const float wanted = std::max(std::min(pixelsPerEm, kLargestDoubled) * 2, pixelsPerEm);
    const float step = std::floor(std::log2(glm::clamp(wanted, kSmallest, kLargest)) * kStepsPerOctave);
    return static_cast<int>(std::exp2(step / kStepsPerOctave));
}

std::uint64_t KeyOf(Typeface typeface, char32_t character, std::uint32_t other = 0) {
    constexpr int kCharacterBits = 24;
    return (((static_cast<std::uint64_t>(typeface) << kCharacterBits) | character) << kCharacterBits) | other;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t CoverageAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

struct Ink {
    glm::ivec2 first;
    glm::ivec2 size;
};

Ink FindInk(const SDL_Surface& surface) {
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 end(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (CoverageAt(surface, x, y) != 0) {
                first = glm::min(first, {x, y});
                end = glm::max(end, {x + 1, y + 1});
            }
        }
    }
    return {first, end - first};
}

}  // namespace

/// One font file, opened once for measuring and once for drawing.
class Fonts::Face {
public:
    explicit Face(const FaceSource& source) : source(source), measured(OpenFont(TTF_STYLE_NORMAL)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(measured.get(), character) != 0; }

    float Advance(char32_t character) const {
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
        return static_cast<float>(width({left, right}) - width({left}) - width({right}) + width({})) / kMeasuredEm;
    }

    TTF_Font* AtSize(int pixelsPerEm) {
        if (!drawn) {
            drawn = OpenFont(source.style);
        }
        if (std::exchange(drawnSize, pixelsPerEm) != pixelsPerEm) {
            TTF_SetFontSize(drawn.get(), pixelsPerEm);
        }
        return drawn.get();
    }

private:
    using Font = std::shared_ptr<TTF_Font>;

    Font OpenFont(int style) const {
        TTF_Font* font = TTF_OpenFont(source.file, kMeasuredEm);
        if (!font) {
            throw std::runtime_error(fmt::format("The font {} cannot be opened: {}", source.file, TTF_GetError()));
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontStyle(font, style);
        return {font, &TTF_CloseFont};
    }

    FaceSource source;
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
        if (face.Has(left) && face.Has(right)) {
            entry->second = face.Kerning(left, right);
        }
    }
    return entry->second;
}

const GlyphImage& Fonts::Image(Typeface typeface, char32_t character, float pixelsPerEm) {
    const int size = RasterSize(pixelsPerEm);
    const auto [entry, isNew] = images.try_emplace(KeyOf(typeface, character, static_cast<std::uint32_t>(size)));
    if (isNew) {
        entry->second = Rasterise(*Find(typeface, character).face, character, size);
    }
    return entry->second;
}

const Fonts::Glyph& Fonts::Find(Typeface typeface, char32_t character) {
    const std::uint64_t key = KeyOf(typeface, character);
    if (const auto known = glyphs.find(key); known != glyphs.end()) {
        return known->second;
    }
    Face* face = &Open(static_cast<std::size_t>(typeface));
    if (!face->Has(character)) {
        face = &Open(typeface == Typeface::Regular ? kRegularFallback : kBoldFallback);
    }
    return glyphs[key] = {face, face->Advance(character), !face->Has(character)};
}

Fonts::Face& Fonts::Open(std::size_t index) {
    if (!faces[index]) {
        faces[index] = std::make_unique<Face>(kSources[index]);
    }
    return *faces[index];
}

GlyphImage Fonts::Rasterise(Face& face, char32_t character, int pixelsPerEm) {
    constexpr std::uint8_t kFull = 255;
    TTF_Font* font = face.AtSize(pixelsPerEm);
    const Surface surface(TTF_RenderGlyph32_Shaded(font, character, {kFull, kFull, kFull, kFull}, {0, 0, 0, kFull}),
                          &SDL_FreeSurface);
    const Ink ink = surface ? FindInk(*surface) : Ink{};
    if (ink.size.x <= 0) {
        return {};
    }
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < ink.size.y; ++y) {
        for (int x = 0; x < ink.size.x; ++x) {
            rgba.insert(rgba.end(), {kFull, kFull, kFull, CoverageAt(*surface, ink.first.x + x, ink.first.y + y)});
        }
    }
    const glm::ivec2 corner = Allocate(ink.size + 2 * kGlyphBorder) + kGlyphBorder;
    page->Write(corner, ink.size, rgba);

    // The surface starts at the pen and the ascent, or further out where the glyph reaches beyond them.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 topLeft(std::min(left, 0) + ink.first.x, std::max(top, TTF_FontAscent(font)) - ink.first.y);
    const Vec2 size(ink.size);
    const Rect bounds = Rect{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}.Grown(1);
    const Rect texels = Rect{Vec2(corner), Vec2(corner) + size}.Grown(1);
    const auto em = static_cast<float>(pixelsPerEm);
    return {page,
            {bounds.min / em, bounds.max / em},
            {texels.At({0, 1}) / Vec2(kPageSize), texels.At({1, 0}) / Vec2(kPageSize)}};
}

glm::ivec2 Fonts::Allocate(glm::ivec2 size) {
    if (shelf.x + size.x > kPageSize) {
        shelf = {0, shelf.y + std::exchange(shelfHeight, 0)};
    }
    if (!page || shelf.y + size.y > kPageSize) {
        page = std::make_shared<Texture>(glm::ivec2(kPageSize));
        shelf = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(shelf, {shelf.x + size.x, shelf.y});
}

}  // namespace engine
