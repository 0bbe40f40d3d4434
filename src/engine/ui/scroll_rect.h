#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A window onto its first child, which is larger. It follows drags and the wheel, and coasts after a fling.
class ScrollRect final : public RectMask, public DragHandler, public LayoutRule {
public:
    static void Describe(Schema<ScrollRect>& schema);

    /// 0 shows the left end and 1 the right. A position that is set holds, while the content grows, until the player
    /// scrolls.
    float HorizontalNormalizedPosition() const { return Fraction(0); }
    void SetHorizontalNormalizedPosition(float value) { Pin(0, value); }
    /// 1 shows the top and 0 the bottom.
    float VerticalNormalizedPosition() const { return 1 - Fraction(1); }
    void SetVerticalNormalizedPosition(float value) { Pin(1, 1 - value); }

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;
    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

    float Fraction(int axis) const;
    void Pin(int axis, float fraction);
    void ScrollBy(Vec2 distance);
    void FollowWheel();

    bool horizontal = false;
    bool vertical = true;

    // Measured rightwards and downwards from the content's top left corner.
    Vec2 offset{0};
    Vec2 range{0};
    Vec2 velocity{0};
    Vec2 draggedThisFrame{0};
    std::optional<Vec2> pinned;
    bool dragging = false;
};

}  // namespace engine
