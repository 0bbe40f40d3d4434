// The markers that lead to the checkpoints: on the minimap, and over the world. Only content names these components.

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/format.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/gameflow/checkpoints.h"
#include "game/gameflow/game_event_manager.h"
#include "game/gameflow/location.h"
#include "game/gameflow/readouts.h"
#include "game/gameflow/sub_panel.h"

namespace game {
namespace {

/// Something in the world, and its marker.
struct MapGenerator {
    Ref<SceneObject> globalPoint;
    // Empty when there was no pool to take a marker from.
    Ref<SceneObject> localPoint;
};

/// The pooled markers of one map.
class Markers {
public:
    /// Forgets all markers, and takes further ones from that pool, which may be empty.
    void Reset(Ref<Pool> markerPool, PoolElement markerElement) {
        // The new pool is stored first, so it is the one cleared below. Markers still out from an
        // earlier use of it go back before the first Add.
        pool = markerPool;
        element = std::move(markerElement);
        records.clear();
        if (pool) {
            pool->ClearPool();
        }
    }

    // Only pairs the point with a marker and does not record it. The minimap uses this for the
    // rival, which must stay out of the checkpoint records.
    MapGenerator Make(Ref<SceneObject> point, const PoolElement& look) const {
        const Ref<SceneObject> marker = pool ? pool->GetPoolElement(look.Prefab(), look.Id()) : nullptr;
        if (marker) {
            // A pooled marker can come back with the scale that FloatMarkers gave it last, which
            // may be 0.
            marker->SetLocalScale(Vec3(1));
        }
        return {point, marker};
    }

    void Add(Ref<SceneObject> point) {
        // A marker that is out of sight is inactive, and the pool would hand it out a second time.
        for (const MapGenerator& record : Live()) {
            // This holds only until the owner's next update, which decides anew which markers are
            // in sight.
            record.localPoint->SetActive(true);
        }
        records.push_back(Make(point, element));
    }

    void AddActiveCheckPoints() {
        for (const Ref<TriggerCheckPoint>& point : LocationManager::ActiveCheckPoints()) {
            Add(point->Owner());
        }
    }

    // A point without a record is ignored, so a repeated removal does no harm.
    void Remove(Ref<SceneObject> point) {
        const auto found = std::ranges::find(records, point, &MapGenerator::globalPoint);
        if (found != records.end()) {
            if (pool) {
                // The marker goes back before the erase, which invalidates `found`.
                pool->DisablePoolElement(found->localPoint);
            }
            records.erase(found);
        }
    }

    // Returns a copy without the records that lack a world object or a marker, so callers can use
    // both without a test. The records themselves stay.
    std::vector<MapGenerator> Live() const {
        std::vector<MapGenerator> live = records;
        std::erase_if(live, [](const MapGenerator& record) { return !record.globalPoint || !record.localPoint; });
        return live;
    }

private:
    Ref<Pool> pool;
    PoolElement element;
    std::vector<MapGenerator> records;
};

/// A panel whose markers follow the level's checkpoints.
class MapPanel : public AbstractSubPanel {
protected:
    // Creates the markers for the level that is running. Called at onInit, or at once if the
    // characters are already spawned when the panel subscribes.
    virtual void Build() = 0;

    Markers checkPoints;

private:
    void Subscribe() override {
        Listen(GameEventManager::onRemoveCheckPointTranform,
               [this](Ref<SceneObject> point) { checkPoints.Remove(point); });
        Listen(GameEventManager::onAddCheckPointTranform, [this](Ref<SceneObject> point) { checkPoints.Add(point); });
        Listen(GameEventManager::onInit, &MapPanel::Build);
        // A lesson reveals the maps long after the level has begun.
        if (*LocationManager::isInit) {
            Build();
        }
    }
};

/// On a character: the camera through which the minimap sees its surroundings.
class MiniMapMark final : public Component {
public:
    static void Describe(Schema<MiniMapMark>& schema) { schema.Field("miniMapCam", &MiniMapMark::miniMapCam); }

    Ref<Camera> miniMapCam;
};

// Refreshes the minimap in each frame: it picks sprite, size and place for the checkpoint markers,
// writes the distance to the nearest one, and then places and turns the rival's marker.
class GameMiniMapSubPanel final : public MapPanel {
public:
    static void Describe(Schema<GameMiniMapSubPanel>& schema) {
        schema.Field("miniMapPool", &GameMiniMapSubPanel::miniMapPool);
        schema.Field("pointPoolElement", &GameMiniMapSubPanel::pointPoolElement);
        schema.Field("enemyPoolElement", &GameMiniMapSubPanel::enemyPoolElement);
        schema.Field("character", &GameMiniMapSubPanel::character);
        schema.Field("minDistance", &GameMiniMapSubPanel::minDistance);
        schema.Field("upCheckPoint", &GameMiniMapSubPanel::upCheckPoint);
        schema.Field("bottomCheckPoint", &GameMiniMapSubPanel::bottomCheckPoint);
        schema.Field("checkPoint", &GameMiniMapSubPanel::checkPoint);
        schema.Field("changeHeight", &GameMiniMapSubPanel::changeHeight);
        schema.Field("bound", &GameMiniMapSubPanel::bound);
        schema.Field("coef", &GameMiniMapSubPanel::coef);
    }

private:
    void Init() override { checkPoints.Reset(miniMapPool, pointPoolElement); }

