#pragma once

#include "game/controller/climbing/climb_jump.h"

namespace game {

/// What the ladder and the climbing wall share: they are grabbed in the air, climbed by root motion without gravity,
/// and left over the top or by a climb jump.
class VerticalClimbAbility : public ThirdPersonAbility {
public:
    VerticalClimbAbility();

    void OnEnterAbility() override;
    void OnExitAbility() override;

protected:
    void OnWake() override;

    /// Whether the climbing loop has given way to the climb over the top or to a hop's wind-up.
    bool IsLeaving() const { return m_CurrentStatePlaying != m_EnterState; }
    /// Whether nothing stands within `distance` ahead, just above the head.
    bool HasRoomAbove(float distance) const;
    /// The state carries the body through the edge, so the collider goes off.
    void ClimbOver(const std::string& state);
    void TurnTowards(Quat facing);

    Ref<ClimbJump> m_ClimbJump;
};

}  // namespace game
