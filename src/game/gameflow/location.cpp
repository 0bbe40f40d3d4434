/*
 * Starts the stored mission and level of a location and answers questions about its checkpoints.
 * LocationManager wakes first and replaces a stored mission that the scene does not hold, because
 * MissionManager reads the stored mission in its own OnWake to switch levels on or off.
 * LocationManager::OnStart then looks up the chosen level, spawns the characters at its start
 * points and raises onInit. The static queries reach the running location through Instance, and
 * those about untaken checkpoints build on ActiveCheckPoints.
 */
#include "game/gameflow/location.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "game/gameflow/checkpoints.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/level_progress.h"
#include "game/progression/characters.h"

namespace game {
namespace {

// Makes a projection for the range algorithms below, which then compare checkpoints by distance.
// The position is captured by value, so the result does not depend on the caller's variable.
auto DistanceFrom(Vec3 position) {
    return
        [position](const Ref<TriggerCheckPoint>& point) { return glm::distance(point->Owner().Position(), position); };
}

// Replaces what `character` refers to: the old one is destroyed before the new one is made.
// Without a start point the slot ends up empty and the generator is not used, as in a level
// without a rival.
void Spawn(Ref<SceneObject>& character, Ref<CharacterGenerator> generator, Ref<SceneObject> start) {
    if (character) {
        character->Destroy();
    }
    character = start ? generator->Generate(*start) : nullptr;
}

}  // namespace

void CharacterGenerator::Describe(Schema<CharacterGenerator>& schema) {
    schema.Field("currentCharacterContainer", &CharacterGenerator::currentCharacterContainer);
    schema.Field("pool", &CharacterGenerator::pool);
    schema.Field("resourceLink", &CharacterGenerator::resourceLink);
}

Ref<SceneObject> CharacterGenerator::Generate(const SceneObject& start) {
    // With the default link, a character named "Runner" is looked up as "Characters/Runner".
    const std::string path = resourceLink + "/" + currentCharacterContainer->CurrentCharacter()->CharacterName();
    const Ref<SceneObject> character = pool->GetPoolElement(Resources::Load<SceneObject>(path), "");
    if (character) {
        character->SetPosition(start.Position());
        character->SetRotation(start.Rotation());
    }
    return character;
}

void CharacterGenerator::OnDestroy() {
    if (pool) {
        pool->ClearPool();
    }
}

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Field("levelsInfo", &LevelManager::levelsInfo);
    schema.Field("startPoint", &LevelManager::startPoint);
    schema.Field("enemyStartPoint", &LevelManager::enemyStartPoint);
    schema.Field("checkPointsParent", &LevelManager::checkPointsParent);
}

// The list is taken once, so later changes to the hierarchy do not reach it. A level without a
// parent object gets an empty list.
void LevelManager::OnWake() {
    checkPoints = checkPointsParent ? checkPointsParent->GetAllInChildren<TriggerCheckPoint>() : CheckPointList();
}

// Parts that a level lacks are skipped, such as the rival's start point.
void LevelManager::ChangeLevelInformation(bool state) {
    for (const Ref<SceneObject>& object : {startPoint, enemyStartPoint, checkPointsParent}) {
        if (object) {
            object->SetActive(state);
        }
    }
}

void MissionManager::Describe(Schema<MissionManager>& schema) {
    schema.Field("missionsInfo", &MissionManager::missionsInfo);
}

void MissionManager::OnWake() {
    const int mission = LocationInfoManager::Mission();
    const int level = LocationInfoManager::GetLevel(mission);
    levelCheckPointManager = Owner().GetAllInChildren<LevelManager>();
    for (const Ref<LevelManager>& manager : levelCheckPointManager) {
        // Both ids have to match, since levels of different missions may share a number: with
        // mission 3 and level 2 stored, level 2 of mission 1 stays off.
        manager->ChangeLevelInformation(missionsInfo->Id() == mission && manager->levelsInfo->Id == level);
    }
}

// Searches the list that OnWake fills, so it finds nothing before then. Returns null for an
// unknown id.
Ref<LevelManager> MissionManager::GetLevel(int id) const {
    const auto found =
        std::ranges::find(levelCheckPointManager, id, [](const auto& level) { return level->levelsInfo->Id; });
    return found == levelCheckPointManager.end() ? nullptr : *found;
}

void LocationManager::Describe(Schema<LocationManager>& schema) {
    schema.Field("effectPool", &LocationManager::effectPool);
    schema.Field("characterGenerator", &LocationManager::characterGenerator);
    schema.Field("enemyGenerator", &LocationManager::enemyGenerator);
    schema.Field("MissionCheckPointManager", &LocationManager::MissionCheckPointManager);
}

// Has to run before any MissionManager wakes, or they would all switch their levels off for a
// mission that none of them has.
void LocationManager::OnWake() {
    const int mission = LocationInfoManager::Mission();
    if (!FindMission(mission) && !MissionCheckPointManager.empty()) {
        Log::Warning(fmt::format("The stored mission {} is not in this location; its first one is played", mission));
        const Ref<MissionsInfo> first = MissionCheckPointManager.front()->missionsInfo;
        LocationInfoManager::SetMission(first->Id());
        // The location is stored along with the mission, so that the two agree.
        LocationInfoManager::SetLocation(first->locationsInfo->id);
    }
}

