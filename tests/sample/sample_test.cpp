/*
 * Exercises the "Sample" scene twice: once through script commands and a reported key, and once in
 * a window on a private X server that a Visitor drives with xdotool. Both tests take their
 * settings from WithSample, which adds the folder holding the scene to the content roots. In both,
 * progress is judged by the position of "Walker", while SampleWalker turns stick input and a
 * navigation path into a heading and an animation speed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/build_info.h"
#include "app/main_loop.h"
#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/input/actions.h"
#include "engine/input/devices.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/debug_lines.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/video/video_player.h"
#include "support/real_window.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using namespace testing_support;

/// Follows the navigation path to its goal while the stick is pushed forward.
class SampleWalker final : public Component {
public:
    static void Describe(Schema<SampleWalker>& schema) {
        schema.Field("goal", &SampleWalker::goal);
        schema.Field("video", &SampleWalker::video);
    }

private:
    void OnStart() override {
        video->Play();
        InputAction& move = actions.Map("Sample").Action("Move");
        // Keeps the latest forward value of the stick, which OnStep reads later; it stays in force
        // until the action reports another.
        move.performed.Add(this, [this](const ActionContext& context) { push = context.value.y; });
        move.Enable();
    }

    void OnStep() override {
        const std::vector<Vec3> corners = NavMesh::CalculatePath(Owner().Position(), goal).corners;
        // Starts at 1 because each line joins a corner to the one before: three corners give two
        // lines, and an empty path or a single corner gives none.
        for (std::size_t index = 1; index < corners.size(); ++index) {
            DebugLines::Draw(corners[index - 1], corners[index], {1, 0, 1});
        }
        // The corner count must be tested here, since the turn below reads corners[1]. Within 0.3
        // of the goal the walker stops turning and its speed falls to 0, however far the stick is
        // pushed.
        const bool walking = corners.size() > 1 && glm::distance(Owner().Position(), goal) > 0.3f;
        if (walking) {
            Owner().SetRotation(LookRotation(Horizontal(corners[1] - corners[0])));
        }
        // The owner's position is not set here; the step hands over only a rotation and this
        // parameter. A full push of 1 gives 0.6.
        Owner().Require<Animator>()->SetFloat("Forward", walking ? push * 0.6f : 0);
    }

    Vec3 goal;
    Ref<VideoPlayer> video;
    InputActionAsset actions{Json::Parse(R"({"maps": [{"name": "Sample", "actions": [
        {"name": "Move", "type": "PassThrough", "bindings": ["<Gamepad>/leftStick"]}]}]})")};
    float push = 0;
};

// Constructed during program start, so the component is registered before a test opens the scene.
const Registration<SampleWalker> registration;

playtest::Settings WithSample() {
    playtest::Settings settings;
    settings.run.contentRoots.push_back(std::filesystem::path(app::kSourceFolder) / "tests/sample");
    return settings;
}

// The object must exist in the current scene, as the result of the search is dereferenced at once.
SceneObject& Named(const char* name) {
    return *Scene::FindNamed(name);
}

TEST(Sample, AllDevicesWorkTogether) {
    TestRun run(WithSample());
    run.Play("debuglines on\nopen Sample\ndrag Stick 0 120 1\naudit");
    const std::string picture = testing::TempDir() + "ledgeline-sample.png";
    run.Play("screenshot " + picture);
    fmt::print("The scene is shown in {}\n", picture);

    // The key is not released again, so it stays held during the waits that follow.
    Service<Devices>().Report(report::KeyChanged{Key::W, true});
    EXPECT_TRUE(run.WaitUntil(10, [] { return Named("Walker").Position().z > 7.5f; })) << "round the barrier";
    EXPECT_LT(Named("Crate").Position().y, 1.1f);
    EXPECT_GT(Named("Crate").Position().y, -0.1f);
    run.Play("expect heard:menu true\nuntil 4 video 4");
    // TakeErrors empties the recorded errors, but the streamed text is evaluated only if the check
    // fails.
    EXPECT_EQ(run.ErrorCount(), 0) << run.TakeErrors();
}

TEST(Sample, TheRealWindowAnswersToKeysAndMouse) {
    // Declared before the engine, so that DISPLAY is set before a window opens and the X server
    // outlives the engine.
    const VirtualScreen screen;
    const playtest::TemporaryFolder profile;
    RunOptions options = WithSample().run;
    options.profile = profile.Path();
    options.simulated = false;
    options.screenWidth = 640;
    options.screenHeight = 360;
    Engine engine(options);
    Scenes::Load("Sample");
    engine.RunFrame(0);

    // Keys sent after a search would be addressed to the window; sent alone, they come as a keyboard's do.
    SceneObject::Create("Visitor")->Add<Visitor>()->steps = {
        {Sending("search --name Ledgeline windowfocus --sync && xdotool keydown w"),
         [] { return Named("Walker").Position().z > 0.5f; }},
        {Sending("keyup w"), [] { return !Service<Devices>().IsHeld(Key::W); }},
        {Sending("search --name Ledgeline windowmove %1 0 0 windowsize %1 900 600"),
         [] { return Screen::Size() == glm::ivec2(900, 600); }},
        {[] { return Clicking("Field")() + " type Ada"; },
         [] { return Named("Field").Require<InputField>()->Value() == "Ada"; }},
        {Clicking("Stop"), [] { return !Named("Fountain").Require<ParticleSystem>()->IsPlaying(); }},
    };
    // The Visitor ends this loop: it raises SIGTERM after its last step, or quits with
    // EXIT_FAILURE when a step times out.
    EXPECT_EQ(app::RunInWindow(engine), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
