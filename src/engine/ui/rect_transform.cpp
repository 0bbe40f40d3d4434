/*
 * Works out where an interface element lies from its anchors, pivot, position, size, margin and
 * content fit, and writes its pivot point to the owner's local position. WantedSize and
 * AnchoredFrame derive the rectangle from the parent's, and MoveTo puts it in place. While slot is
 * set, its size is used and Place does not move the object. placedAt remembers the position last
 * written, so that AdoptMove can carry a move made on the object itself into position.
 */
#include "engine/ui/rect_transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec4 span;
};

// Lower and upper anchor, as x, y, x, y with y up. Equal ones pin a point; different ones stretch
// that axis.
constexpr NamedAnchor kNamedAnchors[] = {
    {"top-left", {0, 1, 0, 1}},    {"top", {0.5f, 1, 0.5f, 1}},          {"top-right", {1, 1, 1, 1}},
    {"left", {0, 0.5f, 0, 0.5f}},  {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
    {"bottom-left", {0, 0, 0, 0}}, {"bottom", {0.5f, 0, 0.5f, 0}},       {"bottom-right", {1, 0, 1, 0}},
    {"top-edge", {0, 1, 1, 1}},    {"bottom-edge", {0, 0, 1, 0}},        {"left-edge", {0, 0, 0, 1}},
    {"right-edge", {1, 0, 1, 1}},  {"horizontal", {0, 0.5f, 1, 0.5f}},   {"vertical", {0.5f, 0, 0.5f, 1}},
    {"stretch", {0, 0, 1, 1}},
};

/// Four numbers; two stand for both halves.
Vec4 ReadPairs(const Json& json, ReadContext& context) {
    if (json.IsArray() && json.AsArray().size() == 2) {
        Vec2 pair(0);
        Codec<Vec2>::Read(pair, json, context);
        return {pair, pair};
    }
    Vec4 numbers(0);
    Codec<Vec4>::Read(numbers, json, context);
    return numbers;
}

Vec4 ReadAnchorName(const Json& json) {
    const auto* named = std::ranges::find(kNamedAnchors, json.AsString(), &NamedAnchor::name);
    if (named == std::end(kNamedAnchors)) {
        std::string names;
        for (const NamedAnchor& known : kNamedAnchors) {
            names += fmt::format(" {}", known.name);
        }
        // Relies on Fail to leave the function, as named points past the table here.
        json.Fail(fmt::format("{} is none of:{}", json.Dump(), names));
    }
    return named->span;
}

}  // namespace

void Codec<Anchor>::Read(Anchor& value, const Json& json, ReadContext& context) {
    const Vec4 span = json.IsString() ? ReadAnchorName(json) : ReadPairs(json, context);
    value = {{span[0], span[1]}, {span[2], span[3]}};
}

void Codec<Insets>::Read(Insets& value, const Json& json, ReadContext& context) {
    const Vec4 sides = ReadPairs(json, context);
    // [1, 2, 3, 4] becomes the pairs (1, 4) and (3, 2); [10, 20] gives (10, 20) twice.
    value = {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::anchor);
    schema.Field("pivot", &RectTransform::pivot);
    schema.Field("position", &RectTransform::position);
    schema.Field("size", &RectTransform::size);
    schema.Field("margin", &RectTransform::margin);
    schema.Field("fit", &RectTransform::fit);
    schema.Field("floats", &RectTransform::floats);
    schema.Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
    schema.Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> existing = object.Get<RectTransform>();
    return existing ? *existing : *object.Add<RectTransform>();
}

Anchor RectTransform::Anchors() const {
    if (anchor) {
        return *anchor;
    }
    Anchor implied;
    for (const int axis : {0, 1}) {
        // Unless the content decides it, a size of 0 means filling the parent on that axis: (0,
        // 40) spans its width and is 40 high.
        if (size[axis] == 0 && !Fits(axis)) {
            implied.min[axis] = 0;
            implied.max[axis] = 1;
        }
    }
    return implied;
}

void RectTransform::SetAnchors(Anchor value) {
    // Stored first, so that the new anchors leave the pivot as it was.
    pivot = Pivot();
    anchor = value;
}

Vec2 RectTransform::AnchoredPosition() {
    AdoptMove();
    return position + MarginShift();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    position = value - MarginShift();
    // Forgotten, so that Place does not add an earlier outside move to the new value.
    placedAt.reset();
    Place();
}

Vec2 RectTransform::SizeDelta() const {
    const Anchor anchors = Anchors();
    Vec2 delta = size;
    for (const int axis : {0, 1}) {
        if (anchors.min[axis] != anchors.max[axis]) {
            delta[axis] -= margin.Total()[axis];
        }
    }
    return delta;
}

