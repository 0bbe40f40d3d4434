// Boosters are stocks. A press spends from one, and every change of a stock sets its effect off.

#include "engine/platform/format.h"
#include "engine/ui/image.h"
#include "game/foundation/game_point_views.h"
#include "game/foundation/pool.h"
#include "game/gameflow/game_event_manager.h"
#include "game/input/input_drivers.h"
#include "game/input/input_manager.h"

namespace game {
namespace {

class BoosterData final : public GamePointData {
public:
    static void Describe(Schema<BoosterData>& schema) {
        schema.Inherit<GamePointData>();
        schema.Field("boosterValue", &BoosterData::boosterValue);
    }

    /// Seconds: of speed, or added to the countdown.
    int BoosterValue() const { return boosterValue; }

private:
    int boosterValue = 5;
};

/// Spends on both the press and the release, unless a BoosterCoolDown freezes the stock in between.
class BoosterBtn : public InputSystem::InputInitBehaviour {
public:
    static void Describe(Schema<BoosterBtn>& schema) {
        schema.Field("gamePoint", &BoosterBtn::gamePoint);
        schema.Field("removingCount", &BoosterBtn::removingCount);
    }

protected:
    virtual Event<ButtonPhase>& Control() const = 0;

private:
    void InitInput() override {
        OnClickUsubscribe();
        InputInitBehaviour::InitInput();
        OnClickSubscribe();
    }

    void OnDestroy() override { OnClickUsubscribe(); }
    void OnClickSubscribe() { presses = Control().Add(this, &BoosterBtn::OnPress); }
    void OnClickUsubscribe() { presses.Cancel(); }

    void OnPress(ButtonPhase phase) {
        // Hidden, its cool-down is deaf, and a key would spend twice.
        if (phase != ButtonPhase::Started && gamePoint && ActiveAndEnabled()) {
            gamePoint->SetValue(gamePoint->Value() - removingCount);
        }
    }

    Ref<GamePointData> gamePoint;
    int removingCount = 10;
    Subscription presses;
};

class SpeedBoosterButton final : public BoosterBtn {
    Event<ButtonPhase>& Control() const override { return inputController->OnSpeedBooster; }
};

class TimeBoosterButton final : public BoosterBtn {
    Event<ButtonPhase>& Control() const override { return inputController->OnTimeBooster; }
};

/// Freezes the stock after each use, while the image on its object empties and covers the control.
class BoosterCoolDown final : public AbstractGamePointView {
public:
    static void Describe(Schema<BoosterCoolDown>& schema) {
        schema.Inherit<AbstractGamePointView>();
        schema.Field("second", &BoosterCoolDown::second);
        schema.Field("frequency", &BoosterCoolDown::frequency);
    }

private:
    void OnWake() override { img = Owner().Require<Image>(); }

    // Hiding the object ends the routine, which would leave the stock frozen.
    void OnDisable() override {
        if (frozen) {
            Stop();
            img->SetFillAmount(0);
        }
    }

    void OnRefreshData(int difference) override {
        if (difference < 0) {
            Stop();
            coolDown = StartRoutine(CoolDown());
        }
    }

    Routine CoolDown() {
        Freeze(true);
        const float steps = static_cast<float>(second) / frequency;
        for (int step = RoundHalfToEven(steps); step >= 0; --step) {
            img->SetFillAmount(static_cast<float>(step) / steps);
            co_await Seconds(frequency);
        }
        Freeze(false);
    }

    void Stop() {
        coolDown.Stop();
        Freeze(false);
    }

    void Freeze(bool value) {
        frozen = value;
        gamePoint->BlockChanged = value;
        img->SetRaycastTarget(value);
    }

    int second = 5;
    float frequency = 1;
    Ref<Image> img;
    RoutineHandle coolDown;
    bool frozen = false;
};

/// The kick at the start of a boost, on the athlete.
class BoosterEffect final : public AbstractGamePointView {
public:
    static void Describe(Schema<BoosterEffect>& schema) {
        schema.Inherit<AbstractGamePointView>();
        schema.Field("effectPool", &BoosterEffect::effectPool);
        schema.Field("effect", &BoosterEffect::effect);
        schema.Field("destroyDelay", &BoosterEffect::destroyDelay);
        schema.Field("addedSpeed", &BoosterEffect::addedSpeed);
    }

private:
    void OnWake() override { driver = Owner().Require<AbtractInputController>(); }

    void OnRefreshData(int /*difference*/) override {
        if (effectPool) {
            effectPool->DisablePoolElement(effectPool->GetPoolElement(effect, gamePoint->Key()), destroyDelay);
        }
        driver->AddSpeed(addedSpeed);
        CallAfter(destroyDelay, [this] { driver->RemoveSpeed(addedSpeed); });
    }

    Ref<Pool> effectPool;
    Ref<SceneObject> effect;
    float destroyDelay = 2;
    float addedSpeed = 5;
    Ref<AbtractInputController> driver;
};

/// Acts on every change of a stock, from its first frame until it is destroyed.
class BoostController : public Component {
public:
    static void Describe(Schema<BoostController>& schema) {
        schema.Field("boosterData", &BoostController::boosterData);
    }

protected:
    virtual void Boost(float seconds) = 0;

private:
    void OnStart() override {
        if (boosterData) {
            boosterData->onChange.Add(this, [this] { Boost(static_cast<float>(boosterData->BoosterValue())); });
        }
    }

    Ref<BoosterData> boosterData;
};

class SpeedBoostController final : public BoostController {
public:
    static void Describe(Schema<SpeedBoostController>& schema) {
        schema.Inherit<BoostController>();
        schema.Field("speedBonus", &SpeedBoostController::speedBonus);
        schema.Operation("Stop", &SpeedBoostController::Stop);
    }

    /// Ends a running boost and takes its bonus back.
    void Stop() {
        if (boost.Running()) {
            boost.Stop();
            driver->RemoveSpeed(speedBonus);
        }
    }

private:
    void OnWake() override { driver = Owner().Require<CharacterInputController>(); }

    void Boost(float seconds) override {
        Stop();
        driver->AddSpeed(speedBonus);
        boost = CallAfter(seconds, [this] { driver->RemoveSpeed(speedBonus); });
    }

    float speedBonus = 1;
    Ref<CharacterInputController> driver;
    RoutineHandle boost;
};

/// The time booster.
class MasteryBoostController final : public BoostController {
    void Boost(float seconds) override { GameEventManager::onAddTime(seconds); }
};

const Registration<BoosterData, SpeedBoosterButton, TimeBoosterButton, BoosterCoolDown, BoosterEffect,
                   SpeedBoostController, MasteryBoostController>
    registration;

}  // namespace
}  // namespace game
