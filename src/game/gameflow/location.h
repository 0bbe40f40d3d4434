#pragma once

// A location's scene holds all its missions and levels. These components switch on the stored one and start it.

#include <string>
#include <vector>

#include "game/foundation/pool.h"
#include "game/gameflow/level_data.h"
#include "game/prelude.h"

namespace game {

class CurrentCharacterContainer;
class TriggerCheckPoint;

using CheckPointList = std::vector<Ref<TriggerCheckPoint>>;

/// Spawns the character that its container names.
class CharacterGenerator final : public Component {
public:
    static void Describe(Schema<CharacterGenerator>& schema);

    /// Empty when the character has no template.
    Ref<SceneObject> Generate(const SceneObject& start);

private:
    void OnDestroy() override;

    Ref<CurrentCharacterContainer> currentCharacterContainer;
    Ref<Pool> pool;
    std::string resourceLink = "Characters";
};

/// The spawn points and checkpoints of one level.
class LevelManager final : public Component {
public:
    static void Describe(Schema<LevelManager>& schema);

    void ChangeLevelInformation(bool state);

    Ref<LevelsInfo> levelsInfo;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> enemyStartPoint;  ///< Only in a level with a rival.
    Ref<SceneObject> checkPointsParent;
    CheckPointList checkPoints;

private:
    void OnWake() override;
};

/// Stands above the levels of one mission, and leaves only the current one live.
class MissionManager final : public Component {
public:
    static void Describe(Schema<MissionManager>& schema);

    Ref<LevelManager> GetLevel(int id) const;

    Ref<MissionsInfo> missionsInfo;

private:
    void OnWake() override;

    std::vector<Ref<LevelManager>> levelCheckPointManager;
};

/// The root of a location: it spawns the player and the rival and answers questions about the running level. All
/// answers are empty outside a location. It wakes before the rest of its scene.
class LocationManager final : public Component {
public:
    static void Describe(Schema<LocationManager>& schema);

    static inline RunLocal<Ref<LocationManager>> Instance;
    /// The characters are spawned.
    static inline RunLocal<bool> isInit;

    static Ref<LevelManager> CurrentCheckPointManager() { return Current(&LocationManager::currentCheckPointManager); }
    static Ref<Pool> CurrentEffectPool() { return Current(&LocationManager::effectPool); }
    static Ref<LevelsInfo> GetCurrentModeSetting() { return Current(&LocationManager::currentModeSettings); }
    static Ref<SceneObject> CharacterTransform() { return Current(&LocationManager::currentCharacter); }
    static Ref<SceneObject> EnemyTransform() { return Current(&LocationManager::currentEnemy); }
    static Ref<MissionManager> GetMission(int mission);

    static CheckPointList CheckPoints();
    /// Those not yet taken, but for `exception` and any in its place.
    static CheckPointList ActiveCheckPoints(Ref<TriggerCheckPoint> exception = nullptr);
    /// Of equally near ones, the first.
    static Ref<TriggerCheckPoint> NearestActiveCheckPoints(Vec3 position, Ref<TriggerCheckPoint> exception = nullptr);
    static Ref<TriggerCheckPoint> SecondNearestActiveCheckPoints(Vec3 position);
    /// Of equally far ones, the last.
    static Ref<TriggerCheckPoint> FarthestActiveCheckPoints(Vec3 position, Ref<TriggerCheckPoint> exception = nullptr);
    static Ref<TriggerCheckPoint> RandomActiveCheckPoints();
    /// Whether one of the two checkpoints nearest to the player stands at `position`.
    static bool IsNearestTwoActivePoints(Vec3 position);
    /// From the player; 0 when none is left.
    static float DistanceFromNearestCheckpoint();

private:
    template <class T>
    static Ref<T> Current(Ref<T> LocationManager::*member) {
        return *Instance ? (**Instance).*member : nullptr;
    }

    void OnWake() override;
    void OnEnable() override { *Instance = this; }
    void OnStart() override;
    void OnDisable() override;
    Ref<MissionManager> FindMission(int mission) const;

    Ref<Pool> effectPool;
    Ref<CharacterGenerator> characterGenerator;
    Ref<CharacterGenerator> enemyGenerator;
    std::vector<Ref<MissionManager>> MissionCheckPointManager;

    Ref<LevelManager> currentCheckPointManager;
    Ref<LevelsInfo> currentModeSettings;
    Ref<SceneObject> currentCharacter;
    Ref<SceneObject> currentEnemy;
};

}  // namespace game
