#pragma once

#include <functional>
#include <vector>

#include "game/advertising/interstitials.h"

namespace game {

/// The windows that a launch shows in turn.
struct InterstitialCyclesData {
    static void Describe(Schema<InterstitialCyclesData>& schema);

    int NumberOfVersion = 0;
    InterstitialList interstitialData;
};

/// The window that a launch shows first; may be none.
struct StartInterstitialData {
    static void Describe(Schema<StartInterstitialData>& schema);

    int NumberOfVersion = 0;
    Ref<InterstitialData> interstitialData;
};

/// A source of the schedule. Launches take the entries of each list in turn.
class AbstractInterstitialCyclesManager : public Component {
public:
    virtual std::vector<InterstitialCyclesData> GetInterstitialCycles() = 0;
    virtual std::vector<StartInterstitialData> GetStartInterstitialDatas() = 0;
};

/// A schedule that is written in the content.
class LocalInterstitialCyclesManager final : public AbstractInterstitialCyclesManager {
public:
    static void Describe(Schema<LocalInterstitialCyclesManager>& schema);

    std::vector<InterstitialCyclesData> GetInterstitialCycles() override { return interstitialCyclesData; }
    std::vector<StartInterstitialData> GetStartInterstitialDatas() override { return startInterstitialData; }

private:
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::vector<StartInterstitialData> startInterstitialData;
};

/// Decides which window opens when a placement asks for one: first the launch's start window, then its cycle. The
/// source of its schedule stands on the same object.
class InterstitialManager final : public Component {
public:
    /// Runs the callback once the scheduler is ready, which may be now.
    static void OnInitHandler(std::function<void()> callback);
    static Ref<InterstitialData> CurrentInterstitialData() { return *currentInterstitialData; }

    /// Does nothing during the cooldown.
    void ShowInterstitial();
    void TestShowInterstitial();
    void ResetCycle() { currentInterstitialDatas = 0; }

    InterstitialList InterstitialCycle() const;
    Ref<InterstitialData> StartInterstitial() const;
    std::size_t InterstitialCycleConfigVersion() const { return SlotAmong(interstitialCyclesData.size()); }
    std::size_t StartInterstitialConfigVersion() const { return SlotAmong(startInterstitialData.size()); }

private:
    static constexpr const char* sessionKey = "Session";

    static int Session();
    static std::size_t SlotAmong(std::size_t count);
    static void Activate(Ref<InterstitialData> entry);

    void OnWake() override;
    void OnStart() override;
    void ShowStartInterstitial() const;
    void ShowCycle();

    static inline StaticEvent<> onInit;
    static inline RunLocal<Ref<InterstitialData>> currentInterstitialData;
    static inline RunLocal<bool> isInitedObject;
    static inline RunLocal<bool> isInited;

    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::vector<StartInterstitialData> startInterstitialData;
    std::size_t currentInterstitialDatas = 0;  // The next entry of the cycle to try.
    bool firstShowInterstitial = true;
};

}  // namespace game
