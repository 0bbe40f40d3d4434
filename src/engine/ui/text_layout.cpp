/*
 * Turns marked-up text into positioned glyphs. Measure sets all characters on one endless line in
 * ems, BreakLines cuts that line to a width, and LayOutText repeats the cutting at smaller sizes
 * until the result fits. Because the measurements are in ems, they are taken once and only the
 * width is converted for each size. Cells and characters share their indices throughout.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/core/run.h"
#include "engine/platform/unicode.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
// In canvas units. Breaking allows it once and the width check twice, so a line that was just
// accepted is not refused over rounding.
constexpr float kTolerance = 0.01f;
constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】〉》ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ・,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【〈《(";

// Covers the characters from `begin` up to but not including `end`, without the spaces at its end.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;  ///< In ems.
};

struct Lines {
    std::vector<Line> lines;
    bool cutWord = false;
};

/// Where a character stands in an unbroken line, in ems.
struct Cell {
    float start;
    float end;
    float pen;
};

// Covers kana with their punctuation, ideographs and full-width forms.
bool BreaksAnywhere(char32_t character) {
    return (character >= U'\u3000' && character <= U'\u30ff') || (character >= U'\u3400' && character <= U'\u9fff') ||
           (character >= U'\uff00' && character <= U'\uff60');
}

// A break never comes before a space, so spaces stay at the end of the line above, where
// BreakLines trims them. The punctuation rules win over all reasons to break.
bool MayBreak(char32_t before, char32_t after) {
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return before == U' ' || before == U'-' || BreaksAnywhere(before) || BreaksAnywhere(after);
}

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

// The position runs on across newlines, so a place within a line is the difference from its first
// cell. Tabular digits take the width of a zero and no kerning, which keeps columns aligned: with
// a zero of 0.6 em, a digit of 0.4 has its pen 0.1 into the cell.
std::vector<Cell> Measure(const std::vector<MarkedCharacter>& text, const TextFormat& format) {
    Fonts& fonts = Service<Fonts>();
    const auto isFixed = [&](char32_t character) { return format.tabular && IsDigit(character); };
    std::vector<Cell> cells;
    float x = 0;
    char32_t previous = U'\n';
    for (const auto& [character, color] : text) {
        if (character != U'\n' && previous != U'\n') {
            const bool kerned = !isFixed(character) && !isFixed(previous);
            x += format.tracking + (kerned ? fonts.Kerning(format.typeface, previous, character) : 0);
        }
        const float advance = character == U'\n' ? 0 : fonts.Advance(format.typeface, character);
        const float width = isFixed(character) ? fonts.Advance(format.typeface, U'0') : advance;
        cells.push_back({x, x + width, x + (width - advance) / 2});
        x += width;
        previous = character;
    }
    return cells;
}

Lines BreakLines(const std::vector<MarkedCharacter>& text, const std::vector<Cell>& cells, float width) {
    Lines result;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        while (end > begin && text[end - 1].character == U' ') {
            --end;
        }
        result.lines.push_back({begin, end, end > begin ? cells[end - 1].end - cells[begin].start : 0});
        begin = next;
    };
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index].character;
        if (character == U'\n') {
            endLine(index, index + 1);
            continue;
        }
        if (index > begin && MayBreak(text[index - 1].character, character)) {
            lastBreak = index;
        }
        // Repeats because the part carried over may be too wide as well; it is then cut before
        // this character. A space may hang over the edge, and a line keeps at least one character
        // however narrow the box.
        while (index > begin && character != U' ' && cells[index].end - cells[begin].start > width) {
            const std::size_t end = lastBreak > begin ? lastBreak : index;
            result.cutWord |= lastBreak <= begin;
            endLine(end, end);
        }
    }
    // Runs for empty text too, so there is at least one line, which the maximum in ExtentOf relies
    // on.
    endLine(text.size(), text.size());
    return result;
}

// The first line is one em high and each further one adds the line height: three lines at 1.2 make
// 3.4 ems.
Vec2 ExtentOf(const Lines& broken, const TextFormat& format) {
    return {std::ranges::max(broken.lines, {}, &Line::width).width,
            1 + static_cast<float>(broken.lines.size() - 1) * format.lineHeight};
}

/// Applies the tag at the start of `text` and gives its length; 0 when there is none.
std::size_t ApplyTag(std::u32string_view text, std::vector<Color>& colors) {
    // The text must not be empty. An unknown colour, or a closing tag with no colour open, gives 0
    // and so stays visible as written. Open colours form a stack, so closing one returns to the
    // colour around it.
    constexpr std::string_view kOpening = "color=";
    const std::size_t end = text.front() == U'<' ? text.find(U'>') : text.npos;
    if (end == text.npos) {
        return 0;
    }
    std::string tag = ToLower(EncodeUtf8(text.substr(1, end - 1)));
    std::erase(tag, '"');
    if (tag == "/color" && !colors.empty()) {
        colors.pop_back();
        return end + 1;
    }
    const std::optional<Color> color =
        tag.starts_with(kOpening) ? FindColor(tag.substr(kOpening.size())) : std::nullopt;
    if (!color) {
        return 0;
    }
    colors.push_back(*color);
    return end + 1;
}

}  // namespace

std::vector<MarkedCharacter> ParseMarkup(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<MarkedCharacter> marked;
    std::vector<Color> colors;
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::size_t tagLength = ApplyTag(rest, colors);
        // Carriage returns are dropped, so a Windows line end counts as one newline.
        if (tagLength == 0 && rest.front() != U'\r') {
            marked.push_back({rest.front(), colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
        rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    return marked;
}

std::vector<MarkedCharacter> WithoutMarkup(std::string_view text) {
    std::vector<MarkedCharacter> marked;
    for (const char32_t character : DecodeUtf8(text)) {
        marked.push_back({character, std::nullopt});
    }
    return marked;
}

TextLayout LayOutText(const std::vector<MarkedCharacter>& text, const TextFormat& format, Vec2 box) {
    const std::vector<Cell> cells = Measure(text, format);
    TextLayout layout;
    Lines broken;
    Vec2 extent(0);
    // From 32 with a smallest size of 30, it tries 32, 30.4 and 30. The limit of 1 below ends the
    // loop even when the smallest size is 0. If nothing fits, the last attempt is kept with `fits`
    // false.
    for (layout.size = format.size;; layout.size = std::max(layout.size * kShrinkStep, format.smallestSize)) {
        broken = BreakLines(text, cells, format.wrap ? (box.x + kTolerance) / layout.size : kInfinity);
        extent = ExtentOf(broken, format) * layout.size;
        layout.fits = !broken.cutWord && extent.x <= box.x + 2 * kTolerance && extent.y <= box.y + kTolerance;
        if (layout.fits || layout.size <= std::max(format.smallestSize, 1.0f)) {
            break;
        }
    }
    // When the text is larger than the box, the difference is negative, and centred text sticks
    // out equally on both sides.
    layout.bounds.min = (box - extent) * format.alignment;
    layout.bounds.max = layout.bounds.min + extent;
    layout.lineCount = static_cast<int>(broken.lines.size());

    // Centres the capitals in the first line's em: if they were 0.7 em high, the baseline would
    // lie 0.85 below the top, with 0.15 free above and below them.
    float baseline = layout.bounds.max.y - layout.size * (1 + Fonts::kCapitalHeight) / 2;
    for (const Line& line : broken.lines) {
        // Each line is aligned by its own width, not by that of the widest.
        const float left = (box.x - line.width * layout.size) * format.alignment.x;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const float x = left + (cells[index].pen - cells[line.begin].start) * layout.size;
            layout.glyphs.push_back({text[index], {x, baseline}});
        }
        baseline -= format.lineHeight * layout.size;
    }
    return layout;
}

}  // namespace engine
