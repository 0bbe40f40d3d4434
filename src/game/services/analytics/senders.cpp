/*
 * Sends analytics events whose name, word keys and delay are set as fields. The click, enable and
 * disable variants differ only in the moment they choose: all of them go through CustomSend, which
 * refreshes the optional parameters and then picks an immediate or a delayed Send. The remaining
 * components set words under a key or just carry a pair of texts.
 */
#include "game/services/analytics/senders.h"

#include <limits>

namespace game {

void CustomAnalyticsSender::Describe(Schema<CustomAnalyticsSender>& schema) {
    schema.Field("eventName", &CustomAnalyticsSender::eventName);
    schema.Field("paramKeys", &CustomAnalyticsSender::paramKeys);
    schema.Field("delay", &CustomAnalyticsSender::delay);
    schema.Field("parameters", &CustomAnalyticsSender::parameters);
}

void CustomAnalyticsSender::CustomSend() {
    if (parameters) {
        parameters->SetParameters();
    }
    // Zero, a negative delay and the smallest positive float all send within this call; the
    // default of 0.15 goes on to one of the two waits.
    if (delay <= std::numeric_limits<float>::denorm_min()) {
        Send();
    } else if (Owner().ActiveInHierarchy()) {
        StartRoutine(SendLater());
    } else {
        // An inactive object, which is possible when OnDisable leads here, gets no routine; the
        // wait is left to CallAfter.
        CallAfter(delay, [this] { Send(); });
    }
}

Routine CustomAnalyticsSender::SendLater() {
    co_await RealSeconds(delay);
    Send();
}

void CustomAnalyticsSender::Send() const {
    // Without keys the event goes out by name alone, with no map.
    if (paramKeys.empty()) {
        AnaliticsBridge::LogEvent(eventName);
        return;
    }
    TextMap data;
    AnaliticsBridge::LogEventWithData(eventName, AnalyticsDictionaryExtensions::TryAddWords(data, paramKeys));
}

void ButtonCustomAnalyticsSender::OnWake() {
    Owner().Require<Button>()->onClick.Add(this, [this] { CustomSend(); });
}

void ButtonSetAnalyticsKey::Describe(Schema<ButtonSetAnalyticsKey>& schema) {
    schema.Field("key", &ButtonSetAnalyticsKey::key);
    schema.Field("value", &ButtonSetAnalyticsKey::value);
}

void CustomSetAnalyticKey::Describe(Schema<CustomSetAnalyticKey>& schema) {
    schema.Field("key", &CustomSetAnalyticKey::key);
    schema.Operation("SetValue", &CustomSetAnalyticKey::SetValue);
}

void LockedButtonParams::Describe(Schema<LockedButtonParams>& schema) {
    schema.Field("paramKey", &LockedButtonParams::paramKey);
    schema.Field("paramValue", &LockedButtonParams::paramValue);
}

namespace {

const Registration<ButtonCustomAnalyticsSender, CustomEnableAnalyticsSender, CustomDisableAnalyticsSender,
                   ButtonSetAnalyticsKey, CustomSetAnalyticKey, LockedButtonParams>
    registration;

}  // namespace
}  // namespace game
