#pragma once

// How the panels of a level and of its result write to their texts and animators, any of which may be missing.

#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace game {

void Write(Ref<Text> text, std::string value);
/// Fires the trigger "Active".
void Flash(Ref<Animator> animator);

/// "01:07" for 67.8 seconds; hours are dropped. "--:--" for a time that is not finite.
std::string ClockText(float seconds);
/// "3/5".
std::string ShareText(float part, float whole);

/// Counts from "+0" up to `amount` in real time.
void CountUp(Component& owner, Ref<Text> text, int amount, float seconds);

}  // namespace game
