#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing::MatchesRegex;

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
    const Case cases[] = {
        {"PlaySteps", "Metal", 14, "metal_."},       {"PlaySteps", "Wood", 14, "wood_."},
        {"PlaySteps", "Sand", 14, "sand_."},         {"PlaySteps", "Grass", 14, "concrete_."},
        {"PlaySteps", "Metal", 0, ""},               {"PlayClimbLadder", "Ladder", 20, "rung_."},
        {"PlayClimbLadder", "Other", 20, "grid_."}, {"Roll", "", 0, "roll"},
    };
    testing_support::TestRun run;
    for (const auto& [event, tag, layer, heard] : cases) {
        run.Enter(fmt::format(R"({{"template": "audio/manager"}}, {}, {{"tag": "{}", "layer": {},
            "BoxCollider": {{"center": [0, -0.5, 0], "size": 1}}, "BoxCollider#2": {{"center": [0, 0, 2], "size": 1}}}})",
                              kSpeaker, tag, layer));
        const Ref<SceneObject> athlete = Scene::FindNamed("Athlete");
        for (int time = 0; time < 2; ++time) {
            athlete->Send(event);
            run.RunFrame();
            EXPECT_THAT(run.Read("sounds"), MatchesRegex(heard)) << event << " " << tag;
            run.Wait(2);
        }
        EXPECT_LE(athlete->ChildCount(), 1);
    }
    EXPECT_EQ(run.ErrorCount(), 0);
}

}  // namespace
