#pragma once

// Space is left-handed: x right, y up, z forward. Positive yaw turns forward towards right.
// Distances are metres and angles degrees.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Default-constructed: no rotation.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// sRGB and opacity, each from 0 to 1. Content writes it "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// All interpolations clamp `t` to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
/// The short way round; Lerp is the cheaper one, Slerp turns at an even pace.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// One step of a critically damped spring that reaches `to` in about `smoothTime` seconds. `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// `value` wrapped into 0..length.
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// Equal but for rounding.
bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
bool IsFinite(Vec3 vector);

/// The vector with y set to 0.
inline Vec3 Horizontal(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// In 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// In -180..180; positive from forward to right about up.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float pitch, float yaw, float roll);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns z to `forward` and y as near as can be to `up`. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