    void Build() override {
        const Ref<SceneObject> player = LocationManager::CharacterTransform();
        // Without a player there is no camera, and OnFrame then does nothing.
        characterMain = player ? player->Require<MiniMapMark>()->miniMapCam : nullptr;
        checkPoints.AddActiveCheckPoints();
        if (const Ref<SceneObject> rival = LocationManager::EnemyTransform()) {
            // Kept apart from the checkpoints, or OnFrame would give the rival a checkpoint's
            // sprite and, in a time race, hide it.
            enemyPoint = checkPoints.Make(rival, enemyPoolElement);
        }
    }

    void OnFrame() override {
        const Ref<SceneObject> player = LocationManager::CharacterTransform();
        // CheckPoints also counts those already taken, so the map goes on after the last one: the
        // distance reads "0m" and the rival still moves. Only a level that has none at all stops
        // here.
        if (!player || !characterMain || LocationManager::CheckPoints().empty()) {
            return;
        }
        const bool timeRace = LocationManager::GetCurrentModeSetting()->gameMode == GameMode::TimeRace;
        const Ref<TriggerCheckPoint> nearest = LocationManager::NearestActiveCheckPoints(player->Position());
        for (const MapGenerator& record : checkPoints.Live()) {
            const Vec3 position = record.globalPoint->Position();
            if (timeRace) {
                // A time race shows just the markers at the two places nearest to the player.
                // Other modes leave the visibility alone.
                record.localPoint->SetActive(LocationManager::IsNearestTwoActivePoints(position));
            }
            // Markers away from the nearest checkpoint are drawn at half size. When none is left,
            // `nearest` is null and nothing is halved.
            const bool small =
                nearest && glm::distance(nearest->Owner().Position(), position) > TriggerCheckPoint::kSamePlace;
            Dress(*record.localPoint, position.y - player->Position().y, small);
            Place(record);
        }
        Write(minDistance, fmt::format("{}m", RoundHalfToEven(LocationManager::DistanceFromNearestCheckpoint())));
        if (enemyPoint.globalPoint && enemyPoint.localPoint) {
            Place(enemyPoint);
            // The rival's heading relative to the player's: headings of 90 for the player and 30
            // for the rival give a turn of 60, and equal headings give 0.
            const float turn = EulerAngles(player->Rotation()).y - EulerAngles(enemyPoint.globalPoint->Rotation()).y;
            enemyPoint.localPoint->SetLocalRotation(AngleAxis(turn, kForward));
        }
    }

    void Dress(SceneObject& marker, float height, bool small) const {
        const Ref<Image> image = marker.Require<Image>();
        // With the default of 3, a checkpoint 4 above the player gets the upper sprite and one 4
        // below the bottom sprite. A difference of exactly 3 still counts as level.
        image->SetSprite(height > changeHeight ? upCheckPoint : height < -changeHeight ? bottomCheckPoint : checkPoint);
        // The size must be restored before the halving, because this runs in each frame: a marker
        // of 32 would otherwise shrink to 16, 8, 4 and so on.
        image->SetNativeSize();
        if (small) {
            RectTransform& rect = RectTransform::Of(marker);
            rect.SetSizeDelta(rect.SizeDelta() / 2.0f);
        }
    }

    // Needs characterMain and both ends of the record, which OnFrame checks before it calls.
    void Place(const MapGenerator& record) const {
        const Vec2 projected = characterMain->WorldToScreenPoint(record.globalPoint->Position());
        const Vec2 point = projected * coef + Vec2(character->LocalPosition());
        // A point beyond the edge sticks to the border, so its direction stays readable: with the
        // default bound, (200, -120) becomes (160, -100).
        RectTransform::Of(*record.localPoint).SetAnchoredPosition(glm::clamp(point, -bound, bound));
    }

