// Objects in a level that point or reach somewhere. Only content names these components.

#include "engine/navigation/nav_mesh.h"
#include "engine/render/mesh.h"
#include "game/gameflow/checkpoints.h"
#include "game/gameflow/location.h"

namespace game {
namespace {

/// A compass arrow, which turns slowly towards its target and fades when there is none.
class lookat final : public Component {
public:
    // Decides the height the arrow aims at: LookAt takes that of the target, so the arrow may
    // tilt, and IgnorHeight takes the arrow's own, so it stays level.
    enum class CompassState { LookAt, IgnorHeight };

    static void Describe(Schema<lookat>& schema) {
        schema.Field("m_CompassState", &lookat::m_CompassState);
        schema.Field("obj", &lookat::obj);
        schema.Field("arrowMaterial", &lookat::arrowMaterial);
    }

    Ref<SceneObject> obj;

private:
    static constexpr float kFollowRate = 0.01f;
    // Alpha per second, so a full fade in or out takes two seconds.
    static constexpr float kFadeRate = 0.5f;

    void OnStart() override {
        // Content may leave the material out; a mesh must then be found on the object or below it.
        if (!arrowMaterial) {
            arrowMaterial = Owner().GetInChildren<Mesh>()->SharedMaterial();
        }
        if (obj) {
            // The smoothed point starts on the target. From its default of zero the arrow would
            // first swing over from the world's origin.
            correctionVector = obj->Position();
        }
    }

    void OnFrame() override {
        // Runs without a target as well, which is what fades the arrow out. It keeps its last
        // rotation meanwhile.
        arrowMaterial->color.a = MoveTowards(arrowMaterial->color.a, obj ? 1 : 0, kFadeRate * Time::Delta());
        if (obj) {
            correctionVector = Lerp(correctionVector, obj->Position(), Time::Step() * kFollowRate);
            // The lerp moves all three axes, then the height is overwritten, so only the
            // horizontal part lags behind the target.
            correctionVector.y = (m_CompassState == CompassState::IgnorHeight ? Owner() : *obj).Position().y;
            Owner().LookAt(correctionVector);
        }
    }

    CompassState m_CompassState = CompassState::LookAt;
    Ref<Material> arrowMaterial;
    Vec3 correctionVector{0};
};

/// Heads along the walkable path to the nearest checkpoint.
class DirectionController final : public Component {
public:
    static void Describe(Schema<DirectionController>& schema) {
        schema.Field("frequency", &DirectionController::frequency);
    }

private:
    void OnAfterFrame() override {
        elapsed += Time::Delta();
        if (elapsed > frequency) {
            // Subtracting keeps the remainder, where a reset to zero would lengthen each interval:
            // at 2.1 seconds with a frequency of 2, the next count starts from 0.1.
            elapsed -= frequency;
            // When no checkpoint is found the previous path stays in use, and with it the heading.
            if (const Ref<TriggerCheckPoint> nearest = LocationManager::NearestActiveCheckPoints(Owner().Position())) {
                path = NavMesh::CalculatePath(Owner().Position(), nearest->Owner().Position());
            }
        }
        // The first two corners are the start of the path and its first turn. A path with fewer,
        // such as the empty one before the first search, gives no direction, so the rotation is
        // left alone.
        if (path.corners.size() >= 2) {
            Owner().SetRotation(LookRotation(path.corners[1] - path.corners[0]));
        }
    }

    float frequency = 2;  // Seconds between searches.
    float elapsed = 0;
    NavMeshPath path;
};

/// Places the objects at the two ends of a ladder, each time it is enabled.
class LadderBound final : public Component {
public:
    struct Bound {
        static void Describe(Schema<Bound>& schema) {
            schema.Field("active", &Bound::active);
            schema.Field("bound", &Bound::bound);
            schema.Field("position", &Bound::position);
            schema.Field("scale", &Bound::scale);
        }

        bool GetActive() const { return active; }
        Ref<SceneObject> GetBound() const { return bound; }
        float GetPosition() const { return position; }
        Vec3 GetScale() const { return scale; }

        bool active = true;
        Ref<SceneObject> bound;
        // Height above the parent's origin, in its local space; Apply sets the other two
        // coordinates to zero.
        float position = 0.6f;
        Vec3 scale{2, 0.04f, 2};
    };

    static void Describe(Schema<LadderBound>& schema) {
        schema.Field("topBound", &LadderBound::topBound);
        schema.Field("bottomBound", &LadderBound::bottomBound);
    }

private:
    // An end without an object is skipped. One that is not active is only switched off, and its
    // position and scale stay as they are.
    static void Apply(const Bound& end) {
        const Ref<SceneObject> object = end.GetBound();
        if (!object) {
            return;
        }
        object->SetActive(end.GetActive());
        if (end.GetActive()) {
            object->SetLocalPosition(kUp * end.GetPosition());
            object->SetLocalScale(end.GetScale());
        }
    }

    void OnEnable() override {
        Apply(topBound);
        Apply(bottomBound);
    }

    Bound topBound;
    Bound bottomBound;
};

const Registration<lookat, DirectionController, LadderBound> registration;

}  // namespace
}  // namespace game