void LocationManager::OnStart() {
    *isInit = false;
    // Read again here, since OnWake may have replaced the stored mission.
    const int mission = LocationInfoManager::Mission();
    const int level = LocationInfoManager::GetLevel(mission);
    const Ref<MissionManager> missionManager = FindMission(mission);
    currentCheckPointManager = missionManager ? missionManager->GetLevel(level) : nullptr;
    // Looked up by the ids and not through the level found above, so it does not depend on that
    // level being in the scene.
    currentModeSettings = LocationInfoManager::GetLevelInfo(mission, level);
    if (currentCheckPointManager) {
        Spawn(currentCharacter, characterGenerator, currentCheckPointManager->startPoint);
        Spawn(currentEnemy, enemyGenerator, currentCheckPointManager->enemyStartPoint);
    }
    *isInit = true;
    // Raised after isInit is set, and even when no level was found. Whoever subscribes too late
    // for the event can go by the flag instead.
    GameEventManager::onInit();
}

// Once Instance is empty the static queries give empty answers, and the cleared flag keeps late
// panels from building on a level that has ended.
void LocationManager::OnDisable() {
    *Instance = nullptr;
    *isInit = false;
}

Ref<MissionManager> LocationManager::FindMission(int mission) const {
    const auto found = std::ranges::find(MissionCheckPointManager, mission,
                                         [](const auto& manager) { return manager->missionsInfo->Id(); });
    return found == MissionCheckPointManager.end() ? nullptr : *found;
}

Ref<MissionManager> LocationManager::GetMission(int mission) {
    return *Instance ? (*Instance)->FindMission(mission) : nullptr;
}

// Hands out a copy, so ActiveCheckPoints can erase from it without touching the level's own list.
CheckPointList LocationManager::CheckPoints() {
    const Ref<LevelManager> level = CurrentCheckPointManager();
    return level ? level->checkPoints : CheckPointList();
}

CheckPointList LocationManager::ActiveCheckPoints(Ref<TriggerCheckPoint> exception) {
    CheckPointList points = CheckPoints();
    std::erase_if(points, [&](const Ref<TriggerCheckPoint>& point) {
        // The exception is matched by place and not by identity, so a second checkpoint at the
        // same spot is dropped with it.
        return !point->Active() ||
               (exception && DistanceFrom(exception->Owner().Position())(point) <= TriggerCheckPoint::kSamePlace);
    });
    return points;
}

Ref<TriggerCheckPoint> LocationManager::NearestActiveCheckPoints(Vec3 position, Ref<TriggerCheckPoint> exception) {
    const CheckPointList points = ActiveCheckPoints(exception);
    // The smallest element of an empty range is undefined, hence the test. Among equals the
    // algorithm returns the first.
    return points.empty() ? nullptr : std::ranges::min(points, {}, DistanceFrom(position));
}

Ref<TriggerCheckPoint> LocationManager::SecondNearestActiveCheckPoints(Vec3 position) {
    const Ref<TriggerCheckPoint> nearest = NearestActiveCheckPoints(position);
    // With checkpoints 5, 5 and 9 away, the first two in one place, the answer is the one at 9. It
    // is null when only one place is left.
    return nearest ? NearestActiveCheckPoints(position, nearest) : nullptr;
}

Ref<TriggerCheckPoint> LocationManager::FarthestActiveCheckPoints(Vec3 position, Ref<TriggerCheckPoint> exception) {
    const CheckPointList points = ActiveCheckPoints(exception);
    // The algorithm returns the first of equal maxima, so the reversed view makes it the last of
    // the list: for distances 4, 9, 9 it is the third.
    return points.empty() ? nullptr : std::ranges::max(points | std::views::reverse, {}, DistanceFrom(position));
}

Ref<TriggerCheckPoint> LocationManager::RandomActiveCheckPoints() {
    const CheckPointList points = ActiveCheckPoints();
    return points.empty() ? nullptr
                          : points[static_cast<std::size_t>(Random().Range(0, static_cast<int>(points.size())))];
}

bool LocationManager::IsNearestTwoActivePoints(Vec3 position) {
    const Ref<SceneObject> player = CharacterTransform();
    const auto standsThere = [&](const Ref<TriggerCheckPoint>& point) {
        // The point may be null, as when only one place is left, and then counts as not standing
        // there.
        return point && DistanceFrom(position)(point) < TriggerCheckPoint::kSamePlace;
    };
    return player && (standsThere(NearestActiveCheckPoints(player->Position())) ||
                      standsThere(SecondNearestActiveCheckPoints(player->Position())));
}

// Gives 0 without a player too, so 0 alone does not prove that the player has arrived.
float LocationManager::DistanceFromNearestCheckpoint() {
    const Ref<SceneObject> player = CharacterTransform();
    const Ref<TriggerCheckPoint> nearest = player ? NearestActiveCheckPoints(player->Position()) : nullptr;
    return nearest ? DistanceFrom(player->Position())(nearest) : 0;
}

namespace {

const Registration<CharacterGenerator, LevelManager, MissionManager, LocationManager> registration;

}  // namespace
}  // namespace game
