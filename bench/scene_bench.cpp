/*
 * Times the scene's own overhead: a frame over many components that do next to nothing, and the
 * loading of a large scene from text. Both use Ticker, which the registration makes available to
 * scene files under its name.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "support/test_run.h"

namespace {

using namespace engine;

// Its work in a frame is one increment, so nearly all the measured time is the engine's cost of
// calling it.
class Ticker final : public Component {
public:
    static void Describe(Schema<Ticker>& schema) {
        schema.Field("count", &Ticker::count);
        schema.Field("partner", &Ticker::partner);
    }

private:
    void OnFrame() override { ++count; }

    int count = 0;
    // Gives the loading benchmark a reference to resolve in each object.
    Ref<Ticker> partner;
};

const Registration<Ticker> registration;

void FrameOf10000Components(benchmark::State& state) {
    testing_support::TestRun run;
    for (int index = 0; index < 10'000; ++index) {
        SceneObject::Create("Ticker")->Add<Ticker>();
    }
    // An untimed first frame keeps the work of starting the new components out of the loop.
    run.RunFrame();
    for (auto _ : state) {
        run.RunFrame();
    }
}
BENCHMARK(FrameOf10000Components)->Unit(benchmark::kMicrosecond);

/// From the file's text to woken objects, each with a component, a placement and a reference.
void LoadOf5000Objects(benchmark::State& state) {
    testing_support::TestRun run;
    std::vector<std::string> objects;
    for (int index = 0; index < 5'000; ++index) {
        // The partner is the object with half the index: N5 points to N2, and N0 to itself. The
        // target is thus always in the file.
        objects.push_back(fmt::format(
            R"({{"name": "N{0}", "position": [{0}, 1, 2], "rotation": [0, {0}, 0], "Ticker": {{"count": 1, "partner": "#N{1}"}}}})",
            index, index / 2));
    }
    run.Write("scenes/Large.json", fmt::format(R"({{"children": [{}]}})", fmt::join(objects, ",\n")));
    for (auto _ : state) {
        run.Play("open Large");
        // The relaunch clears the way for the next load and is left out of the time.
        state.PauseTiming();
        run.Relaunch();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadOf5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
