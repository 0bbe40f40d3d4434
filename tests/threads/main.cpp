// Built with the thread sanitizer, which fails the program on a data race: a plug-in sends messages from a thread of
// its own while the main thread uses the same facade.

#include <fmt/format.h>

#include <thread>

#include "engine/scene/engine.h"
#include "game/advertising/ads_facade.h"

namespace {

using namespace game;
using Ads = VynManager::Manager;

// The number of times the sender repeats its pair of messages, and the number of events the main
// thread waits to hear.
constexpr int kRounds = 500;
constexpr double kFrameSeconds = 0.02;

bool Check(bool holds, std::string_view claim) {
    if (!holds) {
        fmt::print(stderr, "It is not true that {}\n", claim);
    }
    return holds;
}

}  // namespace

int main() {
    Engine engine({});
    Log::SetPrintedLevel(LogLevel::Warning);

    // The plug-in is played by lambdas. Adding the component has to hand over its proxy through
    // setDelegateHandler, because `send` calls it. The count of presentations is a plain int that
    // the main thread reads, so a presentation made on the sender's thread would be reported as a
    // race.
    AndroidHandle proxy;
    int presentations = 0;
    const AndroidHandle plugin = AndroidClasses::Add(std::string(Ads::kPlugin.androidClass));
    plugin->Define("setDelegateHandler", [&](const AndroidHandle& given, const AndroidHandle&) { proxy = given; });
    plugin->Define("setInternalContent", [](const AndroidHandle&) {});
    plugin->Define("isContentReadyForEventWithName", [](const std::string&, const std::string&) { return false; });
    plugin->Define("presentStandardBannerWithParameters", [&](const std::string&) { ++presentations; });
    plugin->Define("dismissStandardBanner", [] {});
    SceneObject::Create("Ads")->Add<Ads>();

    // Atomic because the listener runs on the sender's thread while the main thread reads the
    // count. A call on the main thread adds 0.
    std::atomic<int> heardOffTheMainThread = 0;
    Ads::StandardBannerIsReady.Add([&] { heardOffTheMainThread += !Application::OnMainThread(); });
    const auto send = [&] {
        proxy->Call("onMessage", {std::string("contentIsReady"), std::string("for banner")});
        proxy->Call("onMessage", {std::string("standardBannerIsReady"), std::string()});
    };

    std::jthread sender([&] {
        for (int round = 0; round < kRounds; ++round) {
            send();
        }
    });
    // Frames go on until 500 events have been heard off the main thread, one for each round, so
    // both threads use the facade at the same time.
    while (heardOffTheMainThread < kRounds) {
        Ads::ShowStandardBanner("banner", std::to_string(presentations));
        engine.RunFrame(kFrameSeconds);
        Ads::DismissStandardBanner();
    }
    sender.join();
    engine.RunFrame(kFrameSeconds);

    presentations = 0;
    Ads::ShowStandardBanner("banner", "");
    // The temporary thread is joined at once, so both messages are in before the count is read,
    // and no frame has run since: 0 here, 1 after the next frame.
    std::jthread(send).join();
    const bool waited = Check(presentations == 0, "the banner waits for the main loop");
    engine.RunFrame(kFrameSeconds);
    const bool presented = Check(presentations == 1, "the next frame presents the banner");
    return waited && presented && Check(Log::ErrorCount() == 0, "no error is logged") ? EXIT_SUCCESS : EXIT_FAILURE;
}
