#pragma once

// Full-screen windows as the schedule knows them, and the hub on which they are opened and closed.

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// A deadline in real time. A new one is over.
class TimerManager {
public:
    /// Replaces the deadline.
    void AddTime(int seconds) { currentTime = Time::RealNow() + seconds; }
    bool TimeIsOver() const { return RestOfTime() <= 0; }
    double RestOfTime() const { return currentTime - Time::RealNow(); }

private:
    double currentTime = 0;
};

/// The one cooldown between scheduled windows.
class InterstitialTimerManager {
public:
    /// Ignores a time that is not above 0.
    static void AddTime(int time);
    static bool TimeIsOver() { return currentInterstitialCoolDown->TimeIsOver(); }

private:
    static inline RunLocal<TimerManager> currentInterstitialCoolDown;
};

class InterstitialWindow final : public DataAsset {
public:
    static void Describe(Schema<InterstitialWindow>& schema);

    const std::string& Id() const { return id; }
    Ref<SceneObject> WindowTemplate() const { return windowTemplate; }

    /// The schedule passes over a bought window.
    bool IsBought() const;
    /// Buying it also closes it.
    void SetIsBought(bool bought);
    void ActivateInterstitialWindow(bool status);

    Event<> onChangeStatus;

private:
    static constexpr const char* INTERSTITIAL_STATUS_KEY = "InterstitialStatus";

    std::string id;
    Ref<SceneObject> windowTemplate;
};

/// A window that the schedule can name.
class InterstitialData final : public DataAsset {
public:
    static void Describe(Schema<InterstitialData>& schema);

    const std::string& Id() const { return id; }
    /// Seconds of cooldown after it closes.
    int Interval() const { return interval; }
    void SetInterval(int seconds) { interval = seconds; }
    void AddTime() const { InterstitialTimerManager::AddTime(interval); }

    Ref<InterstitialWindow> interstitialWindow;

private:
    std::string id;
    int interval = 60;
};

using InterstitialList = std::vector<Ref<InterstitialData>>;

/// The first entry of that id, or none.
Ref<InterstitialData> FindInterstitial(const InterstitialList& entries, std::string_view id);

/// Announces the close of an entry's window and restarts the cooldown. False, doing nothing, when it has no window.
bool CloseWithCooldown(Ref<InterstitialData> entry);

struct InterstitialEventManager {
    static void ShowInterstitial() { onShowInterstitial(); }
    /// Without regard to the cooldown.
    static void ShowTestInterstitial() { onTestShowInterstitial(); }
    static void ResetCycle() { onResetCycle(); }
    /// True opens the window; a presenter in the scene does the rest.
    static void ActivateInterstitialWindow(Ref<InterstitialWindow> window, bool status) {
        onActivateInterstitialWindow(window, status);
    }

    static inline StaticEvent<> onShowInterstitial;
    static inline StaticEvent<> onTestShowInterstitial;
    static inline StaticEvent<> onResetCycle;
    static inline StaticEvent<Ref<InterstitialWindow>, bool> onActivateInterstitialWindow;
};

/// Lists all entries, for the rest of the run.
class InterstitialContainer final : public Component {
public:
    static void Describe(Schema<InterstitialContainer>& schema);

    static inline RunLocal<Ref<InterstitialContainer>> Instance;
    Ref<InterstitialData> operator[](std::string_view id) const { return FindInterstitial(interstitialDatas, id); }

private:
    void OnWake() override;

    InterstitialList interstitialDatas;
};

}  // namespace game
