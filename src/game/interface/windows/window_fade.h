#pragma once

#include "engine/ui/canvas.h"
#include "game/interface/windows/window.h"

namespace game {

/// Fades its window in whenever it is shown, and out before it closes, in real time.
class AnimationTransition final : public Component, public IAnimationWindow {
public:
    static void Describe(Schema<AnimationTransition>& schema);

    void OnOpenWindowAnim() override { Fade(0, 1, {}); }
    void OnCloseWindowAnim(std::function<void()> handlerClose) override { Fade(1, 0, std::move(handlerClose)); }
    /// Stops the fade where it is.
    void ResetAnimation() { fade.Stop(); }

private:
    void OnEnable() override;
    void Fade(float start, float target, std::function<void()> endAnimationHandler);
    Routine AnimationCanvas(float start, float target, std::function<void()> endAnimationHandler);

    Ref<CanvasGroup> canvas;
    float timeAnimation = 0.5f;
    RoutineHandle fade;
};

}  // namespace game
