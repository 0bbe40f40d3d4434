#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Places the active children of its object, in their order.
class LayoutGroup : public Component, public LayoutRule {
public:
    static void Describe(Schema<LayoutGroup>& schema);

protected:
    std::optional<Vec2> MeasureContent(Vec2) override { return needed + padding.Total(); }

    Vec2 spacing{0};
    Insets padding;
    Anchor align;    ///< Where the children stand when they leave room.
    Vec2 needed{0};  ///< By the children, at the last layout.
};

/// Lines its children up. Those that stretch along the line share what the others leave; when there is too little
/// room, those that fit their content give way.
class LineLayout : public LayoutGroup {
protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

    int axis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, row after row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Schema<GridLayout>& schema);

private:
    void Arrange(const Rect& rect, std::span<RectTransform* const> children) override;

    Vec2 cellSize{100};
    int columns = 0;  ///< 0: as many as there is room for.
};

/// Keeps the proportions of its rectangle: the largest within the place that it has, or the smallest that covers it.
class AspectRatioFitter final : public Component, public LayoutRule {
public:
    static void Describe(Schema<AspectRatioFitter>& schema);

    /// Width over height.
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value) { aspectRatio = value; }

private:
    std::optional<Rect> Constrain(const Rect& frame) override;

    float aspectRatio = 1;
    bool cover = false;
};

/// A rectangle of those proportions about the centre of `frame`, within it or covering it.
Rect WithProportions(const Rect& frame, Vec2 proportions, bool cover);

}  // namespace engine
