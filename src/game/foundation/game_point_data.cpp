/*
 * Keeps a bounded counter under `key` in PlayerPrefsHelper, so two assets with the same key share
 * one value. A set passes the freeze, the minimum and the maximum in that order, and listeners
 * hear of it once the result is stored.
 */
#include "game/foundation/game_point_data.h"

#include <algorithm>

#include "game/foundation/player_prefs.h"

namespace game {

void GamePointData::Describe(Schema<GamePointData>& schema) {
    schema.Field("key", &GamePointData::key);
    schema.Field("StartValue", &GamePointData::StartValue);
    schema.Field("MaxValue", &GamePointData::MaxValue);
    schema.Field("MinValue", &GamePointData::MinValue);
    schema.Field("BlockChanged", &GamePointData::BlockChanged);
    schema.Operation("SetValue", &GamePointData::SetValue);
}

int GamePointData::Value() const {
    if (!PlayerPrefsHelper::HasKey(key)) {
        PlayerPrefsHelper::SetInt(key, StartValue);
    }
    return PlayerPrefsHelper::GetInt(key);
}

void GamePointData::SetValue(int value) {
    if (BlockChanged) {
        return;
    }
    if (value < MinValue) {
        onNotEnoughGamePoint();
        return;
    }
    const int before = PlayerPrefsHelper::GetInt(key);
    const int after = std::min(value, MaxValue);
    // Also when equal: without an entry, a 0 would otherwise give way to the start value.
    PlayerPrefsHelper::SetInt(key, after);
    // With 95 stored and a maximum of 100, a set to 120 stores 100 and reports 5.
    if (after != before) {
        onChange(after - before);
    }
}

namespace {

const Registration<GamePointData> registration;

}  // namespace
}  // namespace game
