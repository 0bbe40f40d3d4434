/*
 * Fades a canvas group frame by frame in real time, so it also runs while the game's time scale is
 * 0.
 */
#include "game/interface/windows/window_fade.h"

namespace game {

void AnimationTransition::Describe(Schema<AnimationTransition>& schema) {
    schema.Field("canvas", &AnimationTransition::canvas);
    schema.Field("timeAnimation", &AnimationTransition::timeAnimation);
    schema.Operation("OnOpenWindowAnim", &AnimationTransition::OnOpenWindowAnim);
    schema.Operation("ResetAnimation", &AnimationTransition::ResetAnimation);
}

void AnimationTransition::OnEnable() {
    if (!canvas) {
        canvas = Owner().Require<CanvasGroup>();
    }
    OnOpenWindowAnim();
}

void AnimationTransition::Fade(float start, float target, std::function<void()> endAnimationHandler) {
    // Two fades would overwrite each other's alpha. Stopping a closing fade also drops its end
    // handler, so a window shown again meanwhile is not removed.
    fade.Stop();
    fade = StartRoutine(AnimationCanvas(start, target, std::move(endAnimationHandler)));
}

Routine AnimationTransition::AnimationCanvas(float start, float target, std::function<void()> endAnimationHandler) {
    // With a duration of 0.5 and 0.1 elapsed, fading in gives an alpha of 0.2. A duration of 0
    // skips the loop and its division.
    for (float elapsed = 0; elapsed < timeAnimation; elapsed += Time::RealDelta()) {
        canvas->SetAlpha(Lerp(start, target, elapsed / timeAnimation));
        co_await NextFrame();
    }
    // The loop ends without reaching the exact target, so it is set here, before the handler can
    // hide the window.
    canvas->SetAlpha(target);
    if (endAnimationHandler) {
        endAnimationHandler();
    }
}

namespace {
const Registration<AnimationTransition> registration;
}

}  // namespace game
