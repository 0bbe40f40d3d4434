/*
 * Binds the fields of the authored assets to the names that content uses for them, and gives
 * missions their few pieces of behaviour. A mission checks its list of levels when it is loaded,
 * so that progress can later use a level's id as an index. Its completion is not part of the asset
 * but lies in the player prefs under a key made from its id. Asking a mission for its shop item
 * may first grant that item, depending on the player's level.
 */
#include "game/gameflow/level_data.h"

#include <fmt/format.h>

#include "game/foundation/player_prefs.h"

namespace game {
namespace {

// Mission 3 gives "MissionCompleted3". The reader and the writer share this function, and a
// different text or a changed mission id would no longer find what has been saved.
std::string CompletedKey(int mission) {
    return fmt::format("MissionCompleted{}", mission);
}

}  // namespace

void LocationsInfo::Describe(Schema<LocationsInfo>& schema) {
    schema.Field("id", &LocationsInfo::id);
    schema.Field("locationName", &LocationsInfo::locationName);
    schema.Field("key", &LocationsInfo::key);
    schema.Field("sceneSettings", &LocationsInfo::sceneSettings);
    schema.Field("icon", &LocationsInfo::icon);
}

void GameModeInfo::Describe(Schema<GameModeInfo>& schema) {
    schema.Field("gameModeType", &GameModeInfo::gameModeType);
    schema.Field("icon", &GameModeInfo::icon);
    schema.Field("sign", &GameModeInfo::sign);
    schema.Field("backgroundColor", &GameModeInfo::backgroundColor);
    schema.Field("key", &GameModeInfo::key);
    // The string is the name that content uses, so its spelling must match there as well.
    schema.Field("discription", &GameModeInfo::discription);
    schema.Field("respect", &GameModeInfo::respect);
}

void GameModuleSettings::Describe(Schema<GameModuleSettings>& schema) {
    schema.Field("active", &GameModuleSettings::active);
}

void TimerSettings::Describe(Schema<TimerSettings>& schema) {
    // Brings in the active switch of the base, so that only the field peculiar to this rule is
    // listed here.
    schema.Inherit<GameModuleSettings>();
    schema.Field("time", &TimerSettings::time);
}

void PointSettings::Describe(Schema<PointSettings>& schema) {
    schema.Inherit<GameModuleSettings>();
    schema.Field("pointForWin", &PointSettings::pointForWin);
}

void EnemySettings::Describe(Schema<EnemySettings>& schema) {
    schema.Inherit<GameModuleSettings>();
    schema.Field("pointForLose", &EnemySettings::pointForLose);
}

void LevelsInfo::Describe(Schema<LevelsInfo>& schema) {
    schema.Field("Id", &LevelsInfo::Id);
    schema.Field("gameMode", &LevelsInfo::gameMode);
    schema.Field("timerSettings", &LevelsInfo::timerSettings);
    schema.Field("pointSettings", &LevelsInfo::pointSettings);
    schema.Field("enemySettings", &LevelsInfo::enemySettings);
    schema.Field("gameModeInfo", &LevelsInfo::gameModeInfo);
}

void MissionsInfo::Describe(Schema<MissionsInfo>& schema) {
    schema.Field("id", &MissionsInfo::id);
    schema.Field("requiredLevel", &MissionsInfo::requiredLevel);
    schema.Field("levelData", &MissionsInfo::levelData);
    schema.Field("itemShop", &MissionsInfo::itemShop);
    schema.Field("locationsInfo", &MissionsInfo::locationsInfo);
    schema.Field("levelsInfo", &MissionsInfo::levelsInfo);
}

void MissionsInfo::OnLoaded() {
    // Progress moves on by adding one to an id.
    for (int position = 0; const Ref<LevelsInfo>& level : levelsInfo) {
        // Ids must run 0, 1, 2 without gaps or repeats: ids 0 and 2 throw at position 1, as does
        // an empty entry. An empty list passes.
        if (!level || level->Id != position) {
            throw DataError(fmt::format("levelsInfo[{0}] must be a level with the Id {0}", position));
        }
        ++position;
    }
}

bool MissionsInfo::MissionCompleted() const {
    return PlayerPrefsHelper::GetBool(CompletedKey(id));
}

void MissionsInfo::SetMissionCompleted(bool completed) {
    // Stored before the event is raised, so that a listener which asks MissionCompleted already
    // gets the new answer.
    PlayerPrefsHelper::SetBool(CompletedKey(id), completed);
    if (completed) {
        onMissionCompleted();
    }
}

Ref<ItemShop> MissionsInfo::ItemShop() const {
    // Reaching the required level exactly is enough: with 5 required, level 5 grants and level 4
    // does not. Without levelData nothing is granted and the record is returned as it stands.
    if (levelData && levelData->Value() >= requiredLevel) {
        // The method is const, yet this changes the shared record that itemShop refers to. It is
        // repeated on every call while the level suffices, and itemShop must be set by then.
        itemShop->SetBoughtFromSource(true, "LevelUp");
    }
    return itemShop;
}

void GameModeObject::Describe(Schema<GameModeObject>& schema) {
    schema.Field("gameMode", &GameModeObject::gameMode);
    schema.Field("prefab", &GameModeObject::prefab);
}

void GameModeAgregator::Describe(Schema<GameModeAgregator>& schema) {
    schema.Field("mode", &GameModeAgregator::mode);
    schema.Field("resourceLink", &GameModeAgregator::resourceLink);
}

void LevelPosition::Describe(Schema<LevelPosition>& schema) {
    schema.Field("levelsInfo", &LevelPosition::levelsInfo);
    schema.Field("transform", &LevelPosition::transform);
}

namespace {

// The settings structs are absent because they are not assets themselves; a LevelsInfo holds them
// by value.
const Registration<LocationsInfo, GameModeInfo, LevelsInfo, MissionsInfo, GameModeObject, GameModeAgregator,
                   LevelPosition>
    registration;

}  // namespace
}  // namespace game
