/*
 * Gives each child a slot in its parent's space, along a line or in a grid, and fits frames to
 * given proportions. The line and the grid first work out the room that the children need, without
 * padding, then align that block within the padded rectangle and hand out slots in child order. As
 * y grows upwards, columns and grids begin at the top and step down.
 */
#include "engine/ui/layout.h"

namespace engine {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
}

// The first loop adds up the demands and the second places. In a row 300 wide with a spacing of
// 10, children of 80 and 50 and a stretching one need 150, so the stretching one gets the other
// 150.
void LineLayout::Arrange(const Rect& rect, std::span<RectTransform* const> children) {
    const int across = 1 - axis;
    const Rect room = padding.Inside(rect);
    float yielding = 0;
    int stretching = 0;
    needed = Vec2(0);
    for (const RectTransform* child : children) {
        const Vec2 wanted = child->WantedSize(room.Size());
        stretching += child->Stretches(axis) ? 1 : 0;
        yielding += child->Fits(axis) ? wanted[axis] : 0;
        // A stretching child adds nothing but its gap, and the first child has no gap before it.
        needed[axis] += (child->Stretches(axis) ? 0 : wanted[axis]) + (child == children.front() ? 0 : spacing[axis]);
        needed[across] = std::max(needed[across], child->Stretches(across) ? 0 : wanted[across]);
    }
    const float spare = room.Size()[axis] - needed[axis];
    const float share = stretching > 0 ? std::max(spare, 0.0f) / static_cast<float>(stretching) : 0;
    // Rounding must not squeeze the children of a group that fits them.
    constexpr float kSlack = 0.01f;
    // Only children that fit their content give way, in proportion to their size. If two of them
    // want 60 and 90 in a room of 100 without spacing, 50 is given up and they become 40 and 60.
    // The rest keep their size, even if the line then overflows.
    const float givenUp = spare < -kSlack ? std::min(-spare, yielding) : 0;
    const float length = needed[axis] + share * static_cast<float>(stretching) - givenUp;

    const Vec2 alignment = align.Middle();
    // The cursor marks the left edge of the next child in a row, but the upper edge in a column.
    float cursor = room.min[axis] + (room.Size()[axis] - length) * alignment[axis] + (axis == 1 ? length : 0);
    for (RectTransform* child : children) {
        Vec2 size = child->WantedSize(room.Size());
        if (child->Stretches(axis)) {
            size[axis] = share;
        } else if (child->Fits(axis) && givenUp > 0) {
            size[axis] *= 1 - givenUp / yielding;
        }
        Vec2 corner = room.min + (room.Size() - size) * alignment;
        corner[axis] = axis == 1 ? cursor - size.y : cursor;
        cursor += (size[axis] + spacing[axis]) * (axis == 1 ? -1.0f : 1.0f);
        child->SetSlot({corner, corner + size});
    }
}

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<LayoutGroup>();
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Field("columns", &GridLayout::columns);
}

void GridLayout::Arrange(const Rect& rect, std::span<RectTransform* const> children) {
    const Rect room = padding.Inside(rect);
    // The lower bound keeps the division below from meeting zero.
    const Vec2 pitch = glm::max(cellSize + spacing, Vec2(1));
    const int count = static_cast<int>(children.size());
    // A row has one gap fewer than cells, hence the added spacing: a width of 320 holds three
    // cells of 100 with gaps of 10, as 330 / 110 = 3.
    const int perRow = std::max(columns > 0 ? columns : static_cast<int>((room.Size().x + spacing.x) / pitch.x), 1);
    // Rows are rounded up, so seven children at three a row take three rows. With no children the
    // subtracted spacing would leave a negative size, which the outer bound turns into zero.
    needed = glm::max(Vec2(std::min(perRow, count), (count + perRow - 1) / perRow) * pitch - spacing, Vec2(0));
    // This is the lower corner of the top left cell.
    const Vec2 first = room.min + (room.Size() - needed) * align.Middle() + Vec2(0, needed.y - cellSize.y);
    int index = 0;
    for (RectTransform* child : children) {
        const Vec2 corner = first + Vec2(index % perRow, -(index / perRow)) * pitch;
        child->SetSlot({corner, corner + cellSize});
        ++index;
    }
}

void AspectRatioFitter::Describe(Schema<AspectRatioFitter>& schema) {
    schema.Field("aspectRatio", &AspectRatioFitter::aspectRatio);
    schema.Field("cover", &AspectRatioFitter::cover);
}

std::optional<Rect> AspectRatioFitter::Constrain(const Rect& frame) {
    return WithProportions(frame, {aspectRatio, 1}, cover);
}

Rect WithProportions(const Rect& frame, Vec2 proportions, bool cover) {
    // Written as a negation so that NaN is caught along with zero and negative proportions; the
    // frame then stays as it is.
    if (!(proportions.x > 0 && proportions.y > 0)) {
        return frame;
    }
    const Vec2 scales = frame.Size() / proportions;
    // For a frame of 200 by 100 and proportions of 1 to 1, the scales are 200 and 100. Covering
    // takes the larger and gives 200 by 200, while containing gives 100 by 100, both about the
    // frame's centre.
    const Vec2 half = proportions * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)) * 0.5f;
    return {frame.Centre() - half, frame.Centre() + half};
}

namespace {
const Registration<RowLayout, ColumnLayout, GridLayout, AspectRatioFitter> registration;
}

}  // namespace engine
