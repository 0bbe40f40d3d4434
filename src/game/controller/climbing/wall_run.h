#pragma once

#include "game/controller/climbing/climb_jump.h"

namespace game {

/// The side of the character on which the wall is.
enum class WallDirection { Left, Right };

/// Runs a few steps along a wall, for the length of one animation. It begins by itself while the character rises
/// beside the wall, or hops sideways in front of it.
class WallRun final : public ThirdPersonAbility {
public:
    WallRun();
    static void Describe(Schema<WallRun>& schema);

    /// Of the present run, or the last.
    WallDirection CharWallDirection() const { return wallDirection; }

    bool TryEnterAbility() override;
    void FixedUpdateAbility() override;
    void OnExitAbility() override;
    std::string GetEnterState() override;

private:
    void OnWake() override;

    /// A flat wall in that direction, probed at three places along `aidDirection`.
    Physics::Hit CastSide(Vec3 direction, Vec3 aidDirection) const;
    bool FoundWall();
    bool TakeWall(const Physics::Hit& hit, WallDirection side);

    LayerMask m_WallMask{25};
    float m_MaxDistanceToRunOnWall = 1.25f;
    float m_CharOffsetOnWal = 0.65f;
    std::string m_WallRunRightState = "Wall Run Right";
    /// Towards the wall, in each step while it is too far. Divided by the body's mass, it is the speed of approach.
    float pullImpulse = 1;
    Ref<SceneObject> wallReference;

    RaycastHit wallHit;
    WallDirection wallDirection = WallDirection::Left;
    Ref<ClimbJump> m_ClimbJump;
};

}  // namespace game
