/*
 * Turns an image's settings into flat meshes and hands them to the painter as shadow, face and
 * border in that order, so that each lies over the one before. One outline, worked out first from
 * the rectangle, the picture's proportions and the fill, serves all three, except that a sliced
 * face is built from the rectangle itself. Colours are computed per mesh point, which lets
 * gradient and shade run across the whole shape. The raw image takes a shorter path: one tinted
 * shape with its picture stretched over it.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/layout.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

/// Textures have their top row first.
constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

/// Upright, square shapes keep hard edges, so that they meet each other and the screen's edge without a seam.
FlatMesh ShapeMesh(const Outline& outline, const Painter& painter, const FlatMesh::Paint& paint) {
    FlatMesh mesh;
    if (outline.radius <= 0 && outline.skew == 0 && painter.IsUpright()) {
        mesh.AddQuad(outline.rect, kWholeTexture, paint);
    } else {
        // The reciprocal is the size of one screen pixel in the rectangle's own units.
        mesh.AddShape(outline, 1 / painter.PixelsPerUnit(), paint);
    }
    return mesh;
}

/// The weaker channels lose more, so that a colour deepens where plain darkening would turn it muddy.
Color Shaded(Color color, float shade) {
    constexpr float kWeakestLoss = 1.7f;
    constexpr float kStrongestLoss = 0.6f;
    const float strongest = std::max({color.r, color.g, color.b});
    const auto shaded = [&](float channel) {
        // With a shade of 0.5, the colour (1, 0.5, 0) loses 0.6 * 0.5 of its red and 1.15 * 0.5 of
        // its green, giving about (0.7, 0.21, 0). The clamp matters for strong shades, where a
        // loss factor above 1 would make a weak channel negative.
        return channel * Clamp01(1 - shade * Lerp(kWeakestLoss, kStrongestLoss, InverseLerp(0, strongest, channel)));
    };
    return {shaded(color.r), shaded(color.g), shaded(color.b), color.a};
}

}  // namespace

void DropShadow::Describe(Schema<DropShadow>& schema) {
    schema.Field("color", &DropShadow::color);
    schema.Field("offset", &DropShadow::offset);
    schema.Field("blur", &DropShadow::blur);
}

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("fit", &Image::fit);
    schema.Field("slice", &Image::slice);
    schema.Field("radius", &Image::radius);
    schema.Field("skew", &Image::skew);
    schema.Field("shade", &Image::shade);
    schema.Field("gradient", &Image::gradient);
    schema.Field("horizontal", &Image::horizontal);
    schema.Field("border", &Image::border);
    schema.Field("borderColor", &Image::borderColor);
    schema.Field("shadow", &Image::shadow);
    schema.Field("fillMethod", &Image::fillMethod);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Operation("SetSprite", &Image::SetSprite);
    schema.Operation("SetFillAmount", &Image::SetFillAmount);
}

// Without a picture the rectangle keeps its size.
void Image::SetNativeSize() {
    if (sprite) {
        RectTransform::Of(Owner()).SetSize(sprite->Size());
    }
}

void Image::Draw(const Painter& painter, const Rect& rect) {
    // An empty fill hides the shadow and the border too.
    if (fillAmount <= 0) {
        return;
    }
    // The slant is kept as a slope: 45 degrees become 1.
    Outline outline{rect, radius, std::tan(glm::radians(skew))};
    if (sprite && !slice && fit == PictureFit::Contain) {
        // Shrinking the outline itself makes shadow, border and fill follow the visible picture
        // and not the empty space beside it.
        outline.rect = WithProportions(rect, sprite->Size(), false);
    }
    // Only panels are shortened here; a picture would be squeezed by it, so CutToFill trims its
    // mesh instead. At a fill of 0.25, a horizontal bar 200 wide ends 50 from its left edge.
    if (!sprite && fillMethod != FillMethod::Radial) {
        // A bar grows shorter and keeps its round end.
        outline.rect.max = rect.At(fillMethod == FillMethod::Horizontal ? Vec2(fillAmount, 1) : Vec2(1, fillAmount));
    }
    if (shadow) {
        FlatMesh mesh;
        mesh.AddShadow({outline.rect.Moved(shadow->offset), radius, outline.skew}, shadow->blur, shadow->color);
        painter.Draw(mesh);
    }
    // A transparent near end may still fade into a visible far end, so a gradient is enough to
    // draw the face.
    if (Color().a > 0 || gradient) {
        FlatMesh face = sprite && slice ? Slices(rect) : Face(outline, painter);
        CutToFill(face, outline.rect);
        if (sprite) {
            // The texture is chosen for the axis that is enlarged most. A picture 100 wide drawn
            // 200 wide at 1.5 pixels per unit asks for a scale of 3. A sliced picture counts as
            // unstretched, since its rim keeps its size.
            const Vec2 stretch = slice ? Vec2(1) : outline.rect.Size() / sprite->Size();
            painter.Draw(face, sprite->TextureAt(painter.PixelsPerUnit() * std::max(stretch.x, stretch.y)));
        } else {
            painter.Draw(face);
        }
    }
    if (border > 0) {
        FlatMesh mesh;
        mesh.AddBorder(outline, border, 1 / painter.PixelsPerUnit(), Solid(borderColor));
        CutToFill(mesh, outline.rect);
        painter.Draw(mesh);
    }
}

Color Image::ColorAt(const Rect& rect, Vec2 point) const {
    // Without a gradient the far end starts from the image's own colour, so that shade works
    // alone.
    const engine::Color far = Shaded(gradient.value_or(Color()), shade);
    // The vertical case runs from the upper edge down, as y grows upwards.
    const float along =
        horizontal ? InverseLerp(rect.min.x, rect.max.x, point.x) : InverseLerp(rect.max.y, rect.min.y, point.y);
    return Lerp(Color(), far, along);
}

FlatMesh Image::Face(const Outline& outline, const Painter& painter) const {
    FlatMesh mesh = ShapeMesh(outline, painter, [&](Vec2 point) { return ColorAt(outline.rect, point); });
    if (sprite) {
        const bool covers = fit == PictureFit::Cover;
        // To cover, the texture is laid over a larger rectangle than the mesh, and what lies
        // outside is not seen. A 200 by 100 picture on a 100 by 100 outline is mapped over 200 by
        // 100, so its middle half shows.
        mesh.MapTexture(covers ? WithProportions(outline.rect, sprite->Size(), true) : outline.rect, kWholeTexture);
    }
    return mesh;
}

FlatMesh Image::Slices(const Rect& rect) const {
    const Vec2 size = sprite->Size();
    // Where the rectangle is smaller than both rims together, they shrink until they meet instead
    // of crossing: rims of 30 and 30 in a width of 40 become 20 each. The lower bound of 1 avoids
    // a division by zero when there is no rim.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(slice->Total(), Vec2(1)), Vec2(1));
    // Four lines on each axis bound three rows and three columns. The same lines are held twice,
    // as positions and as fractions of the picture.
    const std::array points{rect.min, rect.min + slice->low * squeeze, rect.max - slice->high * squeeze, rect.max};
    const std::array fractions{Vec2(0), slice->low / size, 1.0f - slice->high / size, Vec2(1)};
    FlatMesh mesh;
    for (std::size_t row = 0; row + 1 < points.size(); ++row) {
        for (std::size_t column = 0; column + 1 < points.size(); ++column) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect part = cell(fractions);
            // The colour is taken from the whole rectangle, not from the cell, so a gradient
            // passes through all nine parts unbroken.
            mesh.AddQuad(cell(points), {kWholeTexture.At(part.min), kWholeTexture.At(part.max)},
                         [&](Vec2 point) { return ColorAt(rect, point); });
        }
    }
    return mesh;
}

void Image::CutToFill(FlatMesh& mesh, const Rect& rect) const {
    if (fillAmount >= 1) {
        return;
    }
    // A radial fill cuts panels and pictures alike. A straight one cuts only pictures, because
    // Draw has already shortened the outline of a panel.
    if (fillMethod == FillMethod::Radial) {
        mesh.CutSector(rect.Centre(), fillAmount);
    } else if (sprite) {
        mesh.Cut(rect.At(Vec2(fillAmount)), fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1));
    }
}

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("texture", &RawImage::texture);
}

void RawImage::Draw(const Painter& painter, const Rect& rect) {
    if (texture) {
        FlatMesh mesh = ShapeMesh({rect}, painter, Solid(Color()));
        mesh.MapTexture(rect, kWholeTexture);
        painter.Draw(mesh, texture->TextureAt(painter.PixelsPerUnit() * rect.Size().x / texture->Size().x));
    }
}

namespace {
const Registration<Image, RawImage> registration;
}

}  // namespace engine
