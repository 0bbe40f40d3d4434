/*
 * Turns the stored offers document into the schedule of interstitial windows. QelInfoManager gets
 * the document once a run, and InitOffers hands its parts to the parsers, which set intervals and
 * marks on existing assets and build numbered versions of cycles and start windows. The getters
 * then pick the versions that the launch slots name. Either the end of start-up or the first
 * getter call triggers the parsing, whichever comes first, and isInitialized turns the later calls
 * into no-ops.
 */
#include "game/advertising/remote_schedule.h"

#include "engine/platform/data_folders.h"
#include "engine/platform/preferences.h"
#include "game/advertising/marks.h"
#include "game/foundation/loose_json.h"
#include "game/startup/app_params.h"
#include "game/startup/bootstrap.h"
#include "game/startup/remote_config.h"

namespace game {
namespace {

// Replaces each number by the version at that position. With two versions A and B, the numbers 1,
// 0, 5 give B, A: the 5 is dropped, and slots after a dropped one move up.
template <class Version>
std::vector<Version> ForLaunchSlots(const std::vector<int>& numbers, const std::vector<Version>& versions) {
    std::vector<Version> slots;
    for (const int number : numbers) {
        // The sign is tested before the cast, as a negative number would become a huge index.
        // std::ssize keeps the comparison signed.
        if (number >= 0 && number < std::ssize(versions)) {
            slots.push_back(versions[static_cast<std::size_t>(number)]);
        }
    }
    return slots;
}

}  // namespace

void QelInterstitialParser::InitInterstitials(const InterstitialList& entries, const Json& node) {
    for (const Ref<InterstitialData>& entry : entries) {
        if (!entry) {
            continue;  // An empty place in the authored list, which a lookup by id passes over too.
        }
        // A malformed interval would read as 0, and leave no pause between windows.
        if (const Json& interval = LooseJson::Member(LooseJson::Member(node, entry->Id()), "interval");
            interval.IsNumber()) {
            entry->SetInterval(LooseJson::Int(interval));
        }
    }
}

// Walks the keys that the asset already has, so a key known only to the configuration adds
// nothing, and a key that the configuration leaves out keeps its flag.
void QelMarkParser::InitMark(Ref<MarkData> markData, const Json& node) {
    if (!markData) {
        return;
    }
    for (InterstitialKey& placement : markData->InterstitialKeys) {
        if (const Json* on = node.Find(placement.key)) {
            placement.isShowing = LooseJson::Bool(*on);
        }
    }
}

// The fallback may itself be null, and the callers differ there: InitCycles leaves such an entry
// out, while InitStartInterstitial keeps it.
Ref<InterstitialData> QelCycleParser::Interstitial(std::string_view id, Ref<InterstitialData> fallback,
                                                   const InterstitialList& entries) {
    const Ref<InterstitialData> entry = FindInterstitial(entries, id);
    return entry ? entry : fallback;
}

std::vector<InterstitialCyclesData> QelCycleParser::InitCycles(Ref<InterstitialData> fallback,
                                                               const InterstitialList& entries, const Json& node) {
    std::vector<InterstitialCyclesData> cycles;
    for (const Json& ids : LooseJson::Items(node)) {
        // The number is the size before the push, so the first cycle is 0 and numbers equal
        // positions.
        InterstitialCyclesData cycle{static_cast<int>(cycles.size())};
        for (const Json& id : LooseJson::Items(ids)) {
            // An unknown id is replaced by the fallback rather than skipped, so the cycle keeps
            // its length unless there is no fallback.
            if (const Ref<InterstitialData> entry = Interstitial(LooseJson::Text(id), fallback, entries)) {
                cycle.interstitialData.push_back(entry);
            }
        }
        // Even an empty cycle is added. Leaving it out would shift the versions after it, and
        // launch slots would name the wrong ones.
        cycles.push_back(std::move(cycle));
    }
    return cycles;
}

std::vector<StartInterstitialData> QelCycleParser::InitStartInterstitial(Ref<InterstitialData> fallback,
                                                                         const InterstitialList& entries,
                                                                         const Json& node) {
    std::vector<StartInterstitialData> starts;
    for (const Json& id : LooseJson::Items(node)) {
        // Added even when the window is null, again so that the positions match the numbers in the
        // launch slots.
        starts.push_back({static_cast<int>(starts.size()), Interstitial(LooseJson::Text(id), fallback, entries)});
    }
    return starts;
}

// For the key "Cycles", the slots {"Cycles": 1}, {} and {"Cycles": 0} give 1, 0. A slot without a
// number leaves no gap, so the result can be shorter than the list of slots.
std::vector<int> QelCycleParser::InitCurrentVersionOnSession(const Json& node, std::string_view key) {
    std::vector<int> numbers;
    for (const Json& slot : LooseJson::Items(node)) {
        if (const Json& number = LooseJson::Member(slot, key); number.IsNumber()) {
            numbers.push_back(LooseJson::Int(number));
        }
    }
    return numbers;
}

void QelInfoManager::Describe(Schema<QelInfoManager>& schema) {
    schema.Field("local", &QelInfoManager::local);
    schema.Field("defaultStartInterstitial", &QelInfoManager::defaultStartInterstitial);
    schema.Field("defaultInterstitial", &QelInfoManager::defaultInterstitial);
    schema.Field("interstitialData", &QelInfoManager::interstitialData);
}

std::vector<InterstitialCyclesData> QelInfoManager::GetInterstitialCycles() {
    // A caller may ask before the start-up callback has run, so the parsing is done on demand.
    VekParse();
    return ForLaunchSlots(NumberOfCycle, interstitialCyclesData);
}

std::vector<StartInterstitialData> QelInfoManager::GetStartInterstitialDatas() {
    VekParse();
    return ForLaunchSlots(NumberOfStartInterstitial, startInterstitialData);
}

void QelInfoManager::OnStart() {
    KuvoResourcesManager::isInitPlugin(WhileAlive([this] { VekParse(); }));
}

void QelInfoManager::VekParse() {
    if (*isInitialized) {
        return;
    }
    // Both branches have to come before the read below. The local one overwrites the stored
    // document with the shipped file, so the same read serves both.
    if (local) {
        Preferences().SetString(VEKconfigsHandler::kCacheKey, ReadShippedFile(VynAppParamsInside::kDefaultConfigFile));
    } else {
        VEKconfigsHandler::VEKConfigs();
    }
    // The document is a temporary that lives until InitOffers returns. References into it are fine
    // inside that call, but whatever is kept must be a copy.
    InitOffers(StoredOffers(VEKconfigsHandler::kCacheKey));
    *isInitialized = true;
}

void QelInfoManager::InitOffers(const Json& offers) {
    *offersVersion = LooseJson::Text(LooseJson::Member(offers, VERSION));
    const Json& config = LooseJson::Member(offers, CONFIG);
    const auto part = [&](std::string_view key) -> const Json& { return LooseJson::Member(config, key); };
    QelInterstitialParser::InitInterstitials(interstitialData, part(INTERSTITIALS));
    QelMarkParser::InitMark(MarkData::Load(), part(INTERSTITIAL_KEYS));
    interstitialCyclesData = QelCycleParser::InitCycles(defaultInterstitial, interstitialData, part(CYCLE_VERSIONS));
    startInterstitialData = QelCycleParser::InitStartInterstitial(defaultStartInterstitial, interstitialData,
                                                                  part(STARTINTERSTITIAL_VERSIONS));
    // The same constants serve twice: as names of the parts that hold the versions, and as keys
    // inside each launch slot that choose among them.
    NumberOfCycle = QelCycleParser::InitCurrentVersionOnSession(part(INTERSTITIAL_ON_SESSIONS), CYCLE_VERSIONS);
    NumberOfStartInterstitial =
        QelCycleParser::InitCurrentVersionOnSession(part(INTERSTITIAL_ON_SESSIONS), STARTINTERSTITIAL_VERSIONS);
}

namespace {

const Registration<QelInfoManager> registration;

}  // namespace
}  // namespace game
