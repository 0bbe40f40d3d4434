#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

/// A point or a span of the parent's rectangle, in fractions of it. Content writes [x, y], [left, bottom, right, top]
/// or a name: "center", "top-left", "bottom", ...; "stretch"; a whole edge, "top-edge", "left-edge", ...; or a line
/// through the middle, "horizontal" and "vertical".
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Middle() const { return (min + max) * 0.5f; }
};

/// Content writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

template <>
struct Codec<Anchor> {
    static void Read(Anchor& value, const Json& json, ReadContext& context);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& value, const Json& json, ReadContext& context);
};

/// The axes on which a rectangle takes the size of its text or of its row, column or grid.
enum class ContentFit { None, Width, Height, Both };

/// The rectangle of an interface element, in the units of its canvas, y up. It writes its object's local position, and
/// takes over a position that anything else writes there. An element's world position is in screen pixels.
class RectTransform final : public Component {
public:
    static void Describe(Schema<RectTransform>& schema);
    /// An object that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// Unless authored: an axis with a size is centred, and one without stretches.
    Anchor Anchors() const;
    void SetAnchors(Anchor value);
    /// The point about which it turns and scales, in fractions of itself; unless authored, the middle of its anchors.
    Vec2 Pivot() const { return pivot.value_or(Anchors().Middle()); }
    void SetPivot(Vec2 value) { pivot = value; }

    /// Of the pivot, from the anchors.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 value);
    /// How much larger it is than the span of its anchors: its size, on an axis that does not stretch.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 value);
    /// Of the bottom left corner, from the lower anchors. Setting it keeps the top right corner where it is.
    Vec2 OffsetMin();
    void SetOffsetMin(Vec2 value);

    /// In its own space, where the pivot is the origin. What a group, a fit or a scroll view decides is as of the
    /// last layout.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// Gives it this size, whatever its anchors.
    void SetSize(Vec2 value);
    /// Upright around its corners, in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;

    // For layout rules

    bool Stretches(int axis) const;
    bool Fits(int axis) const;
    /// The size that it asks for within `room`.
    Vec2 WantedSize(Vec2 room) const;
    /// For this layout, replaces the anchors by a place in the parent's space.
    void SetSlot(const Rect& value) { slot = value; }

private:
    friend class InterfaceTree;

    void OnEnable() override { Place(); }

    Rect ParentRect() const;
    Rect AnchoredFrame(const Rect& parent) const;
    Vec2 MarginShift() const;
    void AdoptMove();
    void Place();
    void MoveTo(const Rect& frame);
    Rect AboutPivot(Vec2 extent) const;

    std::optional<Anchor> anchor;
    std::optional<Vec2> pivot;
    Vec2 position{0};
    Vec2 size{0};
    Insets margin;
    ContentFit fit = ContentFit::None;
    bool floats = false;  // Left out of its parent's row, column or grid.

    Vec2 contentSize{0};
    std::optional<Rect> slot;
    std::optional<Vec2> placedAt;
};

/// A component that has a say in layout, which runs from the canvas down in every frame.
class LayoutRule {
public:
    /// The size of what its object holds, for a rectangle that fits its content and is now of `size`.
    virtual std::optional<Vec2> MeasureContent(Vec2 /*size*/) { return std::nullopt; }
    /// Another place for its own object than `frame`, in the parent's space.
    virtual std::optional<Rect> Constrain(const Rect& /*frame*/) { return std::nullopt; }
    /// Places children within `rect`, its object's local rectangle.
    virtual void Arrange(const Rect& /*rect*/, std::span<RectTransform* const> /*children*/) {}

protected:
    ~LayoutRule() = default;
};

/// The upright rectangle around a transformed one.
Rect Transformed(const Rect& rect, const Mat4& matrix);

}  // namespace engine