void RectTransform::SetSizeDelta(Vec2 value) {
    // Implied anchors depend on size, so they are fixed before it changes; otherwise a stretched
    // axis would stop stretching.
    anchor = Anchors();
    size += value - SizeDelta();
}

Vec2 RectTransform::OffsetMin() {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 shift = value - OffsetMin();
    // The upper right corner stays: with the pivot in the middle, a shift of 10 takes 10 off the
    // size and moves the position by 5.
    SetSizeDelta(SizeDelta() - shift);
    SetAnchoredPosition(AnchoredPosition() + shift * (1.0f - Pivot()));
}

Rect RectTransform::LocalRect() const {
    return AboutPivot(slot ? slot->Size() : WantedSize(ParentRect().Size()));
}

void RectTransform::SetSize(Vec2 value) {
    // From a wanted size of 180 at a delta of -20, a value of 150 makes the delta -50.
    SetSizeDelta(SizeDelta() + value - WantedSize(ParentRect().Size()));
}

Rect RectTransform::ScreenRect() const {
    return Transformed(LocalRect(), Owner().WorldMatrix());
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    // In the plane only: a flattened z must not matter.
    const Mat4& world = Owner().WorldMatrix();
    const glm::mat2 plane{Vec2(world[0]), Vec2(world[1])};
    // A matrix that flattens the plane has no inverse; a point at infinity lies in no finite
    // rectangle.
    return glm::determinant(plane) == 0 ? Vec2(kInfinity) : glm::inverse(plane) * (pixel - Vec2(world[3]));
}

bool RectTransform::Stretches(int axis) const {
    const Anchor anchors = Anchors();
    return anchors.min[axis] != anchors.max[axis] && !Fits(axis);
}

bool RectTransform::Fits(int axis) const {
    return fit == ContentFit::Both || fit == (axis == 0 ? ContentFit::Width : ContentFit::Height);
}

Vec2 RectTransform::WantedSize(Vec2 room) const {
    const Anchor anchors = Anchors();
    Vec2 wanted = room * (anchors.max - anchors.min) + SizeDelta();
    for (const int axis : {0, 1}) {
        if (Fits(axis)) {
            // The size acts as a minimum here: content of 50 with a size of 80 wants 80.
            wanted[axis] = std::max(contentSize[axis], size[axis]);
        }
    }
    return glm::max(wanted, Vec2(0));
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    // Without a RectTransform anywhere above, the parent counts as an empty rectangle at the
    // origin.
    if (rect || !parent || !parent->GetInParent<RectTransform>()) {
        return rect ? rect->LocalRect() : Rect();
    }
    // The parent has not been given its rectangle yet, which will fill its own parent.
    const Vec2 half = parent->GetInParent<RectTransform>()->Size() * 0.5f;
    return {-half, half};
}

Rect RectTransform::AnchoredFrame(const Rect& parent) const {
    const Anchor anchors = Anchors();
    const Vec2 reference = parent.At(anchors.min + (anchors.max - anchors.min) * Pivot());
    return AboutPivot(WantedSize(parent.Size())).Moved(reference + position + MarginShift());
}

Vec2 RectTransform::MarginShift() const {
    const Vec2 fraction = Pivot();
    // A stretched width in a parent from -100 to 100, with size 0, margins 30 low and 10 high and
    // the pivot at 0.5, wants 160 and shifts by 10, so it runs from -70 to 90.
    return margin.low * (1.0f - fraction) - margin.high * fraction;
}

void RectTransform::AdoptMove() {
    const Vec2 actual(Owner().LocalPosition());
    if (placedAt && *placedAt != actual) {
        // Adding the difference makes the computed pivot point equal the actual position. Before
        // the first placement there is nothing to compare.
        position += actual - AnchoredFrame(ParentRect()).At(Pivot());
        placedAt = actual;
    }
}

void RectTransform::Place() {
    AdoptMove();
    if (!slot) {
        MoveTo(AnchoredFrame(ParentRect()));
    }
}

void RectTransform::MoveTo(const Rect& frame) {
    const Vec2 point = frame.At(Pivot());
    if (point != Vec2(Owner().LocalPosition())) {
        Owner().SetLocalPosition({point, 0});
    }
    // Read back rather than copied from point, so that AdoptMove compares with exactly what the
    // owner holds.
    placedAt = Vec2(Owner().LocalPosition());
}

Rect RectTransform::AboutPivot(Vec2 extent) const {
    const Vec2 corner = -extent * Pivot();
    return {corner, corner + extent};
}

Rect Transformed(const Rect& rect, const Mat4& matrix) {
    // Inside out, so the first corner replaces both ends. All four are needed, as a rotation can
    // make any of them the outermost.
    Rect around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point(matrix * Vec4(rect.At(corner), 0, 1));
        around = around.Union({point, point});
    }
    return around;
}

namespace {
const Registration<RectTransform> registration;
}

}  // namespace engine
