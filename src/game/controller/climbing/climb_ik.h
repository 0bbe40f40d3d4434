#pragma once

#include <optional>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/prelude.h"

namespace game {

/// Bends the animated pose so that the hands hold the ledge's edge and, unless hanging, the feet press on the wall.
/// It casts when it is fed, and what it finds serves the animator's next pass only.
class ClimbIK final : public Component {
public:
    static void Describe(Schema<ClimbIK>& schema);

    void RunIK(const RaycastHit& topHit, LayerMask climbingMask, Ref<SceneObject> currentLedge);

    bool OnHang() const { return onHang; }
    void SetOnHang(bool hanging) { onHang = hanging; }

    bool ApplyLeftHandIK = true;
    bool ApplyRightHandIK = true;

private:
    struct Hand {
        std::optional<Vec3> position;
        Quat rotation{1, 0, 0, 0};
        /// How far towards the body's middle it had to go to find the ledge.
        float delta = 0;
    };

    void OnWake() override;
    void OnEnable() override;

    /// Where a bone's search begins: its place, drawn back into the plane through the character's sides.
    Vec3 ReferenceOf(Bone bone) const;
    void CastHand(Hand& hand, Bone bone, float topHeight, Ref<SceneObject> currentLedge);
    bool FindGrip(Hand& hand, Vec3 reference, Ref<SceneObject> currentLedge) const;
    void CastFeet();
    std::optional<Vec3> CastFoot(Bone bone, float wallOffset) const;

    void OnAnimatorIK(IkPass* pass);
    /// `inwards` is the sign of the way from the hand to the body's middle.
    void SetIK(IkPass::Goal& goal, const Hand& hand, float inwards) const;
    void SetFootIKPos(IkPass::Goal& goal, const std::optional<Vec3>& footIKPos) const;

    bool m_RunHandIK = true;
    bool m_RunFootIK = true;
    float m_DistanceToCast = 1;
    /// A wrist's place: out from the face, up from the top, and inwards from where the animation has it.
    float m_HandHorOffset = 0.05f;
    float m_HandVertOffset = -0.11f;
    float m_HandCenterOffset = 0.15f;
    float m_HandCapsuleRadius = 0.01f;
    float m_HandCapsuleHeight = 0.75f;
    float m_HandDistanceFromFeet = 1.5f;
    /// The share of the way to their full weight that the hands go in each pass.
    float m_HandIKSmooth = 0.01f;
    LayerMask m_FeetLayers{0, 14, 16, 17, 18, 19, 20};
    float m_RightFootWallOfsset = 0.2f;
    float m_LeftFootWallOfsset = 0.2f;

    Ref<Animator> m_Animator;
    LayerMask m_HandLayers;
    bool canRunIk = false;
    bool onHang = false;
    float handWeight = 0;
    Hand rightHand;
    Hand leftHand;
    std::optional<Vec3> rFootIKPos;
    std::optional<Vec3> lFootIKPos;
};

}  // namespace game
