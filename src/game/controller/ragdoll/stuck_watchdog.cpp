/*
 * Entering a fall or one of three climbing abilities starts a routine that compares positions at a
 * fixed interval, and leaving the ability or disabling the component stops it. Enabling only
 * subscribes, so an ability already under way is not watched until the next enter event.
 */
#include "game/controller/climbing/ladder.h"
#include "game/controller/climbing/ledge_climbing.h"
#include "game/controller/climbing/wall_climb.h"
#include "game/controller/jumping.h"
#include "game/controller/ragdoll/ragdoll.h"

namespace game {
namespace {

/// Returns a character to the respawn point when it hangs without getting anywhere, or falls without end.
class ResetPosition final : public Component {
public:
    static void Describe(Schema<ResetPosition>& schema) { schema.Field("checkTimeSec", &ResetPosition::checkTimeSec); }

private:
    static constexpr float kLeastProgress = 0.1f;

    void OnEnable() override {
        const std::initializer_list<Ref<ThirdPersonAbility>> thirdPersonAbilities{
            Owner().Require<FallAbility>(), Owner().Require<ClimbingAbility>(), Owner().Require<LadderAbility>(),
            Owner().Require<WallClimb>()};
        for (const Ref<ThirdPersonAbility>& ability : thirdPersonAbilities) {
            Listen(ability->OnEnterAbilityEvent, &ResetPosition::CheckReset);
            Listen(ability->OnExitAbilityEvent, &ResetPosition::StopReset);
        }
    }

    void OnDisable() override { StopReset(); }
    void StopReset() { StopAllRoutines(); }

    void CheckReset() {
        // Stops the earlier watch first, so that two never run side by side.
        StopReset();
        StartRoutine(Watch());
    }

    Routine Watch() {
        while (true) {
            const Vec3 before = Owner().Position();
            co_await Seconds(checkTimeSec);
            const bool falling = bool(Owner().Require<ThirdPersonSystem>()->ActiveAbility().As<FallAbility>());
            // Only the two end points count: a climber who went up and came back to within 0.1 of
            // the start is treated as stuck. A fall needs no such test, since lasting the whole
            // interval is enough.
            if (falling || glm::distance(before, Owner().Position()) < kLeastProgress) {
                // Outside a level there is no respawn point, and the character stays where it is.
                Owner().SetPosition(RespawnPoint().value_or(Owner().Position()));
            }
        }
    }

    float checkTimeSec = 10;
};

const Registration<ResetPosition> registration;

}  // namespace
}  // namespace game
