// Components that fit a location's scene to the current level. Only content names them.

#include <algorithm>

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "game/gameflow/level_progress.h"

namespace game {
namespace {

/// The first of the assets that is meant for the current level's mode.
template <class Asset>
Ref<Asset> ForCurrentMode(const std::vector<Ref<Asset>>& assets) {
    // The current level must exist, since the lookup gives an empty reference for a stored mission
    // or level that is not in the list. LocationInfoManager leads such a save back to the first
    // one when it is enabled.
    const GameMode mode = LocationInfoManager::CurrentLevelInfo()->gameMode;
    // Calling Mode through the projection lets one search serve both kinds of asset. No entry may
    // be empty, and of two entries for the same mode the earlier one wins.
    const auto found = std::ranges::find(assets, mode, [](const Ref<Asset>& asset) { return asset->Mode(); });
    return found == assets.end() ? nullptr : *found;
}

/// Places the template of the level's mode.
class GameModeLoader final : public Component {
public:
    static void Describe(Schema<GameModeLoader>& schema) {
        schema.Field("defaultObject", &GameModeLoader::defaultObject);
        schema.Field("gameModeObjects", &GameModeLoader::gameModeObjects);
        schema.Field("parent", &GameModeLoader::parent);
    }

private:
    void OnWake() override {
        const Ref<GameModeObject> chosen = ForCurrentMode(gameModeObjects);
        // A mode without an entry falls back to defaultObject, which has to be set for that case.
        Instantiate((chosen ? chosen : defaultObject)->Prefab(), {.parent = parent});
    }

    Ref<GameModeObject> defaultObject;
    std::vector<Ref<GameModeObject>> gameModeObjects;
    Ref<SceneObject> parent;
};

/// The same from the resources, so that only the template that is needed is loaded.
class GameAgregatorLoader final : public Component {
public:
    static void Describe(Schema<GameAgregatorLoader>& schema) {
        schema.Field("defaultLink", &GameAgregatorLoader::defaultLink);
        schema.Field("gameModeAgregators", &GameAgregatorLoader::gameModeAgregators);
    }

private:
    void OnWake() override {
        const Ref<GameModeAgregator> chosen = ForCurrentMode(gameModeAgregators);
        // Both choices are existing strings, so this refers to the asset's own path or the
        // component's own and copies neither.
        const std::string& loadedLink = chosen ? chosen->Sorce() : defaultLink;
        const Ref<SceneObject> found = Resources::Load<SceneObject>(loadedLink);
        // A wrong path stops here with its text in the message, which a failure inside Instantiate
        // might not tell.
        if (!found) {
            throw DataError("There is no template at the resource path " + loadedLink);
        }
        // Unlike GameModeLoader, this names no parent for the new object.
        Instantiate(found);
    }

    std::string defaultLink;
    std::vector<Ref<GameModeAgregator>> gameModeAgregators;
};

/// Places a template in one level only.
class LocationGameObjectsManager final : public Component {
public:
    static void Describe(Schema<LocationGameObjectsManager>& schema) {
        schema.Field("missionsInfo", &LocationGameObjectsManager::missionsInfo);
        schema.Field("levelInfo", &LocationGameObjectsManager::levelInfo);
        schema.Field("objectsPrefab", &LocationGameObjectsManager::objectsPrefab);
    }

private:
    void OnWake() override {
        const int mission = LocationInfoManager::Mission();
        // Level ids start at 0 in every mission, so the mission has to match too. With mission 1
        // and level 2 authored, level 2 of mission 0 places nothing. Comparing the id with the
        // stored level works because loading a mission requires each id to equal its position.
        if (missionsInfo->Id() == mission && levelInfo->Id == LocationInfoManager::GetLevel(mission)) {
            Instantiate(objectsPrefab);
        }
    }

    Ref<MissionsInfo> missionsInfo;
    Ref<LevelsInfo> levelInfo;
    Ref<SceneObject> objectsPrefab;
};

// Records that the current level has been entered. It happens at the start, so the level counts as
// played whether the run is later won, lost or abandoned.
class LevelPlayedSetter final : public Component {
    void OnStart() override {
        LevelPlayedHandler::SetPlayedLevel(*LocationInfoManager::CurrentLevelInfo(),
                                           *LocationInfoManager::CurrentMissionInfo());
    }
};

/// Moves an object elsewhere in one level.
class LevelElementPosition final : public Component {
public:
    static void Describe(Schema<LevelElementPosition>& schema) {
        schema.Field("levelsInfo", &LevelElementPosition::levelsInfo);
        schema.Field("targetObject", &LevelElementPosition::targetObject);
        schema.Field("targetPosotion", &LevelElementPosition::targetPosotion);
    }

private:
    void OnEnable() override {
        // Compares the level assets and not their ids, which repeat from mission to mission. In
        // other levels the object stays where it was authored.
        if (LocationInfoManager::CurrentLevelInfo() == levelsInfo) {
            // Only the position is taken over; the rotation of the target object remains its own.
            targetObject->SetPosition(targetPosotion->Position());
        }
    }

    Ref<LevelsInfo> levelsInfo;
    Ref<SceneObject> targetObject;
    Ref<SceneObject> targetPosotion;
};

/// Gives its object the placement that is listed for the current level, if one is.
class ProjectorLevelPostion final : public Component {
public:
    static void Describe(Schema<ProjectorLevelPostion>& schema) {
        schema.Field("levelPositions", &ProjectorLevelPostion::levelPositions);
    }

private:
    void OnStart() override {
        // The first entry for the level is used. Without one the search reaches the end and the
        // object keeps its authored placement.
        const auto found = std::ranges::find(levelPositions, LocationInfoManager::CurrentLevelInfo(),
                                             [](const auto& position) { return position->LevelsInfo(); });
        if (found != levelPositions.end()) {
            // The local values are copied as they are, so they take effect relative to this
            // object's own parent, even if the listed transform has a different one.
            Owner().SetLocalPosition((*found)->Transform()->LocalPosition());
            Owner().SetLocalRotation((*found)->Transform()->LocalRotation());
        }
    }

    std::vector<Ref<LevelPosition>> levelPositions;
};

// Gives a material its lightmap on waking. The material is the one that content refers to, not one
// looked up on the owner, and its shader must read the texture under the name "_Lightmap".
class LightMapSetter final : public Component {
public:
    static void Describe(Schema<LightMapSetter>& schema) {
        schema.Field("material", &LightMapSetter::material);
        schema.Field("lightmapData", &LightMapSetter::lightmapData);
    }

private:
    void OnWake() override { material->SetTexture("_Lightmap", lightmapData); }

    Ref<Material> material;
    Ref<Picture> lightmapData;
};

const Registration<GameModeLoader, GameAgregatorLoader, LocationGameObjectsManager, LevelPlayedSetter,
                   LevelElementPosition, ProjectorLevelPostion, LightMapSetter>
    registration;

}  // namespace
}  // namespace game
