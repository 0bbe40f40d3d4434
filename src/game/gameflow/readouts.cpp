/*
 * Formats values for a level's panels and puts them on screen. Write and Flash skip a null target,
 * and CountUp draws through Write, so it too accepts a missing text.
 */
#include "game/gameflow/readouts.h"

#include <fmt/format.h>

#include "engine/platform/date_time.h"
#include "engine/platform/format.h"

namespace game {

void Write(Ref<Text> text, std::string value) {
    if (text) {
        text->SetText(std::move(value));
    }
}

void Flash(Ref<Animator> animator) {
    if (animator) {
        animator->SetTrigger("Active");
    }
}

std::string ClockText(float seconds) {
    // Checked first, because an infinite or undefined time cannot be turned into a TimeSpan.
    if (!std::isfinite(seconds)) {
        return "--:--";
    }
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return fmt::format("{:02}:{:02}", span.Minutes(), span.Seconds());
}

std::string ShareText(float part, float whole) {
    return fmt::format("{}/{}", part, whole);
}

void CountUp(Component& owner, Ref<Text> text, int amount, float seconds) {
    // Captures the text by value, because the tween still calls this after CountUp has returned.
    const auto show = [text](float value) { Write(text, fmt::format("+{}", RoundHalfToEven(value))); };
    // Replaces the old text at once, without waiting for the tween's first step.
    show(0);
    owner.StartTween({.to = static_cast<float>(amount), .seconds = seconds, .realTime = true}, show);
}

}  // namespace game
