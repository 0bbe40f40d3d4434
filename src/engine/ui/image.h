#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace engine {

class FlatMesh;
struct Outline;

/// How a picture meets a rectangle of other proportions.
enum class PictureFit { Contain, Cover, Stretch };

/// How an image shows a part of itself: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A soft shadow, or with a bright colour a glow.
struct DropShadow {
    static void Describe(Schema<DropShadow>& schema);

    Color color{0, 0, 0, 0.35f};
    Vec2 offset{0, -8};
    float blur = 20;
};

/// A picture tinted by its colour or, without one, a panel. Either may be rounded, slanted, shaded and bordered.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);
    Image() : Graphic(true) {}

    Ref<Picture> Sprite() const { return sprite; }
    void SetSprite(Ref<Picture> value) { sprite = value; }
    /// Makes its rectangle as large as its picture.
    void SetNativeSize();
    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }

    void Draw(const Painter& painter, const Rect& rect) override;

private:
    engine::Color ColorAt(const Rect& rect, Vec2 point) const;
    FlatMesh Face(const Outline& outline, const Painter& painter) const;
    FlatMesh Slices(const Rect& rect) const;
    void CutToFill(FlatMesh& mesh, const Rect& rect) const;

    Ref<Picture> sprite;
    PictureFit fit = PictureFit::Contain;
    std::optional<Insets> slice;  ///< The rim of the picture that keeps its size.
    float radius = 0;
    float skew = 0;                         ///< Degrees.
    float shade = 0;                        ///< How much darker the far end is, from 0 to 1.
    std::optional<engine::Color> gradient;  ///< The colour of the far end: the bottom, or the right.
    bool horizontal = false;
    float border = 0;
    engine::Color borderColor;
    std::optional<DropShadow> shadow;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
};

/// A picture, such as a camera's or a video's, stretched over its rectangle; without one it shows nothing.
class RawImage final : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);
    RawImage() : Graphic(true) {}

    void SetTexture(Ref<Picture> value) { texture = value; }
    void Draw(const Painter& painter, const Rect& rect) override;

private:
    Ref<Picture> texture;
};

}  // namespace engine
