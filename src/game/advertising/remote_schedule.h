#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/advertising/scheduler.h"

namespace game {

class MarkData;

/// The parsers below take nothing for granted: what is absent or of the wrong kind changes nothing.
struct QelInterstitialParser {
    static void InitInterstitials(const InterstitialList& entries, const Json& node);
};

struct QelMarkParser {
    static void InitMark(Ref<MarkData> markData, const Json& node);
};

/// Versions are numbered by their position.
struct QelCycleParser {
    static Ref<InterstitialData> Interstitial(std::string_view id, Ref<InterstitialData> fallback,
                                              const InterstitialList& entries);
    static std::vector<InterstitialCyclesData> InitCycles(Ref<InterstitialData> fallback,
                                                          const InterstitialList& entries, const Json& node);
    static std::vector<StartInterstitialData> InitStartInterstitial(Ref<InterstitialData> fallback,
                                                                    const InterstitialList& entries, const Json& node);
    /// The version that each launch slot names under that key.
    static std::vector<int> InitCurrentVersionOnSession(const Json& node, std::string_view key);
};

/// The schedule of the remote configuration, read once a run.
class QelInfoManager final : public AbstractInterstitialCyclesManager {
public:
    static void Describe(Schema<QelInfoManager>& schema);

    static const std::string& OffersVersion() { return *offersVersion; }
    static bool IsInitialized() { return *isInitialized; }

    std::vector<InterstitialCyclesData> GetInterstitialCycles() override;
    std::vector<StartInterstitialData> GetStartInterstitialDatas() override;

private:
    static constexpr std::string_view VERSION = "version";
    static constexpr std::string_view CONFIG = "config";
    static constexpr std::string_view INTERSTITIALS = "Interstitial";
    static constexpr std::string_view INTERSTITIAL_KEYS = "InterstitialKeys";
    static constexpr std::string_view CYCLE_VERSIONS = "Cycles";
    static constexpr std::string_view STARTINTERSTITIAL_VERSIONS = "StartInterstitial";
    static constexpr std::string_view INTERSTITIAL_ON_SESSIONS = "InterstitialOnSessions";

    void OnStart() override;
    void VekParse();
    void InitOffers(const Json& offers);

    static inline RunLocal<std::string> offersVersion;
    static inline RunLocal<bool> isInitialized;

    bool local = false;  // Reads the shipped file and asks no service.
    Ref<InterstitialData> defaultStartInterstitial;
    Ref<InterstitialData> defaultInterstitial;
    InterstitialList interstitialData;

    std::vector<int> NumberOfCycle;
    std::vector<int> NumberOfStartInterstitial;
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::vector<StartInterstitialData> startInterstitialData;
};

}  // namespace game
