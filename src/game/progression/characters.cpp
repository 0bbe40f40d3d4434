/*
 * Keeps the choice of an athlete in the player's preferences and tells views when it changes. The
 * stored name decides: CurrentCharacter reads it at each call and turns it into an asset from the
 * list, while the currentCharacter field only supplies the default. SetCurrentCharacter stores a
 * new name and raises onChange, upon which views derived from AbstractCurrentCharacterView refresh
 * by asking the container again.
 */
#include "game/progression/characters.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/foundation/player_prefs.h"

namespace game {

void CharacterObject::Describe(Schema<CharacterObject>& schema) {
    schema.Field("characterName", &CharacterObject::characterName);
}

void CurrentCharacterContainer::Describe(Schema<CurrentCharacterContainer>& schema) {
    schema.Field("id", &CurrentCharacterContainer::id);
    schema.Field("currentCharacter", &CurrentCharacterContainer::currentCharacter);
    schema.Field("characters", &CurrentCharacterContainer::characters);
}

// The first read also writes the default's name, so the default must be set. The id keeps
// containers apart: "A" and "B" use the keys "CharacterNameA" and "CharacterNameB", while two
// containers with the same id would share one choice.
std::string CurrentCharacterContainer::StoredName() const {
    if (!PlayerPrefsHelper::HasKey(Key())) {
        PlayerPrefsHelper::SetString(Key(), currentCharacter->CharacterName());
    }
    return PlayerPrefsHelper::GetString(Key());
}

Ref<CharacterObject> CurrentCharacterContainer::CurrentCharacter() const {
    const std::string name = StoredName();
    const auto found = std::ranges::find_if(characters, [&](const auto& one) { return one->CharacterName() == name; });
    if (found != characters.end()) {
        return *found;
    }
    // Without an athlete no level could be played again.
    Log::Warning(fmt::format("The stored athlete \"{}\" does not exist; the default takes its place", name), this);
    // Storing the default's name lets the next call find it, so the warning is not repeated as
    // long as the default is in the list.
    PlayerPrefsHelper::SetString(Key(), currentCharacter->CharacterName());
    return currentCharacter;
}

// Choosing the same athlete again raises nothing. The name has to be stored before onChange,
// because listeners read it back through CurrentCharacter.
void CurrentCharacterContainer::SetCurrentCharacter(Ref<CharacterObject> character) {
    if (StoredName() != character->CharacterName()) {
        PlayerPrefsHelper::SetString(Key(), character->CharacterName());
        // From here on the last choice, not the authored athlete, is the fallback.
        currentCharacter = character;
        onChange();
    }
}

void PriceData::Describe(Schema<PriceData>& schema) {
    schema.Field("price", &PriceData::price);
    schema.Field("character", &PriceData::character);
}

void CharacterSpriteHolder::Describe(Schema<CharacterSpriteHolder>& schema) {
    schema.Field("character", &CharacterSpriteHolder::character);
    schema.Field("characterPreview", &CharacterSpriteHolder::characterPreview);
}

void CharacterLoadingView::Describe(Schema<CharacterLoadingView>& schema) {
    schema.Field("character", &CharacterLoadingView::character);
    schema.Field("loadingSprite", &CharacterLoadingView::loadingSprite);
}

void CharacterPrefabContainer::Describe(Schema<CharacterPrefabContainer>& schema) {
    schema.Field("character", &CharacterPrefabContainer::character);
    schema.Field("prefab", &CharacterPrefabContainer::prefab);
}

void CharacterProperty::Describe(Schema<CharacterProperty>& schema) {
    schema.Field("character", &CharacterProperty::character);
}

void CharacterTransformProperty::Describe(Schema<CharacterTransformProperty>& schema) {
    schema.Inherit<CharacterProperty>();
    schema.Field("characterTransform", &CharacterTransformProperty::characterTransform);
}

void AbstractCurrentCharacterView::Describe(Schema<AbstractCurrentCharacterView>& schema) {
    schema.Field("currentCharacterContainer", &AbstractCurrentCharacterView::currentCharacterContainer);
}

// onChange tells only of later changes, so the Refresh shows the present state at once. A subclass
// that overrides this has to call it, or it loses both.
void AbstractCurrentCharacterView::OnEnable() {
    Refresh();
    Listen(currentCharacterContainer->onChange, &AbstractCurrentCharacterView::Refresh);
}

namespace {

const Registration<CharacterObject, CurrentCharacterContainer, PriceData, CharacterSpriteHolder, CharacterLoadingView,
                   CharacterPrefabContainer, CharacterProperty, CharacterTransformProperty>
    registration;

}  // namespace
}  // namespace game
