/*
 * Listens to what the athlete plays, first by sending sound events to a bare speaker object placed
 * on test surfaces, then by steering the full athlete with on-screen controls. The surface's tag
 * and layer decide the clip, and the name of the clip that is heard is read back through the run.
 * Both tests need the audio manager template in the scene and end by checking that no errors were
 * logged.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing::MatchesRegex;

// The pool's place is the speaker itself, so pooled sources become its children and can be counted
// there. Steps are heard on layer 14 and ladder sounds on layer 20.
constexpr std::string_view kSpeaker = R"({"name": "Athlete", "Pool": {"place": "."}, "Sound3DPlayer": {
    "sound3D": "audio/athlete_table", "soundPool": ".", "soundPrefab": "audio/athlete_voice",
    "groundLayer": [14], "ladderLayer": [20]}})";

TEST(CharacterSounds, TheSurfaceChoosesTheSoundAndSourcesAreReused) {
    struct Case {
        const char* event;
        const char* tag;
        int layer;
        const char* heard;
    };
    // Grass has no sound of its own here and falls back to concrete, as an unknown ladder tag does
    // to grid. Metal on layer 0 is silent because that layer is not among the ground layers.
    const Case cases[] = {
        {"PlaySteps", "Metal", 14, "metal_."},
        {"PlaySteps", "Wood", 14, "wood_."},
        {"PlaySteps", "Sand", 14, "sand_."},
        {"PlaySteps", "Grass", 14, "concrete_."},
        {"PlaySteps", "Metal", 0, ""},
        {"PlayClimbLadder", "Ladder", 20, "rung_."},
        {"PlayClimbLadder", "Other", 20, "grid_."},
        {"Roll", "", 0, "roll"},
    };
    testing_support::TestRun run;
    for (const auto& [event, tag, layer, heard] : cases) {
        // One collider has its top at height 0, under the athlete, and the other stands 1.5 to 2.5
        // units ahead, so the same scene serves steps and ladders.
        run.Enter(fmt::format(R"({{"template": "audio/manager"}}, {}, {{"tag": "{}", "layer": {},
            "BoxCollider": {{"center": [0, -0.5, 0], "size": 1}}, "BoxCollider#2": {{"center": [0, 0, 2], "size": 1}}}})",
                              kSpeaker, tag, layer));
        const Ref<SceneObject> athlete = Scene::FindNamed("Athlete");
        for (int time = 0; time < 2; ++time) {
            athlete->Send(event);
            run.RunFrame();
            // The whole string must match, so a second sound playing at the same time would fail,
            // and the empty pattern accepts silence alone.
            EXPECT_THAT(run.Read("sounds"), MatchesRegex(heard)) << event << " " << tag;
            run.Wait(2);
        }
        // Two plays must share one source. The silent case may create none, hence at most 1.
        EXPECT_LE(athlete->ChildCount(), 1);
    }
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST(CharacterSounds, TheAthleteIsHeardAsTheOnScreenControlsSteerIt) {
    testing_support::TestRun run;
    run.Enter(R"({"template": "audio/manager"}, {"template": "athlete/stage"}, {"template": "athlete/player"},
                 {"layer": 14, "tag": "Wood", "BoxCollider": {"center": [0, -0.5, 0], "size": [200, 1, 200]}},
                 {"template": "ui/hub", "with": {"start": "resources/WindowAssets/Training"}})");
    run.Wait(5);
    const Ref<SceneObject> athlete = Scene::FindTagged("Player");
    run.Play("drag Stick 0 150 1.5");
    EXPECT_GT(athlete->Position().z, 4);
    EXPECT_THAT(run.Read("sounds"), testing::HasSubstr("wood_"));
    run.Play("wait 1\ntap Jump\nuntil 0.5 ability JumpAbility\nuntil 0.5 heard:jump true\nwait 2");
    run.Play("tap Roll\nuntil 1 heard:roll true\nwait 2\ndrag CameraPad 400 0");
    // A forward x above 0.3 means that the drag turned the camera more than about 17 degrees to
    // the right.
    EXPECT_GT(Camera::Main()->Owner().Forward().x, 0.3f);
    EXPECT_EQ(run.ErrorCount(), 0);
}

}  // namespace
