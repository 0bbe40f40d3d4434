#include "engine/physics/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine::geometry {
namespace {

using glm::dvec3;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// Lengths and rates below this count as zero.
constexpr double kTiny = 1e-12;
/// A sweep has arrived when this little is left.
constexpr double kArrivalGap = 1e-9;
/// Keeps a swept segment far enough from a box for the direction between them to be known.
constexpr double kLeastSweepRadius = 1e-6;
/// Surfaces this close count as touching: it absorbs the rounding of single-precision transforms.
constexpr double kFlushGap = 2e-5;
/// The squared sine of the angle below which two directions are parallel.
constexpr double kParallel = 1e-10;
constexpr int kMostSweepSteps = 64;

double Squared(const dvec3& vector) {
    return glm::dot(vector, vector);
}

/// The points `centre + half * s` for s from -1 to 1.
struct Segment {
    dvec3 At(double along) const { return centre + half * along; }

    dvec3 centre;
    dvec3 half;
};

Segment Core(const Shape& capsule) {
    return {capsule.centre, capsule.half};
}

Segment InFrameOf(const Shape& box, const Segment& segment) {
    return {(segment.centre - box.centre) * box.axes, segment.half * box.axes};
}

/// A range of time or of a segment's parameter, narrowed slab by slab.
struct Interval {
    /// Keeps the part in which `start + rate * t` is within `reach` of zero; true when that moved the beginning.
    bool Narrow(double start, double rate, double reach) {
        if (std::abs(rate) < kTiny) {
            if (std::abs(start) > reach) {
                end = -kInfinity;
                begin = kInfinity;
            }
            return false;
        }
        const double middle = -start / rate;
        const double spread = reach / std::abs(rate);
        const bool later = middle - spread > begin;
        begin = std::max(begin, middle - spread);
        end = std::min(end, middle + spread);
        return later;
    }
    bool Empty() const { return begin > end; }
    double Middle() const { return (begin + end) / 2; }

    double begin;
    double end;
};

/// The stretch of a segment that lies in a box or flush with it.
Interval Clip(const Segment& segment, const Shape& box) {
    const Segment local = InFrameOf(box, segment);
    Interval inside{-1.0, 1.0};
    for (int axis = 0; axis < 3; ++axis) {
        inside.Narrow(local.centre[axis], local.half[axis], box.half[axis] + kFlushGap);
    }
    return inside;
}

double NearestAlong(const Segment& segment, const dvec3& point) {
    const double size = Squared(segment.half);
    return size < kTiny * kTiny ? 0.0 : std::clamp(glm::dot(point - segment.centre, segment.half) / size, -1.0, 1.0);
}

/// The point of `segment` nearest to `other`; for parallel ones, the middle of the stretch they share.
dvec3 NearestToSegment(const Segment& segment, const Segment& other) {
    const dvec3 across = glm::cross(segment.half, other.half);
    if (Squared(across) <= kParallel * Squared(segment.half) * Squared(other.half)) {
        return segment.At((NearestAlong(segment, other.At(-1.0)) + NearestAlong(segment, other.At(1.0))) / 2);
    }
    const double along = glm::dot(glm::cross(other.centre - segment.centre, other.half), across) / Squared(across);
    const dvec3 onOther = other.At(NearestAlong(other, segment.At(std::clamp(along, -1.0, 1.0))));
    return segment.At(NearestAlong(segment, onOther));
}

dvec3 Outside(const dvec3& point, const dvec3& half) {
    return point - glm::clamp(point, -half, half);
}

/// The parameter at which a segment, given in a box's frame, is nearest to the box. The slope of the squared distance
/// rises, and is linear between the places where the segment crosses a face's plane, so its zero is found exactly.
double NearestToBox(const Segment& segment, const dvec3& half) {
    const auto slopeAt = [&](double along) { return glm::dot(Outside(segment.At(along), half), segment.half); };
    double low = -1.0;
    double lowSlope = slopeAt(low);
    if (lowSlope >= 0.0) {
        return low;
    }
    double high = 1.0;
    double highSlope = slopeAt(high);
    if (highSlope <= 0.0) {
        return high;
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(segment.half[axis]) < kTiny) {
            continue;
        }
        for (const double face : {-half[axis], half[axis]}) {
            const double crossing = (face - segment.centre[axis]) / segment.half[axis];
            if (crossing > low && crossing < high) {
                const double slope = slopeAt(crossing);
                (slope < 0.0 ? low : high) = crossing;
                (slope < 0.0 ? lowSlope : highSlope) = slope;
            }
        }
    }
    return low + (high - low) * lowSlope / (lowSlope - highSlope);
}

