/*
 * Two low stances that shrink the capsule on entering and leave it to the base class's exit to
 * restore the height. Both probe upwards with a sphere cast, whose result decides whether the
 * stance is forced on and whether the character may rise again. Crouching ends through its exit
 * test, while crawling passes through three animator states and ends once the last has played.
 */
#include "game/controller/low_postures.h"

namespace game {
namespace {

constexpr float kCrawlHeadroom = 0.25f;

/// How far a sphere as wide as the capsule can rise from `from` within the character's height.
std::optional<float> Headroom(const ThirdPersonSystem& system, Vec3 from, LayerMask mask) {
    // The cast spans the original height, not the shrunken one, so a lowered character still
    // learns whether its full height fits.
    const auto hit = Physics::SphereCast(from, system.m_Capsule->Radius(), kUp, system.CapsuleOriginalHeight(), mask);
    return hit ? std::optional(hit->distance) : std::nullopt;
}

}  // namespace

CrouchAbility::CrouchAbility() {
    m_EnterState = "Crouch";
    m_TransitionDuration = 0.2f;
    m_CustomCameraData = true;
    m_UseInputStateToEnter = InputEnterType::ButtonDown;
    InputButton = InputReference::Crouch;
}

void CrouchAbility::Describe(Schema<CrouchAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_ObstacleMask", &CrouchAbility::m_ObstacleMask);
    schema.Field("m_CapsuleHeight", &CrouchAbility::m_CapsuleHeight);
    schema.Field("m_AutoCrouch", &CrouchAbility::m_AutoCrouch);
}

bool CrouchAbility::IsFreeAbove() {
    const std::optional<float> room = Headroom(*m_Engine, m_Engine->GroundPoint(), m_ObstacleMask);
    if (room) {
        // Written only on a hit, so it keeps its last value in the open. At a crouch height of 1,
        // a room of 1.3 allows crouching and 0.8 forbids it.
        IsHeightEnoughToCrouch = *room >= m_CapsuleHeight;
    }
    return !room;
}

bool CrouchAbility::TryEnterAbility() {
    return m_Engine->IsGrounded && IsHeightEnoughToCrouch && m_Engine->m_Capsule->Height() > m_CapsuleHeight;
}

bool CrouchAbility::ForceEnterAbility() {
    // IsFreeAbove must come first, because it refreshes the flag that the next operand reads.
    return !IsFreeAbove() && IsHeightEnoughToCrouch && m_Engine->m_Capsule->Height() >= m_CapsuleHeight && m_AutoCrouch;
}

void CrouchAbility::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    m_Engine->ChangeCapsuleSize(m_CapsuleHeight);
}

CrawlAbility::CrawlAbility() {
    m_EnterState = "Stand to Crawl";
    m_TransitionDuration = 0.25f;
    m_CustomCameraData = true;
    m_UseInputStateToEnter = InputEnterType::ButtonDown;
    InputButton = InputReference::Crawl;
}

void CrawlAbility::Describe(Schema<CrawlAbility>& schema) {
    schema.Inherit<ThirdPersonAbility>();
    schema.Field("m_ObstacleMask", &CrawlAbility::m_ObstacleMask);
    schema.Field("m_CapsuleHeight", &CrawlAbility::m_CapsuleHeight);
    schema.Field("m_TurnSpeed", &CrawlAbility::m_TurnSpeed);
    schema.Field("m_AutoCrawl", &CrawlAbility::m_AutoCrawl);
    schema.Field("m_CrawlingState", &CrawlAbility::m_CrawlingState);
    schema.Field("m_FinishCrawl", &CrawlAbility::m_FinishCrawl);
}

bool CrawlAbility::IsFreeAbove() const {
    const std::optional<float> room = Headroom(*m_Engine, Owner().Position(), m_ObstacleMask);
    // At a crawl height of 0.5 a room of 0.6 or 0.75 is not free, while 0.5 and 0.8 are.
    return !room || *room <= m_CapsuleHeight || *room > m_CapsuleHeight + kCrawlHeadroom;
}

void CrawlAbility::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    m_Engine->ChangeCapsuleSize(m_CapsuleHeight);
    // An earlier crawl may have left this true, and OnStep would then end the ability as soon as
    // the enter animation had played.
    m_FinishOnAnimationEnd = false;
}

void CrawlAbility::FixedUpdateAbility() {
    if (m_AnimatorManager->HasFinishedAnimation(m_EnterState)) {
        SetState(m_CrawlingState);
    }
    if (m_CurrentStatePlaying != m_CrawlingState) {
        return;
    }
    m_Engine->RotateToDirection(0, m_TurnSpeed);
    if ((WantsToStand() || !m_Engine->IsGrounded) && IsFreeAbove()) {
        SetState(m_FinishCrawl);
        m_FinishOnAnimationEnd = true;
    }
}

bool CrawlAbility::WantsToStand() const {
    // In the hold mode letting go asks to stand. In the ButtonDown mode a second press does, since
    // OnStep has cleared the one that started the crawl.
    return m_UseInputStateToEnter == InputEnterType::ButtonPressing ? !m_InputToEnter->IsPressed() : ButtonSeen();
}

namespace {

const Registration<CrouchAbility, CrawlAbility> registration;

}  // namespace
}  // namespace game
