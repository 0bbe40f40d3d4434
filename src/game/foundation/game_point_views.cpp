/*
 * Connects counters to the interface: views redraw from a counter's onChange, a button spends from
 * it and a reward handler adds to it. The two writers change the value through SetValue, and the
 * views follow by the event rather than by a direct call. The views ignore the difference they are
 * passed and read the counter afresh, which is why a refresh with 0 works as well as a real
 * change.
 */
#include "game/foundation/game_point_views.h"

#include "engine/platform/device.h"
#include "engine/platform/format.h"
#include "game/foundation/object_lists.h"
#include "game/foundation/saturating.h"
#include "game/foundation/text_format.h"

namespace game {

void AbstractGamePointView::Describe(Schema<AbstractGamePointView>& schema) {
    schema.Field("gamePoint", &AbstractGamePointView::gamePoint);
}

void AbstractGamePointView::OnEnable() {
    if (gamePoint) {
        Listen(gamePoint->onChange, &AbstractGamePointView::OnRefreshData);
    }
}

void GamePointTextView::Describe(Schema<GamePointTextView>& schema) {
    schema.Inherit<AbstractGamePointView>();
    schema.Field("stringFormat", &GamePointTextView::stringFormat);
}

// The view may have missed changes while it was disabled, so it catches up as soon as it is
// enabled.
void GamePointTextView::OnEnable() {
    AbstractGamePointView::OnEnable();
    OnRefreshData(0);
}

void GamePointTextView::OnRefreshData(int) {
    if (gamePoint) {
        TextView->SetText(TextFormat::GamePointFormat(FormatNumber(gamePoint->Value(), stringFormat)));
    }
}

void GamePointView::Describe(Schema<GamePointView>& schema) {
    schema.Inherit<AbstractGamePointView>();
    schema.Field("onExist", &GamePointView::onExist);
    schema.Field("onNotExist", &GamePointView::onNotExist);
}

void GamePointView::OnRefreshData(int) {
    if (gamePoint) {
        gamePoint->Value() <= 0 || gamePoint->BlockChanged ? onNotExist() : onExist();
    }
}

void MinGamePointView::Describe(Schema<MinGamePointView>& schema) {
    schema.Inherit<AbstractGamePointView>();
    schema.Field("minValue", &MinGamePointView::minValue);
    schema.Field("notEnouthGamePoint", &MinGamePointView::notEnouthGamePoint);
    schema.Field("enouthGamePoint", &MinGamePointView::enouthGamePoint);
}

void MinGamePointView::OnEnable() {
    AbstractGamePointView::OnEnable();
    OnRefreshData(0);
}

void MinGamePointView::OnRefreshData(int) {
    if (gamePoint) {
        SetAllActive(notEnouthGamePoint, gamePoint->Value() < MinValue());
        SetAllActive(enouthGamePoint, gamePoint->Value() >= MinValue());
    }
}

void RemoveGamePointBtn::Describe(Schema<RemoveGamePointBtn>& schema) {
    schema.Field("gamePoint", &RemoveGamePointBtn::gamePoint);
    schema.Field("removingCount", &RemoveGamePointBtn::removingCount);
}

void RemoveGamePointBtn::OnButtonClicked() {
    if (!gamePoint) {
        return;
    }
    // The range is checked here because SetValue would clamp a high remainder rather than refuse
    // it. With 15 stored and a minimum of 0, removing 10 leaves 5; the next click would give -5,
    // so it raises onNotEnoughGamePoint and keeps the 5.
    const int remainder = gamePoint->Value() - removingCount;
    if (remainder >= gamePoint->MinValue && remainder <= gamePoint->MaxValue) {
        gamePoint->SetValue(remainder);
    } else {
        gamePoint->onNotEnoughGamePoint();
    }
}

void GamePointHandler::Describe(Schema<GamePointHandler>& schema) {
    schema.Inherit<ConsumableBonusController>();
    schema.Field("gamePointData", &GamePointHandler::gamePointData);
}

void GamePointHandler::OnWake() {
    // These checks report a missing reference in the editor and stop nothing; ChangeStatusItem
    // tests both again.
    if (Device::kInsideEditor && !shopData) {
        Log::Error("Нет товара", this);
    }
    if (Device::kInsideEditor && !gamePointData) {
        Log::Error("Нет GamePoints", this);
    }
}

void GamePointHandler::ChangeStatusItem() {
    if (gamePointData && shopData) {
        // Overflow of a plain int sum is undefined in C++, hence SaturatingAdd; SetValue then
        // clamps to the counter's own maximum.
        gamePointData->SetValue(SaturatingAdd(gamePointData->Value(), shopData->ValueConsumable()));
    }
}

namespace {

const Registration<GamePointTextView, GamePointView, MinGamePointView, RemoveGamePointBtn, GamePointHandler>
    registration;

}  // namespace
}  // namespace game
