/*
 * Does the arithmetic of vectors, angles and rotations in functions that keep nothing between
 * calls; a spring's velocity belongs to its caller. Small templates hold the formulas that the
 * number and vector overloads share. The rotation builders rely on Normalized giving an exact zero
 * for a vector without direction: they compare with zero to find parallel or missing directions
 * before they divide or build axes.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class T>
T StepTowards(T from, T to, float maxStep) {
    const float distance = glm::length(to - from);
    // Within one step the target itself is returned, so rounding cannot keep a mover from
    // arriving. From 2 to 10 with a step of 3 gives 5. The test for 0 matters for a negative step,
    // which moves away from the target.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

template <class T>
T Spring(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = from - to;
    // The exact solution of the spring's equation, not an approximation by small steps, so a long
    // frame cannot make it swing out. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5:
    // offset -10, drift -10, decay 0.37, result about 2.6 and velocity about 7.4.
    const T drift = (velocity + stiffness * offset) * deltaTime;
    const T remaining = (offset + drift) * decay;
    // The offset has changed sides, so a fast start has carried it past the target: stop there.
    if (glm::dot(offset, remaining) < 0) {
        velocity = T(0);
        return to;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return to + remaining;
}

template <class T>
T UnitOrZero(T vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : T(0);
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // Expects a unit vector. The axis crossed with it is one it is not close to, or the product
    // could be too short to normalize.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9f ? kRight : kForward));
}

}  // namespace

float Lerp(float from, float to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same turn; flipping the sign of one takes the short
    // way.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return StepTowards(from, to, maxStep);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(from, to, velocity, smoothTime, deltaTime);
}

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which must come out as 0. An
    // ordinary one such as -30 in 360 gives 330.
    return wrapped < length ? std::max(wrapped, 0.0f) : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger number, so beside 0 only 0 passes.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return StepTowards(Vec3(0), vector, maxLength);
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

float Angle(Vec3 a, Vec3 b) {
    // Both terms carry the product of the lengths, so the vectors need not be units, and the
    // arctangent stays precise near 0 and 180 where an arccosine does not.
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float Angle(Quat a, Quat b) {
    // The turn that leads from `a` to `b`. Its `w` is taken without sign, which keeps the angle
    // within 0..180.
    const Quat turn = glm::conjugate(a) * b;
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(glm::cross(from, to), axis) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The cosine of the pitch; near 0 the terms for yaw and roll below are mostly rounding error.
    const float level = glm::length(Horizontal(axes[2]));
    Vec3 angles(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    if (level < 1e-3f) {
        // Looking straight up or down, yaw and roll are one turn: give it all to yaw.
        angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    }
    angles = glm::degrees(angles);
    return {Wrap(angles.x, 360), Wrap(angles.y, 360), Wrap(angles.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // `x` is zero when `forward` is zero or runs along `up`; no sideways axis follows from them,
    // so the shortest turn is taken.
    return x == Vec3(0) ? FromToRotation(kForward, z)
                        : glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(a, b));
    // Parallel, opposite or zero directions have no common axis. Opposite ones need a half turn,
    // about any perpendicular.
    if (axis == Vec3(0)) {
        return glm::dot(a, b) < 0 ? AngleAxis(180, AnyPerpendicular(a)) : Quat();
    }
    return AngleAxis(Angle(a, b), axis);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