    Ref<Pool> miniMapPool;
    PoolElement pointPoolElement;
    PoolElement enemyPoolElement;
    Ref<SceneObject> character;
    Ref<Text> minDistance;
    Ref<Picture> upCheckPoint;
    Ref<Picture> bottomCheckPoint;
    Ref<Picture> checkPoint;
    float changeHeight = 3;
    // Half the width and half the height, as the clamp runs from -bound to bound.
    Vec2 bound{160, 100};
    float coef = 0.01f;  // Units of the map for each pixel of the camera.
    MapGenerator enemyPoint;
    Ref<Camera> characterMain;
};

// Two distances from the player, not a position: below the first a marker has no size, from the
// second on it is full.
constexpr Vec2 kMarkerDistances{15, 20};
constexpr float kMarkerHeight = 3;

/// Puts each marker over its checkpoint on the screen. It vanishes nearer than `bound.x`, and is whole from `bound.y`.
void FloatMarkers(const Markers& markers, Ref<SceneObject> player, Vec2 bound) {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera or a player the markers stay as they were.
    if (!camera || !player) {
        return;
    }
    for (const auto& [point, marker] : markers.Live()) {
        const Vec3 above = point->Position() + kUp * kMarkerHeight;
        const Vec3 view = camera->WorldToViewportPoint(above);
        // Inside the picture x and y lie between 0 and 1. The test of z is needed as well, since a
        // point behind the camera can project into that square.
        const bool visible = view.z > 0 && view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
        marker->SetActive(visible);
        if (visible) {
            // The depth is dropped, so the marker lies flat on the screen.
            marker->SetPosition(Vec3(Vec2(camera->WorldToScreenPoint(above)), 0));
            const float distance = glm::distance(point->Position(), player->Position());
            // With 15 and 20, a distance of 14 gives 0, 15 gives 0.75, 18 gives 0.9, and 20 or
            // more gives 1. The distance is taken to the checkpoint itself, not to the raised
            // point. A marker of scale 0 is still active.
            marker->SetLocalScale(Vec3(distance < bound.x ? 0 : std::min(distance / bound.y, 1.0f)));
        }
    }
}

class GameBigMapSubPanel final : public MapPanel {
public:
    static void Describe(Schema<GameBigMapSubPanel>& schema) {
        schema.Field("mapPool", &GameBigMapSubPanel::mapPool);
        schema.Field("targetPointPrefab", &GameBigMapSubPanel::targetPointPrefab);
        schema.Field("boundDistance", &GameBigMapSubPanel::boundDistance);
    }

private:
    void Init() override { checkPoints.Reset(mapPool, {"", targetPointPrefab}); }

    void Build() override {
        player = LocationManager::CharacterTransform();
        // Drops the markers of an earlier build, which would otherwise appear twice if onInit is
        // raised again.
        Init();
        checkPoints.AddActiveCheckPoints();
    }

    // After the camera has moved, or the markers would trail behind a turning view.
    void OnAfterFrame() override { FloatMarkers(checkPoints, player, boundDistance); }

    Ref<Pool> mapPool;
    Ref<SceneObject> targetPointPrefab;
    Vec2 boundDistance = kMarkerDistances;
    Ref<SceneObject> player;
};

struct MapPanelInfo {
    static void Describe(Schema<MapPanelInfo>& schema) {
        schema.Field("map", &MapPanelInfo::map);
        schema.Field("mapPool", &MapPanelInfo::mapPool);
        schema.Field("targetPointPrefab", &MapPanelInfo::targetPointPrefab);
    }

    Ref<SceneObject> map;
    Ref<Pool> mapPool;
    Ref<SceneObject> targetPointPrefab;
};

/// The same markers, driven by content.
class BigMapGenerator final : public Component {
public:
    // Nothing here runs by itself. Content has to call StartGenerateLevel first, report
    // checkpoints that come and go, and call MapUpdate whenever the markers should follow the
    // view.
    static void Describe(Schema<BigMapGenerator>& schema) {
        schema.Field("mapPanelInfo", &BigMapGenerator::mapPanelInfo);
        schema.Field("boundDistance", &BigMapGenerator::boundDistance);
        schema.Operation("StartGenerateLevel", &BigMapGenerator::StartGenerateLevel);
        schema.Operation("RemoveAll", &BigMapGenerator::RemoveAll);
        schema.Operation("AddCheckPointTranform", &BigMapGenerator::AddCheckPointTranform);
        schema.Operation("RemoveCheckPointTranform", &BigMapGenerator::RemoveCheckPointTranform);
        schema.Operation("MapUpdate", &BigMapGenerator::MapUpdate);
    }

    void StartGenerateLevel() {
        // The player is found by tag here, not through LocationManager as in the panels.
        player = Scene::FindTagged("Player");
        RemoveAll();
        checkPoints.AddActiveCheckPoints();
    }
    // Also gives the markers their pool and prefab. A checkpoint added before the first call is
    // recorded without a marker and stays invisible.
    void RemoveAll() { checkPoints.Reset(mapPanelInfo.mapPool, {"", mapPanelInfo.targetPointPrefab}); }
    void AddCheckPointTranform(Ref<SceneObject> point) { checkPoints.Add(point); }
    void RemoveCheckPointTranform(Ref<SceneObject> point) { checkPoints.Remove(point); }
    // Does nothing until StartGenerateLevel has found a player.
    void MapUpdate() { FloatMarkers(checkPoints, player, boundDistance); }

private:
    MapPanelInfo mapPanelInfo;
    Vec2 boundDistance = kMarkerDistances;
    Markers checkPoints;
    Ref<SceneObject> player;
};

// MapPanel is not listed because it is abstract: its Build is left to the two panels.
const Registration<MiniMapMark, GameMiniMapSubPanel, GameBigMapSubPanel, BigMapGenerator> registration;

}  // namespace
}  // namespace game
