// What an athlete's skills do in a level, and how the menu shows them.

#include "engine/ui/text.h"
#include "game/controller/jumping.h"
#include "game/foundation/saturating.h"
#include "game/input/input_drivers.h"
#include "game/interface/widgets/small_widgets.h"
#include "game/progression/item_shop.h"
#include "game/progression/worn_cards.h"

namespace game {
namespace {

/// Stands on an athlete and hands one skill's value over, once for each spawn.
class ParameterController : public Component {
public:
    static void Describe(Schema<ParameterController>& schema) {
        schema.Field("container", &ParameterController::container);
        schema.Field("skill", &ParameterController::skill);
    }

protected:
    // Looked up at each call and not kept. The controllers that call it in OnStart fix the value
    // for the whole spawn, while ParameterMasteryController sees the present value at each trick.
    float parameterValue() const { return container->GetBonusDataValue(skill); }

private:
    Ref<CharacterParameterDataContainer> container;
    Ref<SkillData> skill;
};

// Adds to the speed the input controller already has, so running it twice on one athlete would
// count the skill twice.
class ParameterSpeedController final : public ParameterController {
    void OnStart() override { Owner().Require<AbtractInputController>()->AddSpeed(parameterValue()); }
};

// Sets the controller's delay, replacing what was there. It does not touch the Stamina component,
// which reads a skill of its own.
class ParameterStaminaController final : public ParameterController {
    void OnStart() override { Owner().Require<AbtractInputController>()->SetDelay(parameterValue()); }
};

// Expects a JumpAbility on the same object and replaces its maximum height.
class ParameterJumpController final : public ParameterController {
    void OnStart() override { Owner().Require<JumpAbility>()->SetMaxJumpHeight(parameterValue()); }
};

/// Turns tricks into points. With a tournament record, only while the player takes part.
class ParameterMasteryController final : public ParameterController {
public:
    static void Describe(Schema<ParameterMasteryController>& schema) {
        schema.Inherit<ParameterController>();
        schema.Field("tricksPoint", &ParameterMasteryController::tricksPoint);
        schema.Field("tournament", &ParameterMasteryController::tournament);
        schema.Operation("AddTricksTime", &ParameterMasteryController::AddTricksTime);
    }

    // Called from content by its operation name.
    void AddTricksTime() {
        // No tournament record means the points always count. With one, the tricks of a player who
        // has not joined bring nothing.
        if (!tournament || tournament->IsBought()) {
            // The cast drops the fraction, so a value of 12.9 adds 12. The addition stops at the
            // limit of int, where a plain one would overflow.
            tricksPoint->SetValue(SaturatingAdd(tricksPoint->Value(), static_cast<int>(parameterValue())));
        }
    }

private:
    Ref<GamePointData> tricksPoint;
    Ref<ItemShop> tournament;
};

/// Shows one skill of the current athlete, and follows that athlete's cards.
class SkillLevelView : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<SkillLevelView>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("skill", &SkillLevelView::skill);
        schema.Field("dataContainers", &SkillLevelView::dataContainers);
    }

protected:
    /// The athlete's own level, and that with its cards.
    virtual void Show(int base, int raised) = 0;

    // The cast comes before the division, so level 3 of 4 gives 0.75 and not 0. The skill's
    // highest level must not be 0.
    void FillBar(int level) {
        Owner().Require<AngleSlider>()->SetSliderValue(static_cast<float>(level) / skill->MaxLevel());
    }

private:
    void OnEnable() override {
        // This override replaces the base method, whose own work on enabling would be lost without
        // the call.
        AbstractCurrentCharacterView::OnEnable();
        // To all of them, since the current athlete may change while this is shown.
        for (const Ref<CharacterParameterDataContainer>& container : dataContainers) {
            Listen(container->onChangeBonus, &SkillLevelView::Refresh);
        }
    }

    // Runs for a change of cards on any athlete, but shows only the current one. That athlete
    // needs a container in dataContainers, because the result of the search is used directly.
    void Refresh() override {
        const Ref<CharacterParameterDataContainer> container = ContainerOf(*currentCharacterContainer, dataContainers);
        Show(container->GetParameterDataLevel(skill), container->GetBonusDataLevel(skill));
    }

    Ref<SkillData> skill;
    std::vector<Ref<CharacterParameterDataContainer>> dataContainers;
};

class ParameterDataView final : public SkillLevelView {
public:
    static void Describe(Schema<ParameterDataView>& schema) {
        schema.Inherit<SkillLevelView>();
        schema.Field("bonusColor", &ParameterDataView::bonusColor);
        schema.Field("parameterColor", &ParameterDataView::parameterColor);
    }

private:
    // Writes the level with cards, and lets the colour tell whether they raise it. A base of 3
    // raised to 5 shows 5 in bonusColor; 3 and 3 shows 3 in parameterColor.
    void Show(int base, int raised) override {
        const Ref<Text> text = Owner().Require<Text>();
        text->SetText(std::to_string(raised));
        text->SetColor(raised > base ? bonusColor : parameterColor);
    }

    Color bonusColor{0, 1, 0};
    Color parameterColor;
};

// The bar of the athlete's own level. At level 2 of 4, raised to 3 by cards, it stands at 0.5 and
// the bar of BonusDataProgressView at 0.75.
class ParameterDataProgressView final : public SkillLevelView {
    void Show(int base, int /*raised*/) override { FillBar(base); }
};

class BonusDataProgressView final : public SkillLevelView {
    void Show(int /*base*/, int raised) override { FillBar(raised); }
};

// The bases ParameterController and SkillLevelView are not listed, as they only serve the classes
// here.
const Registration<ParameterSpeedController, ParameterStaminaController, ParameterJumpController,
                   ParameterMasteryController, ParameterDataView, ParameterDataProgressView, BonusDataProgressView>
    registration;

}  // namespace
}  // namespace game
