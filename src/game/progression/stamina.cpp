#include "game/progression/stamina.h"

namespace game {

void Stamina::Describe(Schema<Stamina>& schema) {
    schema.Field("skillValue", &Stamina::skillValue);
}

void Stamina::OnStart() {
    restoreSpeed = skillValue * USED_VALUE;
}

bool Stamina::TryUse(float cost) {
    if (!CanUse(cost)) {
        return false;
    }
    value -= cost;
    OnUpdateValue(value);
    if (!refill.Running()) {
        refill = StartRoutine(Refill());
    }
    return true;
}

Routine Stamina::Refill() {
    while (value != MAX_VALUE) {
        value = MoveTowards(value, MAX_VALUE, Time::Delta() * restoreSpeed / STAMINA_MAX_VALUE);
        OnUpdateValue(value);
        co_await NextFrame();
    }
}

namespace {
const Registration<Stamina> registration;
}  // namespace

}  // namespace game
