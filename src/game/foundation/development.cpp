/*
 * Small helpers for test scenes: a frame rate label, a downward ray probe and a spawner that gives
 * the camera its target. The counter's routine writes the label, and the GUI listener added on
 * enabling draws whatever it last held.
 */
#include "game/foundation/development.h"

#include <fmt/format.h>

#include "engine/physics/physics.h"
#include "engine/platform/format.h"
#include "engine/render/debug_lines.h"
#include "engine/render/screen.h"
#include "game/controller/cameras/camera_controller.h"

namespace game {

void SimpleFpsCounter::Describe(Schema<SimpleFpsCounter>& schema) {
    schema.Field("InfoRect", &SimpleFpsCounter::InfoRect);
    schema.Field("RefreshRate", &SimpleFpsCounter::RefreshRate);
    schema.Field("FontSize", &SimpleFpsCounter::FontSize);
    schema.Field("FontColor", &SimpleFpsCounter::FontColor);
}

void SimpleFpsCounter::OnWake() {
    const auto side = static_cast<float>(std::min(Screen::Size().x, Screen::Size().y));
    // Worked out once on waking, so a later change of resolution is not followed. On a 1920 by
    // 1080 screen the side is 1080, and a width of 0.25 becomes 270.
    infoRect = {InfoRect.x * side, InfoRect.y * side, InfoRect.width * side, InfoRect.height * side};
}

void SimpleFpsCounter::OnEnable() {
    Listen(ImmediateGui::onGui,
           [this](ImmediateGui* gui) { gui->Label(infoRect, label, {.fontSize = FontSize, .color = FontColor}); });
}

Routine SimpleFpsCounter::Measure() {
    while (true) {
        // Any scale other than 1 counts as a pause, slow motion included.
        if (Time::Scale() == 1) {
            co_await Seconds(RefreshRate);
            // Taken from a single frame, not an average: 0.02 seconds gives 50. The first reading
            // replaces both starting extremes.
            const int count = RoundHalfToEven(1 / Time::RealDelta());
            min = std::min(min, count);
            max = std::max(max, count);
            label = fmt::format("FPS: {} ({}-{})", count, min, max);
        } else {
            label = "Pause";
        }
        // Also keeps the paused branch from looping without a break. While running, this is the
        // second wait of each round.
        co_await Seconds(RefreshRate);
    }
}

void RaycastTest::Describe(Schema<RaycastTest>& schema) {
    schema.Field("shift", &RaycastTest::shift);
    schema.Field("layer", &RaycastTest::layer);
}

void RaycastTest::OnStep() {
    const Vec3 origin = Owner().Position() + shift;
    // The ray follows the object's own down axis, so tilting the object tilts the ray.
    if (const Physics::Hit hit = Physics::Raycast(origin, -Owner().Up(), 1, layer)) {
        Log::Info("Check " + hit->object->Name());
        DebugLines::Draw(origin, hit->point, {1, 0, 0});
    }
}

void TestInstiator::Describe(Schema<TestInstiator>& schema) {
    schema.Field("prefab", &TestInstiator::prefab);
    schema.Field("place", &TestInstiator::place);
    schema.Field("cameraController", &TestInstiator::cameraController);
}

void TestInstiator::OnStart() {
    cameraController->SetTarget(Instantiate(prefab, {.position = place->Position(), .rotation = place->Rotation()}));
}

void Test::Describe(Schema<Test>& schema) {
    schema.Field("x", &Test::x);
    schema.Field("y", &Test::y);
    schema.Field("s", &Test::s);
}

namespace {

const Registration<TestInstiator, SimpleFpsCounter, RaycastTest, TestCompression, FX_MoveAround> registration;

}  // namespace
}  // namespace game
