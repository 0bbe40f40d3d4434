/*
 * Times three stages of the interface on one screen: layout, filling the triangle list, and a
 * whole draw. MeasureInterface opens the screen, repeats the given action and then records how
 * many elements were visible, so that times can be read against the size of the screen.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface_tree.h"
#include "support/test_run.h"

namespace {

using namespace engine;

/// The kit's gallery under the settings window: about 150 elements.
template <class Action>
void MeasureInterface(benchmark::State& state, Action action) {
    testing_support::TestRun run;
    run.Play("open InterfaceKit\nwait 0.5\ntap OpenSettings\nwait 0.5");
    for (auto _ : state) {
        action(Service<InterfaceTree>());
    }
    state.counters["elements"] = static_cast<double>(Service<InterfaceTree>().VisibleElements().size());
}

void InterfaceLayout(benchmark::State& state) {
    MeasureInterface(state, [](InterfaceTree& tree) { tree.LayOut(); });
}
BENCHMARK(InterfaceLayout)->Unit(benchmark::kMicrosecond);

void InterfaceTriangles(benchmark::State& state) {
    DrawList list;
    MeasureInterface(state, [&](InterfaceTree&) {
        // Without this the triangles of all passes would pile up, and `vertices` would no longer
        // be the count for a single fill.
        list.Clear();
        // Calls the fill listeners directly, so the triangles are produced but not drawn.
        DrawList::onFill(&list);
    });
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(InterfaceTriangles)->Unit(benchmark::kMicrosecond);

void InterfaceDrawing(benchmark::State& state) {
    MeasureInterface(state, [](InterfaceTree&) { Service<Renderer>().DrawOffscreen(); });
}
// A fixed number of iterations in real time, so that waits outside this thread's CPU time count
// too.
BENCHMARK(InterfaceDrawing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);

}  // namespace
