#pragma once

#include "game/prelude.h"

namespace game {

class CharacterParameterDataContainer;
class SkillData;

/// What jumps and rolls spend: from 0 to 1, refilled over game time.
class Stamina final : public Component {
public:
    static constexpr float MAX_VALUE = 1;
    /// The cost of one jump or roll.
    static constexpr float USED_VALUE = 0.25f;
    /// With a skill value of 1, one cost comes back in this many seconds.
    static constexpr float STAMINA_MAX_VALUE = 5;

    static void Describe(Schema<Stamina>& schema);

    float Value() const { return value; }
    /// Only stores; no event is raised and no refill starts.
    void SetValue(float stored) { value = stored; }
    bool CanUse(float cost) const { return cost >= 0 && cost <= value; }
    /// Spends the cost if it can.
    bool TryUse(float cost);

    Event<float> OnUpdateValue;

private:
    void OnStart() override;
    Routine Refill();

    Ref<CharacterParameterDataContainer> container;
    Ref<SkillData> skill;
    float skillValue = 1;  // For an athlete without a container.
    float value = MAX_VALUE;
    float restoreSpeed = 0;
    RoutineHandle refill;
};

}  // namespace game
