/*
 * Builds a test course that can face any heading while tests keep using one set of coordinates.
 * The constructor turns the athlete's start and the course's root object alike, Box, Floor and
 * Place put objects below that root, and the position queries convert back into its frame. The
 * waiting methods advance the run until a condition holds or time runs out.
 */
#include "support/sandbox.h"

#include <fmt/format.h>

#include "engine/content/content.h"

namespace testing_support {
namespace {

using namespace engine;

playtest::Settings AtRate(int framesPerSecond) {
    playtest::Settings settings;
    settings.framesPerSecond = framesPerSecond;
    return settings;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Sweep& sweep) {
    return stream << "heading " << sweep.heading << " at " << sweep.framesPerSecond << " frames a second";
}

std::vector<Sweep> AllSweeps() {
    std::vector<Sweep> sweeps;
    for (const float heading : {0.0f, 37.0f, 90.0f, 180.0f, 250.0f}) {
        for (const int rate : {20, 60, 144}) {
            sweeps.push_back({heading, rate});
        }
    }
    return sweeps;
}

Sandbox::Sandbox(Sweep sweep, Vec3 feet, std::string_view character) : TestRun(AtRate(sweep.framesPerSecond)) {
    const Quat turn = AngleAxis(sweep.heading, kUp);
    // The starting point is turned with the course, so that the same feet coordinates mean the
    // same place at every heading.
    athlete = playtest::EnterSandbox(*this, turn * feet, sweep.heading, character);
    course = SceneObject::Create("Course");
    course->SetRotation(turn);
}

Ref<SceneObject> Sandbox::Box(int layer, Vec3 center, Vec3 size, float yaw) {
    // The doubled braces are fmt's escape for single ones in the JSON.
    return Place(fmt::format(R"({{"layer": {}, "position": [{}, {}, {}], "scale": [{}, {}, {}], "rotation": [0, {}, 0],
                                  "BoxCollider": {{}}, "Mesh": {{"shape": "Box"}}}})",
                             layer, center.x, center.y, center.z, size.x, size.y, size.z, yaw));
}

void Sandbox::Floor(float height) {
    // The box is 1 thick, so its centre lies half a unit below the surface: height 0 gives a
    // centre at -0.5.
    Box(14, {0, height - 0.5f, 0}, {200, 1, 200});
}

Ref<SceneObject> Sandbox::Place(std::string_view object) {
    // A fresh number for each object, "placed1", "placed2", keeps one from overwriting the file of
    // another.
    const std::string path = fmt::format("placed{}", ++placed);
    Write(path + ".json", object);
    return Instantiate(Content::Load<SceneObject>(path), {.parent = course});
}

void Sandbox::Tap(std::string_view button) {
    playtest::HoldButton(button, true);
    // The button must stay down while frames run; at 20 frames a second this is about two.
    Wait(0.1);
    playtest::HoldButton(button, false);
}

bool Sandbox::Until(std::string_view ability, double seconds) {
    return WaitUntil(seconds, [&] { return playtest::ActiveAbilityName() == ability; });
}

bool Sandbox::UntilState(std::string_view state, double seconds) {
    return WaitUntil(seconds, [&] { return athlete->m_Animator->CurrentState().IsName(state); });
}

bool Sandbox::UntilPast(float z, double seconds) {
    return WaitUntil(seconds, [&] { return Position().z >= z; });
}

std::string Sandbox::WorldPoint(Vec3 point) const {
    // The reverse of the conversion in Position, for script commands that expect world
    // coordinates.
    const Vec3 world = course->TransformPoint(point);
    return fmt::format("{} {} {}", world.x, world.y, world.z);
}

Vec3 Sandbox::Position() const {
    return course->InverseTransformPoint(athlete->Owner().Position());
}

Vec3 Sandbox::Facing() const {
    return course->InverseTransformDirection(athlete->Owner().Forward());
}

bool Sandbox::Entered(std::string_view ability) const {
    // Searches the whole list of entered abilities, whereas Until compares just the active one.
    return std::ranges::count(playtest::AbilitiesEntered(), ability) > 0;
}

}  // namespace testing_support