/// How far a box or a capsule's segment reaches from its centre along a unit axis.
double Reach(const Shape& shape, const dvec3& axis) {
    return shape.isBox ? glm::dot(glm::abs(axis * shape.axes), shape.half) : std::abs(glm::dot(axis, shape.half));
}

/// Visits every unit axis that can separate `box` from another box or from a capsule's segment.
template <typename Visit>
void ForEachSeparatingAxis(const Shape& shape, const Shape& box, Visit visit) {
    const auto visitAcross = [&](const dvec3& edge) {
        for (int axis = 0; axis < 3; ++axis) {
            const dvec3 across = glm::cross(edge, box.axes[axis]);
            if (Squared(across) > kParallel * Squared(edge)) {
                visit(glm::normalize(across));
            }
        }
    };
    for (int axis = 0; axis < 3; ++axis) {
        visit(box.axes[axis]);
    }
    if (shape.isBox) {
        for (int axis = 0; axis < 3; ++axis) {
            visit(shape.axes[axis]);
            visitAcross(shape.axes[axis]);
        }
    } else {
        visitAcross(shape.half);
    }
}

Separation SeparateByAxes(const Shape& shape, const Shape& box) {
    Separation best{.gap = -kInfinity};
    ForEachSeparatingAxis(shape, box, [&](const dvec3& axis) {
        const double offset = glm::dot(shape.centre - box.centre, axis);
        const double gap = std::abs(offset) - Reach(shape, axis) - Reach(box, axis) - shape.radius;
        if (gap > best.gap) {
            best = {gap, offset < 0.0 ? -axis : axis};
        }
    });
    return best;
}

Separation SeparateCapsuleFromBox(const Shape& capsule, const Shape& box) {
    const Segment local = InFrameOf(box, Core(capsule));
    const dvec3 away = Outside(local.At(NearestToBox(local, box.half)), box.half);
    const double distance = glm::length(away);
    if (distance < kArrivalGap) {
        return SeparateByAxes(capsule, box);
    }
    return {distance - capsule.radius, box.axes * (away / distance)};
}

dvec3 AnyPerpendicular(const dvec3& vector) {
    const dvec3 across = glm::cross(vector, dvec3(0.0, 0.0, 1.0));
    return Squared(across) < kTiny ? dvec3(1.0, 0.0, 0.0) : glm::normalize(across);
}

Separation SeparateCapsules(const Shape& capsule, const Shape& obstacle) {
    const dvec3 nearest = NearestToSegment(Core(capsule), Core(obstacle));
    const dvec3 away = nearest - Core(obstacle).At(NearestAlong(Core(obstacle), nearest));
    const double distance = glm::length(away);
    return {distance - capsule.radius - obstacle.radius,
            distance < kTiny ? AnyPerpendicular(obstacle.half) : away / distance};
}

/// Sweeps a box or a point against a box: they meet when the last separating axis closes.
std::optional<Impact> SweepByAxes(const Shape& shape, const dvec3& direction, double length, const Shape& box) {
    Interval overlap{-kInfinity, length};
    dvec3 normal{0.0};
    ForEachSeparatingAxis(shape, box, [&](const dvec3& axis) {
        const double rate = glm::dot(direction, axis);
        if (overlap.Narrow(glm::dot(shape.centre - box.centre, axis), rate, Reach(shape, axis) + Reach(box, axis))) {
            normal = rate < 0.0 ? axis : -axis;
        }
    });
    if (overlap.Empty() || overlap.end < 0.0) {
        return std::nullopt;
    }
    if (overlap.begin <= 0.0) {
        return Impact{0.0, SeparateByAxes(shape, box).normal, true};
    }
    return Impact{overlap.begin, normal};
}

/// The gap is a convex function of the distance travelled, so Newton's method reaches its first zero from below.
std::optional<Impact> SweepByAdvancing(Shape shape, const dvec3& direction, double length, const Shape& obstacle) {
    if (shape.radius + obstacle.radius < kLeastSweepRadius) {
        shape.radius = kLeastSweepRadius;
    }
    const dvec3 start = shape.centre;
    Separation apart = Separate(shape, obstacle);
    if (apart.gap <= 0.0) {
        return Impact{0.0, apart.normal, true};
    }
    double travelled = 0.0;
    for (int step = 0; step < kMostSweepSteps; ++step) {
        const double closing = -glm::dot(direction, apart.normal);
        if (closing < kTiny) {
            return std::nullopt;
        }
        travelled += apart.gap / closing;
        if (travelled > length) {
            return std::nullopt;
        }
        shape.centre = start + direction * travelled;
        apart = Separate(shape, obstacle);
        if (apart.gap < kArrivalGap) {
            return Impact{travelled, apart.normal};
        }
    }
    return std::nullopt;
}

