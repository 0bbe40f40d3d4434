/*
 * Drives rigid bodies through the situations a character meets: fast impacts, seams, slopes,
 * corners, moving ledges, triggers and a ragdoll. The fixture enters a scene with a capsule
 * runner, a test adds boxes around it, and Step or Drive then advances the simulation between
 * checks. A step lasts a fiftieth of a second, which the expected distances and speeds below rely
 * on.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/scenery.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::AddBox;
using testing_support::TestRun;

// Notes beginnings and ends in the order they arrive, with the other object's name, so that one
// comparison checks both order and number. Stays recur while a contact lasts and are only counted.
class ContactDiary final : public Component, public ContactListener {
public:
    std::vector<std::string> entries;
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override { entries.push_back("enter " + other.Owner().Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { entries.push_back("exit " + other.Owner().Name()); }
    void OnCollisionEnter(const Collision& collision) override { entries.push_back("hit " + collision.object->Name()); }
};

class Bodies : public testing::Test {
protected:
    /// Enters a scene with a capsule whose origin is at its feet, and whatever `more` adds to it.
    void EnterWithRunner(Vec3 feet, float friction = 0, bool upright = true, std::string_view more = "") {
        // `more` is pasted in behind the collider, inside the runner's own braces, so it has to
        // begin with a comma. A height of 1.8 around a centre at 0.9 puts the lowest point at the
        // origin.
        run.Enter(
            fmt::format(R"({{"name": "Runner", "position": {}, "RigidBody": {{"freezeRotation": {}}}, "CapsuleCollider":
            {{"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0], "material": {{"friction": {}, "combine": "Minimum"}}}}{}}})",
                        testing_support::Text(feet), upright, friction, more));
        // Some tests enter a new scene in a loop, so both references are looked up again each
        // time.
        runner = Scene::FindNamed("Runner");
        body = runner->Get<RigidBody>();
        Physics::SetGravity({0, -19.6f, 0});
    }

    // Counts physics steps and not frames, since a frame need not contain exactly one step.
    void Step(int count = 1) {
        for (const auto last = Time::StepCount() + count; Time::StepCount() < last;) {
            run.RunFrame();
        }
    }

    /// Sets the speed over the ground for one step, as the controller does.
    void Drive(Vec3 velocity) {
        // The vertical speed is passed through unchanged. Setting it to zero here would undo
        // gravity in every step.
        body->SetVelocity({velocity.x, body->Velocity().y, velocity.z});
        Step();
    }

    // Worked out in the runner's own space, so it remains the capsule's centre when the body tips
    // over.
    Vec3 Middle() const { return runner->TransformPoint({0, 0.9f, 0}); }

    TestRun run;
    Ref<SceneObject> runner;
    Ref<RigidBody> body;
};

TEST_F(Bodies, AtFiftyMetresASecondACapsulePassesNoThinWallOrFloor) {
    for (int trial = 0; trial < 200; ++trial) {
        // Four trials in a row cover upright and tumbling bodies against a floor and then a wall.
        const bool upright = trial % 2 == 0;
        const bool floor = trial % 4 < 2;
        // Shifts the start by up to a metre, the length of one step at this speed, so that steps
        // end at different depths around the obstacle.
        const float phase = static_cast<float>(trial) / 200;
        const Vec3 inward = floor ? kDown : Euler(0, phase * 360, 0) * kForward;
        EnterWithRunner(-inward * (3 + phase), 0, upright);
        // The box is 0.2 thick and centred on the origin, so its near face lies 0.1 before it. One
        // step covers five times that thickness.
        AddBox(Vec3(0), {200, 200, 0.2f})->SetRotation(LookRotation(inward, floor ? kForward : kUp));
        const Vec3 heading = Euler(phase * 30, 0, phase * 20) * inward;
        for (int step = 0; step < 20; ++step) {
            body->SetVelocity(heading * 50.0f);
            Step();
            // An upright capsule of radius 0.3 has to keep its centre 0.4 before the middle of the
            // wall, less a millimetre of tolerance. One that may tumble must merely keep its
            // centre out of the box.
            ASSERT_LT(glm::dot(Middle(), inward), upright ? -0.399f : -0.1f) << "trial " << trial << ", step " << step;
        }
    }
}

TEST_F(Bodies, ACharacterRunsOverSeamsAndAlongWallsAtFullSpeedWithoutLeavingTheGround) {
    for (const float speed : {2.0f, 7.0f, 50.0f}) {
        for (const float yaw : {0.0f, 33.0f, 200.0f}) {
            const Quat turn = Euler(0, yaw, 0);
            // So far from the origin floats are coarser, and rounding at the seams has its chance
            // to show.
            const Vec3 start{100, 37.3f, -60};
            EnterWithRunner(start);
            for (int tile = 0; tile < 60; ++tile) {
                // Neighbouring tiles differ in depth, from 0.2 to 7, but each is lowered by half
                // its own depth, which keeps the tops level.
                const float depth = 0.2f + static_cast<float>(tile % 5) * 1.7f;
                AddBox(start + turn * Vec3(0, -depth / 2, tile), {4, depth, 1}, {0, yaw, 0});
                // The wall's face is 0.3 from the runner's line, exactly the capsule's radius, so
                // the two touch from the start.
                AddBox(start + turn * Vec3(0.8f, 1, tile), {1, 2, 1}, {0, yaw, 0});
            }
            for (int step = 0; step < 50; ++step) {
                // The 1 m/s to the right presses the runner against the wall all the way, which
                // must not cost forward speed.
                Drive(turn * Vec3(1, 0, speed));
                ASSERT_NEAR(runner->Position().y, start.y, 1e-3) << speed << " m/s at " << yaw;
                ASSERT_LE(body->Velocity().y, 1e-3);
            }
            // Fifty steps make one second, so the distance covered equals the speed.
            EXPECT_NEAR(glm::dot(runner->Position() - start, turn * kForward), speed, 0.01) << yaw;
        }
    }
}

TEST_F(Bodies, FrictionHoldsACharacterOnASlope) {
    // A body holds where its friction exceeds the slope's tangent. For 28 degrees that is about
    // 0.53, between 0.4 and 0.6.
    for (const auto& [friction, slides] : {std::pair{0.0f, true}, {0.4f, true}, {0.6f, false}}) {
        EnterWithRunner({0, 0.7f, 0}, friction);
        AddBox(Vec3(0), {10, 1, 100}, {28, 0, 0});
        // The runner starts a little above the slope. These steps let it land, so that the fall is
        // not measured as sliding.
        Step(25);
        const Vec3 landed = runner->Position();
        Step(50);
        const float slide = glm::distance(runner->Position(), landed);
        EXPECT_TRUE(slides ? slide > 1 : slide < 1e-4) << "friction " << friction << " slid " << slide;
    }
}

TEST_F(Bodies, ACharacterStaysOnTheFloorInCornersAndUnderCeilingsAndLeavesWhatItIsPutIn) {
    // The feet begin 0.4 below the floor's surface. One step must lift them out without leaving
    // any upward speed behind.
    EnterWithRunner({0, -0.4f, 0});
    AddBox({0, -1, 0}, {40, 2, 40});
    Step();
    EXPECT_NEAR(runner->Position().y, 0, 1e-3);
    EXPECT_LE(body->Velocity().y, 0);

    // The walls close in at 15 degrees each. The capsule sticks where its axis is 0.4 from both
    // middle planes, its radius plus half a wall: 4 + (cos 15 - 0.4) / sin 15, or about 6.19.
    AddBox({1, 1, 4}, {0.2f, 2, 12}, {0, -15, 0});
    AddBox({-1, 1, 4}, {0.2f, 2, 12}, {0, 15, 0});
    for (int step = 0; step < 100; ++step) {
        Drive({0, 0, 10});
    }
    EXPECT_LT(glm::distance(runner->Position(), Vec3(0, 0, 6.186f)), 0.01);

    runner->SetPosition({10, 0, 0});
    // The underside is at 1.7, a tenth too low for the capsule. It may be pressed down by that
    // tenth but has to walk on and out.
    AddBox({10, 2.2f, 0}, {4, 1, 4});
    for (int step = 0; step < 50; ++step) {
        Drive({0, 0, 5});
        ASSERT_NEAR(runner->Position().y, 0, 0.11);
    }
    EXPECT_GT(runner->Position().z, 4.5f);
}

TEST_F(Bodies, ACharacterRidesAMovingLedge) {
    // Distances per step: 0.06 is 3 m/s to the side, and 0.1 is 5 m/s downwards.
    for (const Vec3& pace : {Vec3(0.06f, 0, 0), Vec3(0, 0.06f, 0.02f), Vec3(0, -0.1f, 0)}) {
        EnterWithRunner(Vec3(0));
        const Ref<SceneObject> ledge = AddBox({0, -0.1f, 0}, {1, 0.2f, 1});
        Step(2);
        for (int step = 0; step < 100; ++step) {
            ledge->SetPosition(ledge->Position() + pace);
            // The runner asks for no speed of its own, so what moves it over the ground is the
            // ledge.
            Drive(Vec3(0));
        }
        EXPECT_LT(glm::distance(runner->Position(), pace * 100.0f), 0.01);
    }
}

TEST_F(Bodies, ForcesFlagsAndBadValues) {
    EnterWithRunner(Vec3(0));
    body->SetUseGravity(false);
    // The impulse and the force are kept until the next step and added to the velocity set after
    // them. At a mass of 1 the impulse gives 1 m/s, and the force gives 10 * 0.02 = 0.2, once,
    // although two steps run.
    body->AddImpulse({1, 0, 0});
    body->AddForce({0, 0, 10});
    body->SetVelocity({0, 2, 0});
    Step(2);
    EXPECT_LT(glm::distance(body->Velocity(), Vec3(1, 2, 0.2f)), 1e-5);

    // The bad value is reported as an error and the old velocity stays.
    body->SetVelocity({0, std::nanf(""), 0});
    EXPECT_THAT(run.TakeErrors(), HasSubstr("velocity that is not finite is refused for Runner"));
    EXPECT_EQ(body->Velocity().y, 2);

    body->SetUseGravity(true);
    // A kinematic body takes no velocity and does not fall, even with gravity switched on again.
    body->SetKinematic(true);
    body->SetVelocity(kUp);
    const Vec3 held = runner->Position();
    Step(5);
    EXPECT_EQ(runner->Position(), held);
    EXPECT_EQ(body->Velocity(), Vec3(0));

    EXPECT_THAT([&] { run.Enter(R"({"name": "Bad", "RigidBody": {"collidesWith": {"except": [32]}}})"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("0 to 31")));
}

TEST_F(Bodies, ContactsReachBothSidesAndEndSilentlyWhenSwitchedOff) {
    // The sensor has no body of its own, so its contacts also reach listeners on the runner.
    EnterWithRunner(Vec3(0), 0, true, R"(, "children": [{"name": "Sensor", "position": [0, 1, 0],
        "SphereCollider": {"radius": 0.1, "isTrigger": true}}])");
    body->SetUseGravity(false);
    run.Write("zone.json", R"({"name": "Zone", "position": [0, 1, 2], "BoxCollider": {"isTrigger": true}})");
    const auto zone = Instantiate(Content::Load<SceneObject>("zone"))->Add<ContactDiary>();
    const auto diary = runner->Add<ContactDiary>();
    AddBox({0, 1, 5}, {4, 4, 1});
    body->SetVelocity({0, 0, 5});
    Step(60);
    // The capsule of radius 0.3 enters before the sensor of radius 0.1 inside it and leaves after
    // it. The runner's diary names the zone twice, once for each of its two colliders.
    EXPECT_THAT(zone->entries, ElementsAre("enter Runner", "enter Sensor", "exit Sensor", "exit Runner"));
    EXPECT_THAT(diary->entries, ElementsAre("enter Zone", "enter Zone", "exit Zone", "exit Zone", "hit Box"));

    zone->entries.clear();
    zone->stays = 0;
    body->SetKinematic(true);
    runner->SetPosition({0, 0, 2});
    Step(3);
    // Switching off sends no exits. The six stays come from two colliders in three steps, the step
    // of entering included, and none are added afterwards.
    runner->SetActive(false);
    Step(3);
    EXPECT_THAT(zone->entries, ElementsAre("enter Runner", "enter Sensor"));
    EXPECT_EQ(zone->stays, 6);
}

TEST_F(Bodies, ARagdollFallsInOnePieceWithinItsLimitsAndComesToRest) {
    run.Write("limb.json", R"({"RigidBody": {"isKinematic": true, "mass": 6}, "Joint": {},
        "CapsuleCollider": {"radius": 0.07, "height": 0.45, "center": [0, -0.22, 0]}})");
    // A leg is a limb with a second limb hung from its lower end. The knee may bend from 0 to 120
    // degrees about one axis.
    run.Write("leg.json",
              R"({"template": "limb", "children": [{"template": "limb", "name": "Shin", "position": [0, -0.45, 0],
        "Joint": {"minAngles": [0, 0, 0], "maxAngles": [120, 0, 0]}}]})");
    EnterWithRunner(Vec3(0), 0, true, R"(, "children": [{"name": "Hips", "position": [0, 0.95, 0],
        "RigidBody": {"isKinematic": true, "mass": 20}, "BoxCollider": {"size": [0.3, 0.2, 0.2]}, "children": [
            {"template": "limb", "name": "Chest", "rotation": [180, 0, 0]},
            {"template": "leg", "position": [-0.1, 0, 0]}, {"template": "leg", "position": [0.1, 0, 0]}]}])");
    AddBox({0, -0.1f, 0}, {60, 0.2f, 60});
    // A kerb half a metre high that the legs run into.
    AddBox({0, 0.25f, 2}, {4, 0.5f, 0.2f});
    Step(5);
    const Ref<SceneObject> hips = Scene::FindNamed("Hips");
    // While kinematic, the limbs have to stay in their pose despite gravity and joints.
    EXPECT_NEAR(hips->Position().y, 0.95f, 1e-3);
    for (const Ref<RigidBody>& limb : hips->GetAllInChildren<RigidBody>()) {
        limb->SetKinematic(false);
        limb->SetVelocity({0, 0, 8});
    }
    float mostBend = 0;
    for (int step = 0; step < 250; ++step) {
        Step();
        for (const Ref<SceneObject>& shin : Scene::FindAllNamed("Shin")) {
            // The shin's long axis as seen from the thigh. Its tilt towards z is the bend: 0 for a
            // straight leg, and positive in the direction the knee allows.
            const Vec3 axis = shin->LocalRotation() * kUp;
            const float bend = glm::degrees(std::atan2(axis.z, axis.y));
            mostBend = std::max(mostBend, bend);
            // The limit gives a little on impact, so 20 degrees the wrong way are tolerated, as
            // are 5 centimetres of stretch at the joint.
            ASSERT_GT(bend, -20) << step;
            ASSERT_LT(glm::distance(shin->LocalPosition(), Vec3(0, -0.45f, 0)), 0.05) << step;
            ASSERT_GT(shin->Position().y, 0) << step;
        }
    }
    // Shows that the knee really moved. With stiff legs the limit checks above would pass without
    // testing anything.
    EXPECT_GT(mostBend, 30);
    EXPECT_THAT(hips->Position().y, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.3f)));
    EXPECT_LT(glm::length(hips->Get<RigidBody>()->Velocity()), 0.05);
    // The hips are a child of the runner, but their fall must not drag it along.
    EXPECT_LT(glm::length(runner->Position()), 1e-3);

    // Bodies and the joints between them go together here, whatever their order, and no error may
    // be logged.
    runner->Destroy();
    Step(2);
    EXPECT_EQ(run.TakeErrors(), "");
}

}  // namespace
}  // namespace engine
