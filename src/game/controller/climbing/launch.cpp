/*
 * Solves, compares and draws the ballistic arcs that carry a climber from one hold to the next.
 * Colliders from the reach query can be given to EdgePoints, whose points can serve as targets for
 * SolveArc, and ChooseBestLaunchData picks among the launches. Nothing is kept between calls.
 * Gravity must be negative throughout, or the square roots have no real value.
 */
#include "game/controller/climbing/launch.h"

#include <algorithm>

#include "engine/render/debug_lines.h"

namespace game {
namespace {

constexpr float kSameHeightBand = 0.2f;
constexpr float kSearchDepth = 3;
constexpr float kEdgeProbeRadius = 0.5f;

/// Up to the apex and down again to `rise` above the start.
float FlightTime(float apex, float rise, float gravity) {
    // The climb, then the fall. With gravity -10, apex 1.25 and rise 0 each root is 0.5 s. A rise
    // above the apex would give NaN.
    return std::sqrt(-2 * apex / gravity) + std::sqrt(2 * (rise - apex) / gravity);
}

}  // namespace

void JumpParameters::Describe(Schema<JumpParameters>& schema) {
    schema.Field("m_AnimationState", &JumpParameters::m_AnimationState);
    schema.Field("m_MinJumpHeight", &JumpParameters::m_MinJumpHeight);
    schema.Field("m_MaxJumpHeight", &JumpParameters::m_MaxJumpHeight);
    schema.Field("HorizontalSpeed", &JumpParameters::HorizontalSpeed);
    schema.Field("clipDuration", &JumpParameters::clipDuration);
}

float JumpParameters::VerticalSpeed() const {
    return SpeedToRise(m_MaxJumpHeight, Physics::Gravity().y);
}

float SpeedToRise(float height, float gravity) {
    return std::sqrt(-2 * gravity * height);
}

float FlatRange(float horizontalSpeed, float height, float gravity) {
    return horizontalSpeed * FlightTime(height, 0, gravity);
}

LaunchData SolveArc(Vec3 start, Vec3 target, const ArcLimits& limits) {
    const LaunchData failure{.target = target, .timeToTarget = -1};
    const float rise = target.y - start.y;
    if (rise > limits.maxHeight) {
        return failure;
    }
    const Vec3 across = Horizontal(target - start);
    const float distance = glm::length(across);
    const float highTime = FlightTime(limits.maxHeight, rise, limits.gravity);
    // The highest arc stays longest in the air and so needs the least horizontal speed. If that is
    // still too fast, no arc will do.
    if (highTime <= 0 || distance / highTime > limits.maxSpeed) {
        return failure;
    }
    // The apex never lies below the target, which keeps FlightTime's second root real: a rise of 1
    // with limits 0.5 and 2 gives an apex of 1.
    const float lowApex = glm::clamp(rise, limits.minHeight, limits.maxHeight);
    const float lowTime = FlightTime(lowApex, rise, limits.gravity);
    // With gravity -10, apexes 0.8 and 1.8 and a level target 3 m away, the low arc takes 0.8 s at
    // 3.75 m/s, the high one 1.2 s at 2.5 m/s.
    const bool low = lowTime < highTime && distance / lowTime <= limits.maxLowSpeed;
    const float time = low ? lowTime : highTime;
    return {across / time + kUp * SpeedToRise(low ? lowApex : limits.maxHeight, limits.gravity), target, time, true};
}

LaunchData ChooseBestLaunchData(Vec3 launchOrigin, const std::vector<LaunchData>& allData, Vec3 targetDirection) {
    if (allData.empty()) {
        return {};
    }
    const auto score = [&](const LaunchData& data) {
        return glm::dot(targetDirection, Normalized(Horizontal(data.target - launchOrigin)));
    };
    const LaunchData& highest = *std::ranges::max_element(allData, {}, [](const auto& data) { return data.target.y; });
    LaunchData best = highest;
    for (const LaunchData& data : allData) {
        // Measured from the highest target, not from the current best, so the band cannot slide
        // down: beside a target at 3.0, one at 2.9 competes and one at 2.7 does not.
        if (highest.target.y - data.target.y < kSameHeightBand && score(data) > score(best)) {
            best = data;
        }
    }
    return best;
}

void DrawArc(Vec3 origin, const LaunchData& data, float gravity, int segments, float seconds) {
    Vec3 from = origin;
    for (int index = 1; data.foundSolution && index <= segments; ++index) {
        const float time = data.timeToTarget * static_cast<float>(index) / static_cast<float>(segments);
        const Vec3 to = origin + data.initialVelocity * time + kUp * (gravity * time * time / 2);
        DebugLines::Draw(std::exchange(from, to), to, {}, seconds);
    }
}

Physics::Colliders CollidersInJumpReach(Vec3 top, float radius, LayerMask mask) {
    return Physics::OverlapCapsule(top, top + kDown * kSearchDepth, radius, mask);
}

std::vector<Vec3> EdgePoints(const Collider& ledge, Vec3 origin, Vec3 direction, LayerMask mask) {
    const Vec3 levelWithTop{origin.x, ledge.WorldBounds().Max().y, origin.z};
    const Vec3 nearest = ledge.ClosestPoint(levelWithTop);
    std::vector<Vec3> points{nearest};
    for (const Vec3& aim : {direction, Lerp(direction, Normalized(nearest - levelWithTop), 0.5f)}) {
        const auto hit = Physics::SphereCast(levelWithTop, kEdgeProbeRadius, aim, kInfinity, mask);
        // Another collider met first adds no point, so the nearest may be the only one.
        if (hit && hit->collider.Pointer() == &ledge) {
            points.push_back(hit->point);
        }
    }
    return points;
}

}  // namespace game
