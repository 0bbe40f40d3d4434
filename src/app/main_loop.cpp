#include "app/main_loop.h"

#include <chrono>
#include <memory>
#include <thread>

#include "engine/content/scenes.h"
#include "engine/render/renderer.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kMinimisedPoll{0.1};
/// Where swapping does not wait for the screen, a frame is stretched to this share of a refresh. It is below 1 so that
/// the sleep never makes a swap that does wait miss its refresh.
constexpr double kShortestFrame = 0.97;

}  // namespace

int RunInWindow(engine::Engine& engine) {
    engine::Renderer& renderer = engine::Service<engine::Renderer>();
    engine::Display& window = renderer.Window();
    window.SetTitle("Ledgeline");

    // A scene that arrived in a frame has not started by its end, and would show its texts before they are translated:
    // the screen keeps the frame before until the next.
    // Shared, so that a listener left behind by an exception writes to nothing that is gone.
    const auto sceneArrived = std::make_shared<bool>(false);
    engine::Subscription arrivals = engine::Scenes::onLoaded.Add([sceneArrived] { *sceneArrived = true; });

    Clock::time_point lastFrame = Clock::now();
    for (window.HandleEvents(); !engine::Application::ExitStatus(); window.HandleEvents()) {
        if (window.Minimised()) {
            std::this_thread::sleep_for(kMinimisedPoll);
            continue;
        }
        const Clock::time_point now = Clock::now();
        engine.RunFrame(Seconds(now - std::exchange(lastFrame, now)).count());
        if (!std::exchange(*sceneArrived, false)) {
            renderer.Present();
        }
        std::this_thread::sleep_until(now + Seconds(kShortestFrame / window.RefreshRate()));
    }
    arrivals.Cancel();
    return *engine::Application::ExitStatus();
}

}  // namespace app
