/*
 * Keeps a number on screen in step with a counter. Init sets the text without a count, to 0 if
 * there is no counter. After that each change reaches Count, which runs a tween that calls Show at
 * every step, plays a sound and triggers the animator. `respect` ties these together: Show stores
 * the number on display there, and the next count starts from it.
 */
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/foundation/game_point_data.h"
#include "game/foundation/text_format.h"
#include "game/gameflow/sub_panel.h"
#include "game/interface/audio/audio_manager.h"

namespace game {
namespace {

/// Shows a counter, and counts up or down to every change.
class CurrencySubPanel final : public AbstractSubPanel {
public:
    static void Describe(Schema<CurrencySubPanel>& schema) {
        schema.Field("gamePointData", &CurrencySubPanel::gamePointData);
        schema.Field("currencyAnimator", &CurrencySubPanel::currencyAnimator);
        schema.Field("currencyText", &CurrencySubPanel::currencyText);
    }

private:
    static constexpr const char* CURRENCY_TRIGGER = "Change";
    static constexpr const char* CURRENCY_BOOL = "IsAdded";
    /// Real seconds of one count.
    static constexpr float speed = 1;

    void Init() override { Show(gamePointData ? gamePointData->Value() : 0); }
    void Unsubscribe() override { counting.Stop(); }

    void Subscribe() override {
        if (gamePointData) {
            Listen(gamePointData->onChange, &CurrencySubPanel::Count);
        }
    }

    void Count(int difference) {
        // Starts from the number on screen, not from the counter's previous value. If a count from
        // 100 to 150 has reached 125 when the counter drops to 80, the new one runs from 125 to 80
        // without a jump.
        const Tween tween{.from = static_cast<float>(respect),
                          .to = static_cast<float>(gamePointData->Value()),
                          .seconds = speed,
                          .realTime = true};
        // The running count ends first, so that one at a time writes `respect` and the text.
        counting.Stop();
        counting = StartTween(tween, [this](float value) { Show(static_cast<int>(value)); });
        if (const Ref<AudioManager> audio = AudioManager::Instance()) {
            difference > 0 ? audio->PlayLvlUp() : audio->PlayBuy();
        }
        if (currencyAnimator) {
            // The direction is set before the trigger, so that it is in place when the trigger
            // takes effect.
            currencyAnimator->SetBool(CURRENCY_BOOL, difference > 0);
            currencyAnimator->SetTrigger(CURRENCY_TRIGGER);
        }
    }

    void Show(int value) {
        respect = value;
        if (currencyText) {
            currencyText->SetText(TextFormat::GamePointFormat(std::to_string(respect)));
        }
    }

    Ref<GamePointData> gamePointData;
    Ref<Animator> currencyAnimator;
    Ref<Text> currencyText;
    int respect = 0;
    RoutineHandle counting;
};

const Registration<CurrencySubPanel> registration;

}  // namespace
}  // namespace game
