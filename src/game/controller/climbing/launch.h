#pragma once

// Ballistic arcs from one hold to the next.

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "game/prelude.h"

namespace game {

enum class ClimbJumpType { Up, Right, Left, Back, FromGroundToHang, FromGroundToLower, Drop, Noone };

/// One kind of arc. Heights are those of its apex above the launch point.
struct JumpParameters {
    static void Describe(Schema<JumpParameters>& schema);

    /// The speed that reaches the highest apex under the world's gravity.
    float VerticalSpeed() const;

    std::string m_AnimationState;
    float m_MinJumpHeight = 0;
    float m_MaxJumpHeight = 0;
    /// The most for a planned arc, and the speed of an unplanned one.
    float HorizontalSpeed = 0;
    /// Seconds that the state's clip lasts.
    float clipDuration = -1;
};

struct LaunchData {
    Vec3 initialVelocity{0};
    Vec3 target{0};
    float timeToTarget = 0;
    bool foundSolution = false;
};

/// What the solver may choose from. Gravity is negative.
struct ArcLimits {
    float gravity = 0;
    float minHeight = 0;
    float maxHeight = 0;
    /// Horizontal speeds: the most for the high arc, beyond which there is no solution, and the most for the low one.
    float maxSpeed = 0;
    float maxLowSpeed = 0;
};

/// The upward speed that rises by `height`.
float SpeedToRise(float height, float gravity);
/// How far an arc with that apex carries over flat ground.
float FlatRange(float horizontalSpeed, float height, float gravity);
/// The lowest arc to the target if that is slow enough, otherwise the highest.
LaunchData SolveArc(Vec3 start, Vec3 target, const ArcLimits& limits);
/// Among the launches with the highest targets, the one most in line with the direction. Not found if there are none.
LaunchData ChooseBestLaunchData(Vec3 launchOrigin, const std::vector<LaunchData>& allData, Vec3 targetDirection);

/// Shows the arc as debug lines for that long.
void DrawArc(Vec3 origin, const LaunchData& data, float gravity, int segments, float seconds);

/// The colliders in the space that a jump searches: a capsule that hangs 3 m from `top`.
Physics::Colliders CollidersInJumpReach(Vec3 top, float radius, LayerMask mask);
/// Up to three points on a ledge's upper edge: the nearest, the one straight along the direction, and one between.
std::vector<Vec3> EdgePoints(const Collider& ledge, Vec3 origin, Vec3 direction, LayerMask mask);

}  // namespace game
