#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/prelude.h"

namespace game {

/// Lays both hands beside a marker object and turns the head to a point, easing each weight towards its target.
class IKControl final : public Component {
public:
    static void Describe(Schema<IKControl>& schema);

    /// The target weights of the hands and of the head; 0 after every enable.
    float Smooth = 0;
    float HeadSmooth = 0;
    /// Made anew at every enable.
    Ref<SceneObject> HandsPositionObject;

private:
    void OnEnable() override;
    void PlaceGoals(IkPass* pass);

    bool ikActive = true;
    float smoothBooster = 3;
    Vec3 lookPos{0};
    bool NeedIK = false;
    bool isLook = false;
    float CurrentSmooth = 0;
    float CurrentHeadSmooth = 0;
};

/// Names a place in an animator, with its clips.
class BaseAnimations final : public DataAsset {
public:
    static void Describe(Schema<BaseAnimations>& schema);

    std::string animatorLayerName;
    std::string animatorStateName;
    std::string animationName;
    std::string animationParameter;
    std::vector<Ref<AnimationClip>> animationClips;
};

}  // namespace game
