// Moves that count as tricks earn trick points within a level, which its result turns into parkour points.
// Only content names these types.

#include "engine/animation/animator_controller.h"
#include "game/foundation/game_point_data.h"
#include "game/foundation/saturating.h"
#include "game/gameflow/readouts.h"
#include "game/gameflow/team_controller.h"
#include "game/interface/views/abstract_views.h"

namespace game {
namespace {

/// Marks a state of the athlete's animator as a trick.
class TricksHandler final : public StateBehaviour {
public:
    static inline StaticEvent<> onMakeTricks;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) override {
        // The rival has the same states, and must earn the player nothing.
        const Ref<TeamController> team = animator.Owner().Get<TeamController>();
        if (!team || team->player) {
            onMakeTricks();
        }
    }
};

/// Passes each trick on to content.
class TricksView final : public Component {
public:
    static void Describe(Schema<TricksView>& schema) { schema.Field("onMakeTricks", &TricksView::onMakeTricks); }

private:
    void OnEnable() override {
        Listen(TricksHandler::onMakeTricks, [this] { onMakeTricks(); });
    }

    AuthoredEvent<> onMakeTricks;
};

class TricksPointCleaner final : public Component {
public:
    static void Describe(Schema<TricksPointCleaner>& schema) {
        schema.Field("tricksData", &TricksPointCleaner::tricksData);
    }

private:
    void OnEnable() override { tricksData->SetValue(0); }

    Ref<GamePointData> tricksData;
};

/// Adds the trick points to the parkour points, each time it is enabled.
class ParkourPointSaver final : public Component {
public:
    static void Describe(Schema<ParkourPointSaver>& schema) {
        schema.Field("tricksData", &ParkourPointSaver::tricksData);
        schema.Field("parkourPointData", &ParkourPointSaver::parkourPointData);
        schema.Field("onUpgrade", &ParkourPointSaver::onUpgrade);
    }

private:
    void OnEnable() override {
        parkourPointData->SetValue(SaturatingAdd(parkourPointData->Value(), tricksData->Value()));
        onUpgrade();
    }

    Ref<GamePointData> tricksData;
    Ref<GamePointData> parkourPointData;
    AuthoredEvent<> onUpgrade;
};

/// Counts the level's trick points up.
class ParkourPointView final : public AbstractTextView {
public:
    static void Describe(Schema<ParkourPointView>& schema) {
        schema.Field("tricksPoint", &ParkourPointView::tricksPoint);
        schema.Field("speed", &ParkourPointView::speed);
    }

private:
    void OnEnable() override { CountUp(*this, TextView, tricksPoint->Value(), speed); }

    Ref<GamePointData> tricksPoint;
    float speed = 1;  // Seconds.
};

const Registration<TricksHandler, TricksView, TricksPointCleaner, ParkourPointSaver, ParkourPointView> registration;

}  // namespace
}  // namespace game
