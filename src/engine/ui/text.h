#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"

namespace engine {

/// A text that wraps in its rectangle and shrinks to fit it. Setting it is cheap: it is laid out only when it is drawn
/// or measured.
class Text final : public Graphic, public LayoutRule {
public:
    static void Describe(Schema<Text>& schema);
    Text() : Graphic(false) {}

    /// UTF-8, with its tags.
    const std::string& Value() const { return text; }
    void SetText(std::string value);
    /// Without tags, and before its style's capitals.
    std::string PlainText() const;
    /// False shows tags as they are written; for what a player typed.
    void SetRichText(bool value);

    /// In a box of that size, from its bottom left corner.
    const TextLayout& LayOut(Vec2 box);
    /// The characters that no font has.
    std::string MissingGlyphs() const;
    void Draw(const Painter& painter, const Rect& rect) override;

private:
    struct Cached {
        Vec2 box;
        TextLayout layout;
    };

    std::optional<Vec2> MeasureContent(Vec2 current) override;
    const TextStyle& Style() const;
    TextFormat Format() const;
    std::vector<MarkedCharacter> Characters() const;
    void DrawGlyphs(const Painter& painter, const TextLayout& layout, Vec2 origin, bool asShadow) const;

    std::string text;
    NamedTextStyle style;
    std::optional<float> size;  ///< In place of the style's.
    Anchor align;
    bool wrap = true;
    bool richText = true;
    bool shadow = false;  ///< Keeps it legible over the world.

    std::optional<Cached> shown;
    std::optional<Cached> measured;
};

}  // namespace engine
