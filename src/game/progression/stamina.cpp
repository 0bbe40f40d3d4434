/*
 * Spends and refills an athlete's stamina, and draws the player's on an image. TryUse takes a
 * cost, raises OnUpdateValue and starts Refill unless it is running; Refill climbs back to the
 * maximum and raises the same event at each step. StaminaView searches for the player's component,
 * subscribes to that event and copies each value to its image. The refill speed is 0 until OnStart
 * has run.
 */
#include "game/progression/stamina.h"

#include "engine/ui/image.h"
#include "game/gameflow/team_controller.h"
#include "game/progression/worn_cards.h"

namespace game {

void Stamina::Describe(Schema<Stamina>& schema) {
    schema.Field("container", &Stamina::container);
    schema.Field("skill", &Stamina::skill);
    schema.Field("skillValue", &Stamina::skillValue);
}

void Stamina::OnStart() {
    // A skill value of 1 gives 0.25. Refill divides that by 5, so 0.05 returns each second: one
    // cost in 5 seconds, an empty bar in 20.
    restoreSpeed = (container ? container->GetBonusDataValue(skill) : skillValue) * USED_VALUE;
}

bool Stamina::TryUse(float cost) {
    if (!CanUse(cost)) {
        return false;
    }
    value -= cost;
    OnUpdateValue(value);
    // Spending during a refill must not start a second routine, or the two would refill at double
    // speed.
    if (!refill.Running()) {
        refill = StartRoutine(Refill());
    }
    return true;
}

Routine Stamina::Refill() {
    // The exact comparison relies on MoveTowards stopping at the target and not passing it.
    while (value != MAX_VALUE) {
        value = MoveTowards(value, MAX_VALUE, Time::Delta() * restoreSpeed / STAMINA_MAX_VALUE);
        OnUpdateValue(value);
        co_await NextFrame();
    }
}

namespace {

/// Fills the image on its object with the player's stamina.
class StaminaView final : public Component {
    /// Real seconds between two searches for the player.
    static constexpr float TRY_INIT_TIME = 1;

    void OnWake() override { image = Owner().Require<Image>(); }
    void OnEnable() override { StartRoutine(TryInit()); }
    void UpdateView(float value) { image->SetFillAmount(value); }

    Routine TryInit() {
        // The athletes are spawned in the scene's first frame.
        co_await NextFrame();
        // Once found, the component is kept, so enabling the view again does not subscribe twice.
        while (!stamina && !FindPlayer()) {
            co_await RealSeconds(TRY_INIT_TIME);
        }
    }

    bool FindPlayer() {
        for (const Ref<Stamina>& candidate : Scene::FindAll<Stamina>()) {
            const Ref<TeamController> team = candidate->Owner().Get<TeamController>();
            // An athlete without a TeamController is taken for the player.
            if (!team || team->player) {
                stamina = candidate;
                stamina->OnUpdateValue.Add(this, &StaminaView::UpdateView);
                // The event comes only with a change, so the present value is drawn now.
                UpdateView(stamina->Value());
                return true;
            }
        }
        return false;
    }

    Ref<Image> image;
    Ref<Stamina> stamina;
};

const Registration<Stamina, StaminaView> registration;

}  // namespace

}  // namespace game
