#pragma once

#include <ostream>

#include "playtest/athlete.h"
#include "support/test_run.h"

namespace testing_support {

/// One row of the table over which every move is swept.
struct Sweep {
    float heading = 0;
    int framesPerSecond = 60;
};

std::ostream& operator<<(std::ostream& stream, const Sweep& sweep);

/// Five headings, each at 20, 60 and 144 frames a second.
std::vector<Sweep> AllSweeps();

/// The athlete on a course that is turned to the sweep's heading. All positions are in the course's own frame, in which
/// the athlete starts out facing z.
class Sandbox : public TestRun {
public:
    explicit Sandbox(Sweep sweep = {}, engine::Vec3 feet = {}, std::string_view character = "athlete/player");

    engine::Ref<engine::SceneObject> Box(int layer, engine::Vec3 center, engine::Vec3 size, float yaw = 0);
    /// Wide ground with its top at that height.
    void Floor(float height = 0);
    /// Places one object, written in JSON.
    engine::Ref<engine::SceneObject> Place(std::string_view object);

    /// Presses a button for a tenth of a second.
    void Tap(std::string_view button);
    /// Each tells whether it came true in time.
    bool Until(std::string_view ability, double seconds = 3);
    bool UntilState(std::string_view state, double seconds = 3);
    bool UntilPast(float z, double seconds = 5);

    /// A point of the course as a script gives it: "X Y Z" in the world.
    std::string WorldPoint(engine::Vec3 point) const;
    engine::Vec3 Position() const;
    engine::Vec3 Facing() const;
    bool Entered(std::string_view ability) const;

    engine::Ref<game::ThirdPersonSystem> athlete;

private:
    engine::Ref<engine::SceneObject> course;
    int placed = 0;
};

}  // namespace testing_support
