#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/run.h"

namespace engine {
namespace {

// After a longer hitch the game slows down instead of catching up with a burst of steps.
constexpr double kLongestFrame = 0.25;
// A step of 0 would never let a frame end.
constexpr float kShortestStep = 1e-4f;
// A step that falls on the end of a frame runs in that frame, whichever way the sums were rounded.
constexpr double kRounding = 1e-7;

Clock& TheClock() {
    return Service<Clock>();
}

}  // namespace

void Clock::BeginFrame(double realSeconds) {
    const double gameSeconds = std::min(realSeconds, kLongestFrame) * scale;
    ++frames;
    realNow += realSeconds;
    now += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
}

bool Clock::BeginStep() {
    inStep = delta > 0 && stepNow + step <= now + kRounding;
    if (inStep) {
        stepNow += step;
        ++steps;
    }
    return inStep;
}

float Time::Delta() {
    return InStep() ? TheClock().step : TheClock().delta;
}

double Time::Now() {
    return InStep() ? TheClock().stepNow : TheClock().now;
}

float Time::RealDelta() {
    return TheClock().realDelta;
}

double Time::RealNow() {
    return TheClock().realNow;
}

std::uint64_t Time::Frame() {
    return TheClock().frames;
}

float Time::Scale() {
    return TheClock().scale;
}

void Time::SetScale(float scale) {
    TheClock().scale = std::max(0.0f, scale);
}

float Time::Step() {
    return TheClock().step;
}

void Time::SetStep(float seconds) {
    TheClock().step = std::max(kShortestStep, seconds);
}

bool Time::InStep() {
    return TheClock().inStep;
}

std::uint64_t Time::StepCount() {
    return TheClock().steps;
}

float Time::StepBlend() {
    const Clock& clock = TheClock();
    return std::clamp(static_cast<float>((clock.now - clock.stepNow) / clock.step), 0.0f, 1.0f);
}

}  // namespace engine
