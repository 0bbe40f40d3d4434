#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>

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
#include "engine/ui/rect_transform.h"
#include "engine/video/video_player.h"
#include "support/test_run.h"

namespace {

using namespace engine;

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
        move.performed.Add(this, [this](const ActionContext& context) { push = context.value.y; });
        move.Enable();
    }

    void OnStep() override {
        const std::vector<Vec3> corners = NavMesh::CalculatePath(Owner().Position(), goal).corners;
        for (std::size_t index = 1; index < corners.size(); ++index) {
            DebugLines::Draw(corners[index - 1], corners[index], {1, 0, 1});
        }
        const bool walking = corners.size() > 1 && glm::distance(Owner().Position(), goal) > 0.3f;
        if (walking) {
            Owner().SetRotation(LookRotation(Horizontal(corners[1] - corners[0])));
        }
        Owner().Require<Animator>()->SetFloat("Forward", walking ? push * 0.6f : 0);
    }

    Vec3 goal;
    Ref<VideoPlayer> video;
    InputActionAsset actions{Json::Parse(R"({"maps": [{"name": "Sample", "actions": [
        {"name": "Move", "type": "PassThrough", "bindings": ["<Gamepad>/leftStick"]}]}]})")};
    float push = 0;
};

const Registration<SampleWalker> registration;

playtest::Settings WithSample() {
    playtest::Settings settings;
    settings.run.contentRoots.push_back(std::filesystem::path(app::kSourceFolder) / "tests/sample");
    return settings;
}

SceneObject& Named(const char* name) {
    return *Scene::FindNamed(name);
}

TEST(Sample, AllDevicesWorkTogether) {
    testing_support::TestRun run(WithSample());
    run.Play("debuglines on\nopen Sample\ndrag Stick 0 120 1\naudit");
    const std::string picture = testing::TempDir() + "ledgeline-sample.png";
    run.Play("screenshot " + picture);
    fmt::print("The scene is shown in {}\n", picture);

    Service<Devices>().Report(report::KeyChanged{Key::W, true});
    EXPECT_TRUE(run.WaitUntil(10, [] { return Named("Walker").Position().z > 7.5f; })) << "round the barrier";
    EXPECT_LT(Named("Crate").Position().y, 1.1f);
    EXPECT_GT(Named("Crate").Position().y, -0.1f);
    run.Play("expect heard:menu true\nuntil 4 video 4");
    EXPECT_EQ(run.ErrorCount(), 0) << run.TakeErrors();
}

/// An X server of the test's own, which is the process's display while it lives.
class VirtualScreen {
public:
    VirtualScreen() {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const std::string reportTo = std::to_string(ends[1]);
        server = fork();
        if (server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "1280x720x24", "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        std::string display = ":";
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            display += digit;
        }
        close(ends[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
    }

    ~VirtualScreen() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

private:
    pid_t server;
};

/// A person at the window: sends each step's events through the X server, and waits for what they should bring about.
class Visitor final : public Component {
public:
    struct Step {
        std::function<std::string()> events;
        std::function<bool()> outcome;
    };

    std::deque<Step> steps;

private:
    void OnFrame() override {
        constexpr double kPatience = 60;
        if (steps.empty()) {
            raise(SIGTERM);  // Arrives as the request to close the window.
        } else if (sent.empty()) {
            sent = "xdotool " + steps.front().events();
            deadline = Time::RealNow() + kPatience;
            EXPECT_EQ(std::system(sent.c_str()), 0) << sent;
        } else if (steps.front().outcome()) {
            steps.pop_front();
            sent.clear();
        } else if (Time::RealNow() > deadline) {
            ADD_FAILURE() << "Nothing came of: " << sent;
            Application::Quit(EXIT_FAILURE);
        }
    }

    std::string sent;
    double deadline = 0;
};

std::function<std::string()> Sending(const char* events) {
    return [events] { return events; };
}

/// For a window in the corner of the screen.
std::function<std::string()> Clicking(const char* name) {
    return [name] {
        const glm::ivec2 centre = Named(name).TransformPoint({RectTransform::Of(Named(name)).LocalRect().Centre(), 0});
        return fmt::format("mousemove {} {} click 1", centre.x, Screen::Size().y - centre.y);
    };
}

TEST(Sample, TheRealWindowAnswersToKeysAndMouse) {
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
    EXPECT_EQ(app::RunInWindow(engine), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
