/*
 * Draws a string through two cached layouts, one for the rectangle it is drawn in and one for
 * measuring its content. Both start from Characters and Format, which combine the component's own
 * settings with its style. The caches are keyed by box size alone, so a setter that affects the
 * layout has to clear both, as SetText and SetRichText do.
 */
#include "engine/ui/text.h"

#include "engine/platform/unicode.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

constexpr float kBoundless = 1e5f;
constexpr Color kShadowColor{0.02f, 0.04f, 0.1f, 0.6f};
constexpr Vec2 kShadowOffset{0.025f, -0.06f};  // In ems.

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("text", &Text::text);
    schema.Field("style", &Text::style);
    schema.Field("size", &Text::size);
    schema.Field("align", &Text::align);
    schema.Field("wrap", &Text::wrap);
    schema.Field("richText", &Text::richText);
    schema.Field("shadow", &Text::shadow);
    schema.Operation("SetText", &Text::SetText);
}

void Text::SetText(std::string value) {
    if (value != text) {
        text = std::move(value);
        shown = measured = std::nullopt;
    }
}

std::string Text::PlainText() const {
    std::u32string plain;
    for (const MarkedCharacter& mark : richText ? ParseMarkup(text) : WithoutMarkup(text)) {
        plain += mark.character;
    }
    return EncodeUtf8(plain);
}

void Text::SetRichText(bool value) {
    richText = value;
    shown = measured = std::nullopt;
}

// The reference holds until the text changes or another box is asked for.
const TextLayout& Text::LayOut(Vec2 box) {
    if (!shown || shown->box != box) {
        shown = Cached{box, LayOutText(Characters(), Format(), box)};
    }
    return shown->layout;
}

std::string Text::MissingGlyphs() const {
    std::u32string missing;
    for (const MarkedCharacter& mark : Characters()) {
        if (mark.character != U'\n' && !Service<Fonts>().Has(Style().typeface, mark.character)) {
            missing += mark.character;
        }
    }
    return EncodeUtf8(missing);
}

void Text::Draw(const Painter& painter, const Rect& rect) {
    const TextLayout& layout = LayOut(rect.Size());
    if (shadow) {
        // Drawn first, to lie beneath the text. The offset scales with the size after shrinking:
        // at 40 units per em it is 1 to the right and 2.4 down.
        DrawGlyphs(painter, layout, rect.min + kShadowOffset * layout.size, true);
    }
    DrawGlyphs(painter, layout, rect.min, false);
}

std::optional<Vec2> Text::MeasureContent(Vec2 current) {
    // When the width fits the content, only newlines end a line; otherwise the text wraps at the
    // present width. The height is left open in both cases.
    const Vec2 box(RectTransform::Of(Owner()).Fits(0) ? kBoundless : current.x, kBoundless);
    if (!measured || measured->box != box) {
        TextFormat format = Format();
        // Centred in the boundless box, the bounds would lie near 50000, where their difference
        // loses precision as a float.
        format.alignment = Vec2(0);
        measured = Cached{box, LayOutText(Characters(), format, box)};
    }
    // Rounding up keeps the text from wrapping or shrinking in the rectangle made from its own
    // size.
    return glm::ceil(measured->layout.bounds.Size());
}

const TextStyle& Text::Style() const {
    return style.style ? *style.style : Service<TextStyle>();
}

TextFormat Text::Format() const {
    const TextStyle& from = Style();
    const float em = size.value_or(from.size);
    return {from.typeface, em, em * from.smallest, from.lineHeight, from.tracking, wrap, from.tabular, align.Middle()};
}

std::vector<MarkedCharacter> Text::Characters() const {
    // Capitals come before parsing, which also changes the tags; ApplyTag still knows them because
    // it lowers their case.
    const std::string cased = Style().upperCase ? ToUpper(text) : text;
    return richText ? ParseMarkup(cased) : WithoutMarkup(cased);
}

void Text::DrawGlyphs(const Painter& painter, const TextLayout& layout, Vec2 origin, bool asShadow) const {
    const float pixelsPerEm = layout.size * painter.PixelsPerUnit();
    FlatMesh mesh;
    std::shared_ptr<const Texture> page;
    for (const auto& [mark, pen] : layout.glyphs) {
        const GlyphImage& image = Service<Fonts>().Image(Style().typeface, mark.character, pixelsPerEm);
        if (!image.texture) {
            continue;
        }
        if (image.texture != page) {
            // Glyphs are gathered while they share a texture, and a change of texture sends off
            // the batch so far. The first glyph with an image therefore sends an empty mesh with
            // no texture.
            painter.Draw(std::exchange(mesh, {}), std::exchange(page, image.texture));
        }
        engine::Color ink = asShadow ? kShadowColor : mark.color.value_or(Color().WithAlpha(1));
        // Alpha is applied here once for marked characters, plain ones and the shadow alike: at
        // 0.5, the shadow's 0.6 becomes 0.3.
        ink.a *= Color().a;
        const Rect scaled{image.bounds.min * layout.size, image.bounds.max * layout.size};
        mesh.AddQuad(scaled.Moved(origin + pen), image.uv, Solid(ink));
    }
    painter.Draw(mesh, page);
}

namespace {
const Registration<Text> registration;
}

}  // namespace engine
