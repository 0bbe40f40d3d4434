/*
 * Works out argument texts at each call and stores no result, so a later call sees a changed
 * translation or item value.
 */
#include "game/interface/views/ingoing_texts.h"

#include "game/interface/localisation/localizator.h"
#include "game/progression/item_consumable.h"

namespace game {

void IngoingText::Describe(Schema<IngoingText>& schema) {
    schema.Field("text", &IngoingText::text);
}

std::string IngoingLocalize::Text() const {
    // The qualified call fetches the authored key; a plain Text() here would call itself without
    // end.
    return Localizator::GetString(IngoingText::Text());
}

void IngoingBonusValue::Describe(Schema<IngoingBonusValue>& schema) {
    schema.Field("item", &IngoingBonusValue::item);
}

std::string IngoingBonusValue::Text() const {
    return std::to_string(item->ValueConsumable());
}

namespace {
const Registration<IngoingText, IngoingLocalize, IngoingBonusValue> registration;
}

}  // namespace game
