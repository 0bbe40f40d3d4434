#pragma once

#include <string>

#include "game/controller/third_person_ability.h"

namespace game {

/// Crouches under an overhang, and stands up as soon as there is room.
class CrouchAbility final : public ThirdPersonAbility {
public:
    CrouchAbility();
    static void Describe(Schema<CrouchAbility>& schema);

    bool TryEnterAbility() override;
    bool ForceEnterAbility() override;
    void OnEnterAbility() override;
    void FixedUpdateAbility() override { m_Engine->RotateToDirection(); }
    bool TryExitAbility() override { return IsFreeAbove(); }

    /// Also notes whether an overhang that it finds leaves room to crouch.
    bool IsFreeAbove();

private:
    LayerMask m_ObstacleMask{0, 14, 17, 18, 19, 25};
    float m_CapsuleHeight = 1;
    bool m_AutoCrouch = true;
    bool IsHeightEnoughToCrouch = true;
};

/// Goes down, crawls, and stands up on the button where there is room.
class CrawlAbility final : public ThirdPersonAbility {
public:
    CrawlAbility();
    static void Describe(Schema<CrawlAbility>& schema);

    bool TryEnterAbility() override { return m_Engine->IsGrounded; }
    bool ForceEnterAbility() override { return m_AutoCrawl && m_Engine->IsGrounded && !IsFreeAbove(); }
    void OnEnterAbility() override;
    void FixedUpdateAbility() override;

    /// False only under a gap that is just high enough to crawl in.
    bool IsFreeAbove() const;

private:
    bool WantsToStand() const;

    LayerMask m_ObstacleMask{0, 14, 18, 19, 25};
    float m_CapsuleHeight = 0.5f;
    float m_TurnSpeed = 50;
    bool m_AutoCrawl = true;
    std::string m_CrawlingState = "Crawl";
    std::string m_FinishCrawl = "Crawl To Stand";
};

}  // namespace game
