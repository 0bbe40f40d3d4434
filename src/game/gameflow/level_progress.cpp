/*
 * Keeps the player's progress in the prefs, under keys built from mission and level numbers, and
 * turns those numbers into the authored assets. The current level is found in two steps: the
 * stored mission, then the level stored for that mission, so every mission remembers its own
 * place. Setters for the current location, mission and level raise an event on a real change,
 * while those for a selection stay silent. Asset lookups go through the singleton's list, so they
 * need its instance. Enabling the manager repairs stored numbers that name nothing.
 */
#include "game/gameflow/level_progress.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/foundation/game_stats.h"
#include "game/foundation/player_prefs.h"

namespace game {
namespace {

using Prefs = PlayerPrefsHelper;

/// Stores the value unless it is the stored one, and tells whether it did.
bool Change(std::string_view key, int value) {
    // A key that was never written is compared by what GetInt gives for it, so a first write of
    // that same value stores nothing and raises no event.
    const bool different = Prefs::GetInt(key) != value;
    if (different) {
        Prefs::SetInt(key, value);
    }
    return different;
}

// Mission 2 with the suffix "SelectLevel" gives "Mission2SelectLevel".
std::string MissionKey(int mission, std::string_view suffix) {
    return fmt::format("Mission{}{}", mission, suffix);
}

std::string AvailableKey(int mission, int level) {
    return fmt::format("Mission{}Level{}Available", mission, level);
}

std::string FinishedKey(int mission, int level) {
    // The prefix differs from that of AvailableKey: level 2 of mission 1 gives
    // "Stage1Level2Finished". Saved progress is found by this exact text.
    return fmt::format("Stage{}Level{}Finished", mission, level);
}

std::string PlayedKey(const LevelsInfo& level, const MissionsInfo& mission) {
    // LevelKey brings its own "Level", so the word appears twice, as in "Played
    // LevelLevel1Mission0".
    return "Played Level" + LevelKey(level, mission);
}

}  // namespace

void LocationInfoManager::Describe(Schema<LocationInfoManager>& schema) {
    schema.Field("missionsInfo", &LocationInfoManager::missionsInfo);
}

void LocationInfoManager::OnEnable() {
    if (!missionsInfo.empty() && !CurrentMissionInfo()) {
        Log::Warning(fmt::format("The stored mission {} does not exist; the first one takes its place", Mission()));
        // Takes the id from the list rather than assuming 0. Going through SetMission also tells
        // the listeners of onChangeMission.
        SetMission(missionsInfo.front()->Id());
    }
    for (const Ref<game::MissionsInfo>& mission : missionsInfo) {
        // All missions are checked, not just the current one, because each stores its own level.
        // If a mission has 3 levels and 3 is stored, the lookup accepts only 0 to 2 and the level
        // returns to 0.
        if (const int level = GetLevel(mission->Id()); !GetLevelInfo(mission->Id(), level)) {
            Log::Warning(fmt::format("The stored level {} of mission {} does not exist; the first one takes its place",
                                     level, mission->Id()));
            SetLevel(mission->Id(), 0);
        }
    }
}

int LocationInfoManager::Location() {
    return Prefs::GetInt("Location");
}

void LocationInfoManager::SetLocation(int location) {
    if (Change("Location", location)) {
        onChangeLocation();
    }
}

int LocationInfoManager::SelectLocation() {
    return Prefs::GetInt("SelectLocation");
}

void LocationInfoManager::SetSelectLocation(int location) {
    // The answer of Change is dropped: choosing a location, unlike moving to it, raises no event.
    Change("SelectLocation", location);
}

int LocationInfoManager::Mission() {
    return Prefs::GetInt("Mission");
}

void LocationInfoManager::SetMission(int mission) {
    if (Change("Mission", mission)) {
        onChangeMission();
    }
}

int LocationInfoManager::SelectMission() {
    return Prefs::GetInt("SelectMission");
}

void LocationInfoManager::SetSelectMission(int mission) {
    Prefs::SetInt("SelectMission", mission);
}

int LocationInfoManager::GetLevel(int mission) {
    return Prefs::GetInt(MissionKey(mission, "Level"));
}

void LocationInfoManager::SetLevel(int mission, int level) {
    if (Change(MissionKey(mission, "Level"), level)) {
        onChangeLevel();
    }
}

int LocationInfoManager::GetSelectLevel(int mission) {
    return Prefs::GetInt(MissionKey(mission, "SelectLevel"));
}

void LocationInfoManager::SetSelectLevel(int mission, int level) {
    Prefs::SetInt(MissionKey(mission, "SelectLevel"), level);
}

bool LocationInfoManager::GetAvailableLevel(int mission, int level) {
    // Reads as an integer what SetAvailableLevel writes with SetBool, so it relies on true being
    // stored as 1. GetFinishedLevel does the same.
    return Prefs::GetInt(AvailableKey(mission, level)) == 1;
}

void LocationInfoManager::SetAvailableLevel(int mission, int level, bool available) {
    Prefs::SetBool(AvailableKey(mission, level), available);
}

bool LocationInfoManager::GetFinishedLevel(int mission, int level) {
    return Prefs::GetInt(FinishedKey(mission, level)) == 1;
}

void LocationInfoManager::SetFinishedLevel(int mission, int level, bool finished) {
    Prefs::SetBool(FinishedKey(mission, level), finished);
}

Ref<MissionsInfo> LocationInfoManager::GetMissionInfo(int mission) {
    const auto& missions = Instance()->missionsInfo;
    // Searches by id instead of indexing, so an unknown or negative number is harmless and simply
    // finds nothing.
    const auto found = std::ranges::find_if(missions, [&](const auto& info) { return info->Id() == mission; });
    return found == missions.end() ? nullptr : *found;
}

Ref<LocationsInfo> LocationInfoManager::GetLocationInfo(int mission) {
    const auto info = GetMissionInfo(mission);
    return info ? info->locationsInfo : nullptr;
}

Ref<LevelsInfo> LocationInfoManager::GetLevelInfo(int mission, int level) {
    const auto info = GetMissionInfo(mission);
    // Both bounds are tested before the cast, which would turn a negative level into a huge index.
    // Indexing by id is valid because MissionsInfo refuses to load when an id differs from its
    // position.
    return info && level >= 0 && level < info->LevelCount() ? info->levelsInfo[static_cast<std::size_t>(level)]
                                                            : nullptr;
}

Ref<GameModeInfo> LocationInfoManager::GetGameModeInfo(int mission, int level) {
    const auto info = GetLevelInfo(mission, level);
    return info ? info->GameMode() : nullptr;
}

int LocationInfoManager::CurrentMissionIndex() {
    const auto& missions = Instance()->missionsInfo;
    const auto found = std::ranges::find(missions, CurrentMissionInfo());
    // This is a place in the list, found by comparing assets, and not the mission's id.
    return found == missions.end() ? -1 : static_cast<int>(found - missions.begin());
}

int LocationInfoManager::GetModeRespect(int mission, int level, bool itemBonus) {
    // The mode is looked up only after a win, so only then must the numbers name a level that has
    // a mode. A respect of 50 pays 50, or 100 with the bonus. The result depends on the numbers
    // passed in, so a caller must read them before it moves the progress on.
    return *GameStats::win ? GetGameModeInfo(mission, level)->respect * (itemBonus ? 2 : 1) : 0;
}

bool LevelPlayedHandler::LevelPlayed(const LevelsInfo& level, const MissionsInfo& mission) {
    return Prefs::GetBool(PlayedKey(level, mission));
}

void LevelPlayedHandler::SetPlayedLevel(const LevelsInfo& level, const MissionsInfo& mission) {
    // There is no way back to false here: once entered, a level stays marked as played.
    Prefs::SetBool(PlayedKey(level, mission), true);
}

std::string LevelKey(const LevelsInfo& level, const MissionsInfo& mission) {
    constexpr std::string_view LEVEL = "Level";
    constexpr std::string_view MISSION = "Mission";
    // The level comes before the mission, the reverse of AvailableKey. Both ids come from the
    // assets, so renumbering either one leads to a different key.
    return fmt::format("{}{}{}{}", LEVEL, level.Id, MISSION, mission.Id());
}

namespace {

const Registration<LocationInfoManager> registration;

}  // namespace
}  // namespace game