dvec3 CapsuleTouchOnBox(const Shape& capsule, const Shape& box) {
    const Separation apart = SeparateCapsuleFromBox(capsule, box);
    if (std::abs(glm::dot(capsule.half, apart.normal)) < kFlushGap / 2) {
        const Segment side{capsule.centre - apart.normal * (capsule.radius + apart.gap), capsule.half};
        if (const Interval stretch = Clip(side, box); !stretch.Empty()) {
            return ClosestPoint(box, side.At(stretch.Middle()));
        }
    }
    return ClosestPoint(box, Core(capsule).At(NearestToBox(InFrameOf(box, Core(capsule)), box.half)));
}

/// Adds the middle of every piece of `box`'s edges that lies on `other` to `sum`, and counts it in `sum.w`.
void AddTouchingEdges(const Shape& box, const Shape& other, glm::dvec4& sum) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto halfSide = [&](int turn) { return box.axes[(axis + turn) % 3] * box.half[(axis + turn) % 3]; };
        const dvec3 diagonal = halfSide(1) + halfSide(2);
        const dvec3 counterDiagonal = halfSide(1) - halfSide(2);
        for (const dvec3& offset : {diagonal, -diagonal, counterDiagonal, -counterDiagonal}) {
            const Segment edge{box.centre + offset, halfSide(0)};
            if (const Interval stretch = Clip(edge, other); !stretch.Empty()) {
                sum += glm::dvec4(edge.At(stretch.Middle()), 1.0);
            }
        }
    }
}

dvec3 BoxTouchOnBox(const Shape& box, const Shape& obstacle) {
    glm::dvec4 sum{0.0};
    AddTouchingEdges(box, obstacle, sum);
    AddTouchingEdges(obstacle, box, sum);
    return ClosestPoint(obstacle, sum.w > 0.0 ? dvec3(sum) / sum.w : box.centre);
}

}  // namespace

Shape Shape::Box(const dvec3& centre, const dvec3& halfExtents, const glm::dquat& rotation) {
    return {.isBox = true,
            .centre = centre,
            .half = glm::abs(halfExtents),
            .axes = glm::mat3_cast(glm::normalize(rotation))};
}

Shape Shape::Capsule(const dvec3& first, const dvec3& second, double radius) {
    return {.centre = (first + second) / 2.0, .half = (second - first) / 2.0, .radius = std::max(radius, 0.0)};
}

Shape Shape::Sphere(const dvec3& centre, double radius) {
    return Capsule(centre, centre, radius);
}

Shape Shape::Moved(const dvec3& offset) const {
    Shape moved = *this;
    moved.centre += offset;
    return moved;
}

dvec3 Shape::Extents() const {
    if (!isBox) {
        return glm::abs(half) + radius;
    }
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
}

double Shape::InnerRadius() const {
    return isBox ? std::min({half.x, half.y, half.z}) : radius;
}

Separation Separate(const Shape& shape, const Shape& obstacle) {
    if (obstacle.isBox) {
        return shape.isBox ? SeparateByAxes(shape, obstacle) : SeparateCapsuleFromBox(shape, obstacle);
    }
    if (shape.isBox) {
        const Separation reversed = SeparateCapsuleFromBox(obstacle, shape);
        return {reversed.gap, -reversed.normal};
    }
    return SeparateCapsules(shape, obstacle);
}

std::optional<Impact> Sweep(const Shape& shape, const dvec3& direction, double length, const Shape& obstacle) {
    const bool isPoint = shape.radius == 0.0 && shape.half == dvec3(0.0);
    if (obstacle.isBox && (shape.isBox || isPoint)) {
        return SweepByAxes(shape, direction, length, obstacle);
    }
    return SweepByAdvancing(shape, direction, length, obstacle);
}

dvec3 TouchPoint(const Shape& shape, const Shape& obstacle) {
    if (obstacle.isBox) {
        return shape.isBox ? BoxTouchOnBox(shape, obstacle) : CapsuleTouchOnBox(shape, obstacle);
    }
    if (shape.isBox) {
        return CapsuleTouchOnBox(obstacle, shape);
    }
    return ClosestPoint(obstacle, NearestToSegment(Core(shape), Core(obstacle)));
}

dvec3 ClosestPoint(const Shape& shape, const dvec3& point) {
    if (shape.isBox) {
        return point - shape.axes * Outside((point - shape.centre) * shape.axes, shape.half);
    }
    const dvec3 onCore = Core(shape).At(NearestAlong(Core(shape), point));
    const double distance = glm::distance(point, onCore);
    return distance <= shape.radius ? point : glm::mix(onCore, point, shape.radius / distance);
}

}  // namespace engine::geometry
