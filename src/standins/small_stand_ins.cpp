// The plug-ins that have nothing to show on a desktop.

#include <optional>

#include "engine/platform/web_request.h"
#include "game/foundation/loose_json.h"
#include "standins/plugin_stand_in.h"

namespace standins {
namespace {

using game::LooseJson;
using Text = const std::string&;

/// There is no store to ask, so its window is gone as soon as it has come.
class ReviewsStandIn final : public PluginStandIn {
private:
    void OnWake() override {
        Become("com.kuvo.enginereviewsmanager.EngineReviewsManager");
        Offer("setDelegateHandler", [this](const AndroidHandle& proxy, const AndroidHandle&) { listener = proxy; });
        Offer("isReviewReadyToShow", [] { return Online(); });
        Offer("showReview", [this] { Show(); });
    }

    void Show() {
        // Both messages go out in one call, so the game sees a review window open and close
        // without the player doing anything.
        if (Online()) {
            Send("reviewsWillAppear");
            Send("reviewsDidDisappear");
        } else {
            Send("reviewsError", "offline");
        }
    }
};

/// Fetches a page: there is a connection if it comes with a body. Intervals are seconds of real time.
class ReachabilityStandIn final : public PluginStandIn {
public:
    static void Describe(Schema<ReachabilityStandIn>& schema) { schema.Field("page", &ReachabilityStandIn::page); }

private:
    static constexpr float kTimeoutSeconds = 10;

    void OnWake() override {
        Become("com.kuvo.engineiternetcheck.EngineInternetCheck");
        Offer("setDelegateHandler", [this](const AndroidHandle& proxy) { listener = proxy; });
        Offer("checkInternetAccess", [this] { StartRoutine(CheckOnce(page)); });
        // Shares its name with the method above and differs by its parameter: without an address
        // the page from the schema is fetched.
        Offer("checkInternetAccess", [this](Text url) { StartRoutine(CheckOnce(url)); });
        Offer("startInternetChecking", [this](Text url, int interval) {
            // Ends the earlier watch first, so that two loops never report side by side. An
            // interval of 0 or less becomes 1, which keeps a pause between fetches.
            watching.Stop();
            watching = StartRoutine(Watch(url, std::max(interval, 1)));
        });
        Offer("stopInternetChecking", [this] { watching.Stop(); });
    }

    /// Leaves `problem` empty after a success.
    static Routine Fetch(std::string url, std::string* problem) {
        const WebQuery query{.url = std::move(url), .timeoutSeconds = kTimeoutSeconds};
        const WebRequest request(query);
        while (!request.IsDone()) {
            co_await NextFrame();
        }
        // The loop has already seen the request finish, so this does not hold up the frame. An
        // empty body without an error gets a problem text of its own, since callers take an empty
        // text for success.
        const WebResponse& response = request.Wait();
        *problem = response.error.empty() && response.body.empty() ? "The answer is empty" : response.error;
    }

    // The address is taken by value because the routine goes on after the call that started it has
    // returned. The local text lives in the routine's frame, so Fetch can write to it through the
    // pointer.
    Routine CheckOnce(std::string url) {
        std::string problem;
        co_await Fetch(url, &problem);
        Send(problem.empty() ? "connectionSucceeded" : "connectionNotEstablished", problem);
    }

    Routine Watch(std::string url, int interval) {
        // Starts with no state, which differs from both true and false, so the first result is
        // always reported. Results of online, online, offline send "online" and then "offline".
        for (std::optional<bool> wasConnected;;) {
            std::string problem;
            co_await Fetch(url, &problem);
            if (std::exchange(wasConnected, problem.empty()) != problem.empty()) {
                Send("connectionStateChanged", problem.empty() ? "online" : "offline");
            }
            // The pause starts when the fetch has ended: with an interval of 5 and a fetch of 2
            // seconds, fetches begin 7 seconds apart.
            co_await RealSeconds(static_cast<float>(interval));
        }
    }

    std::string page;
    RoutineHandle watching;
};

/// Keeps posted notifications, each a JSON object with an "id", and the triggers of in-app messages, a JSON object by
/// key. A desktop shows neither, so the clicks are operations that content or a test may call.
class PushStandIn final : public PluginStandIn {
public:
    static void Describe(Schema<PushStandIn>& schema) {
        schema.Operation("ClickNotification", &PushStandIn::ClickNotification);
        schema.Operation("ClickInAppMessage", &PushStandIn::ClickInAppMessage);
    }

private:
    void OnWake() override {
        Become("com.kuvo.engineonesignal.EngineOneSignal");
        Offer("setDelegateHandler", [this](const AndroidHandle& proxy) { listener = proxy; });
        Offer("postNotification", [this](Text json) { Post(json); });
        Offer("removeNotification", [this](Text id) { notifications.erase(id); });
        Offer("clearOneSignalNotifications", [this] { notifications.clear(); });
        Offer("addTriggers", [this](Text json) { AddTriggers(LooseJson::Parse(json)); });
        Offer("removeTriggerForKey", [this](Text key) { triggers.erase(key); });
        // Looks before reading, because the index operator would add an empty trigger for an
        // unknown key, and ClickInAppMessage would then find it.
        Offer("getTriggerValueForKey", [this](Text key) { return triggers.contains(key) ? triggers[key] : ""; });
        Offer("pauseInAppMessages", [this](bool pause) { isPaused = pause; });
    }

    void Post(Text json) {
        const std::string id = LooseJson::Text(LooseJson::Member(LooseJson::Parse(json), "id"));
        // A missing id is reported ahead of being offline. Nothing is stored in either case.
        if (id.empty() || !Online()) {
            Send("onPostFailure", id.empty() ? "the notification has no id" : "offline");
            return;
        }
        // A second post with the same id replaces the first.
        notifications[id] = json;
        Send("onPostSuccess", id);
    }

    void AddTriggers(const Json& added) {
        for (const auto& [key, value] : added.AsObject()) {
            triggers[key] = LooseJson::Text(value);
        }
    }

    void ClickNotification(Text id) {
        // Extracting removes the notification, so it can be clicked once; an unknown id does
        // nothing. The listener gets the whole posted JSON, not only the id.
        if (const auto clicked = notifications.extract(id)) {
            Send("onNotificationClicked", clicked.mapped());
        }
    }

    void ClickInAppMessage(Text trigger) {
        // A click during a pause is dropped, not kept for later. The trigger stays, so it can be
        // clicked again.
        if (!isPaused && triggers.contains(trigger)) {
            Send("onInAppMessageClicked", triggers[trigger]);
        }
    }

    std::map<std::string, std::string> notifications;
    std::map<std::string, std::string> triggers;
    bool isPaused = false;
};

const Registration<ReviewsStandIn, ReachabilityStandIn, PushStandIn> registration;

}  // namespace
}  // namespace standins
