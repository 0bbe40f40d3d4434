#pragma once

#include "game/controller/climbing/ledge_detection.h"

namespace game {

/// Base of the moves over a low obstacle: after the move into place, one animation carries the body through the
/// obstacle's edge with its collider off.
class LowLedgeAbility : public ThirdPersonAbstractClimbing {
public:
    LowLedgeAbility() { m_FinishOnAnimationEnd = true; }

    void OnEnterAbility() override;
};

/// Climbs onto a ledge at about chest height: on a jump press from the ground, or by itself in the air.
class LowerClimbAbility final : public LowLedgeAbility {
public:
    LowerClimbAbility();

    bool TryEnterAbility() override;
    ClimbJumpType LaunchKind() const override { return ClimbJumpType::FromGroundToLower; }
    /// Whether the obstacle ends low enough to be a ledge rather than a wall.
    bool HeightTest() const;
};

/// Steps onto a knee-high ledge by itself.
class StepUpAbility final : public LowLedgeAbility {
public:
    StepUpAbility();

    bool TryEnterAbility() override;
};

/// Vaults a thin obstacle that is met in the air.
class VaultAbility final : public LowLedgeAbility {
public:
    VaultAbility();
    static void Describe(Schema<VaultAbility>& schema);

    bool TryEnterAbility() override;
    /// Whether the found obstacle is thin enough.
    bool IsVault() const;

private:
    float m_MaxVaultThickness = 0.3f;
};

}  // namespace game
