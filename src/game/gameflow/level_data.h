#pragma once

// The world as it is authored: locations hold missions, missions hold levels, and each level is played in one mode.

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "game/foundation/game_point_data.h"
#include "game/foundation/scene_loading.h"
#include "game/prelude.h"
#include "game/progression/item_shop.h"

namespace game {

enum class GameMode { FreeRun, TimeRace, CheckpointRun, RivalRun, ParkourSchool };
enum class Difficulties { Easy, Normal, Hard };

/// One playable scene.
class LocationsInfo final : public DataAsset {
public:
    static void Describe(Schema<LocationsInfo>& schema);

    int id = 0;
    std::string locationName;  ///< As analytics know it.
    std::string key;           ///< Of its translated name.
    Ref<SceneSettings> sceneSettings;
    Ref<Picture> icon;
};

/// How a mode is shown, and what winning a level of it pays.
class GameModeInfo final : public DataAsset {
public:
    static void Describe(Schema<GameModeInfo>& schema);

    GameMode gameModeType = GameMode::FreeRun;
    Ref<Picture> icon;
    Ref<Picture> sign;
    Color backgroundColor;
    std::string key;
    std::string discription;
    int respect = 0;
};

/// A rule that a level may switch on.
struct GameModuleSettings {
    static void Describe(Schema<GameModuleSettings>& schema);

    bool active = false;
};

struct TimerSettings : GameModuleSettings {
    static void Describe(Schema<TimerSettings>& schema);

    float time = 0;  ///< Seconds on the countdown.
};

struct PointSettings : GameModuleSettings {
    static void Describe(Schema<PointSettings>& schema);

    float pointForWin = 0;  ///< Checkpoints that the player needs.
};

struct EnemySettings : GameModuleSettings {
    static void Describe(Schema<EnemySettings>& schema);

    float pointForLose = 0;  ///< Checkpoints that the rival needs.
};

class LevelsInfo final : public DataAsset {
public:
    static void Describe(Schema<LevelsInfo>& schema);

    Ref<GameModeInfo> GameMode() const { return gameModeInfo; }

    int Id = 0;  ///< Its position in its mission.
    game::GameMode gameMode = game::GameMode::FreeRun;
    TimerSettings timerSettings;
    PointSettings pointSettings;
    EnemySettings enemySettings;

private:
    Ref<GameModeInfo> gameModeInfo;
};

/// A run of levels in one location.
class MissionsInfo final : public DataAsset {
public:
    static void Describe(Schema<MissionsInfo>& schema);

    /// Its position in the list of missions.
    int Id() const { return id; }
    int RequiredLevel() const { return requiredLevel; }
    int LevelCount() const { return static_cast<int>(levelsInfo.size()); }

    bool MissionCompleted() const;
    /// Each set to true raises onMissionCompleted.
    void SetMissionCompleted(bool completed);
    /// The ownership record, which is first granted if the player's level has reached the required one.
    Ref<game::ItemShop> ItemShop() const;

    Ref<LocationsInfo> locationsInfo;
    std::vector<Ref<LevelsInfo>> levelsInfo;
    Event<> onMissionCompleted;

private:
    void OnLoaded() override;

    int id = 0;
    int requiredLevel = 1;
    Ref<GamePointData> levelData;
    Ref<game::ItemShop> itemShop;
};

/// The in-level interface of a mode.
class GameModeObject final : public DataAsset {
public:
    static void Describe(Schema<GameModeObject>& schema);

    GameMode Mode() const { return gameMode; }
    Ref<SceneObject> Prefab() const { return prefab; }

private:
    GameMode gameMode = GameMode::FreeRun;
    Ref<SceneObject> prefab;
};

/// The same, by a path in the resources.
class GameModeAgregator final : public DataAsset {
public:
    static void Describe(Schema<GameModeAgregator>& schema);

    GameMode Mode() const { return mode; }
    const std::string& Sorce() const { return resourceLink; }

private:
    GameMode mode = GameMode::FreeRun;
    std::string resourceLink;
};

/// A placement that belongs to one level.
class LevelPosition final : public DataAsset {
public:
    static void Describe(Schema<LevelPosition>& schema);

    Ref<game::LevelsInfo> LevelsInfo() const { return levelsInfo; }
    Ref<SceneObject> Transform() const { return transform; }

private:
    Ref<game::LevelsInfo> levelsInfo;
    Ref<SceneObject> transform;
};

}  // namespace game
