#pragma once

#include <optional>

#include "game/controller/third_person_ability.h"

namespace game {

/// Lets a character that comes slowly to an edge down over it. Its animation turns and lowers the body, and ends where
/// the ClimbingAbility finds that edge and holds on.
class DropToClimbAbility final : public ThirdPersonAbility {
public:
    DropToClimbAbility();
    static void Describe(Schema<DropToClimbAbility>& schema);

    LayerMask DroppableLayer() const { return m_DroppableLayer; }
    void SetDroppableLayer(LayerMask mask) { m_DroppableLayer = mask; }
    /// Whether it needs no roll button.
    bool AutomaticDrop() const { return m_AutomaticDrop; }

    /// Finding an edge also turns the character to face out over it.
    bool TryEnterAbility() override;
    void OnEnterAbility() override;
    void OnExitAbility() override;

private:
    /// The face of the edge just ahead, seen from outside.
    Physics::Hit CastBellow() const;
    Routine SetPos();

    LayerMask m_DroppableLayer;
    float m_DistanceToCast = 0.3f;
    float m_MaxHeightBellow = 0.1f;
    float m_OffseFromLedge = 0.2f;
    bool m_AutomaticDrop = false;
    float m_MaxAllowedDropSpeed = 5;

    Vec3 m_PositionFromLedge{0};
    Quat m_RotationOnLedge{1, 0, 0, 0};
};

}  // namespace game
