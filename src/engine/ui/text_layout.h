#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/fonts.h"

namespace engine {

struct MarkedCharacter {
    char32_t character;
    std::optional<Color> color;
};

/// Takes `<color=#rrggbb>`, `<color=name>` and `</color>` out of a text, in any letter case. Other tags stay.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);
std::vector<MarkedCharacter> WithoutMarkup(std::string_view text);

struct TextFormat {
    Typeface typeface = Typeface::Regular;
    float size = 32;          ///< Of an em.
    float smallestSize = 32;  ///< A text that does not fit shrinks down to this.
    float lineHeight = 1.2f;  ///< In ems.
    float tracking = 0;       ///< Added between characters, in ems.
    bool wrap = true;
    bool tabular = false;  ///< All digits are equally wide.
    Vec2 alignment{0.5f};  ///< (0, 0) is bottom left and (1, 1) top right.

    bool operator==(const TextFormat&) const = default;
};

struct TextLayout {
    struct Glyph {
        MarkedCharacter mark;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Glyph> glyphs;
    float size = 0;  ///< Of an em, after shrinking.
    Rect bounds;     ///< Around all lines, each one em high.
    int lineCount = 0;
    bool fits = true;  ///< Within the box, with no word cut in two.
};

/// Places a text in a box whose bottom left corner is the origin. Lines break after spaces and hyphens, and between
/// Chinese and Japanese characters where their punctuation allows.
TextLayout LayOutText(const std::vector<MarkedCharacter>& text, const TextFormat& format, Vec2 box);

}  // namespace engine
