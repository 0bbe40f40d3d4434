/*
 * Measures the athlete's moves by playing stick and button commands on a run and comparing the
 * position of the feet.
 */
#include "support/athlete_measures.h"

#include <algorithm>

#include "playtest/athlete.h"

namespace testing_support {

using engine::Vec3;

namespace {

Vec3 Feet() {
    return playtest::Athlete()->Owner().Position();
}

}  // namespace

float RunningJumpHeight(TestRun& run) {
    const float ground = Feet().y;
    float top = ground;
    // A jump on the spot is only a clip.
    run.Play("stick 0 1\nwait 0.5\npress jump");
    // The condition is false on purpose: the wait lasts its full second and serves to sample the
    // highest point.
    run.WaitUntil(1, [&] {
        top = std::max(top, Feet().y);
        return false;
    });
    run.Play("release jump\nstick 0 0");
    return top - ground;
}

float Dash(TestRun& run) {
    run.Play("stick 0 1\nwait 0.5");
    const Vec3 from = Feet();
    run.Play("wait 0.5");
    const float metres = glm::distance(Feet(), from);
    run.Play("stick 0 -1\nwait 1\nstick 0 0");
    return metres;
}

}  // namespace testing_support
