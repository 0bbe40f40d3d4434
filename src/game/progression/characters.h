#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "game/prelude.h"

namespace game {

/// An athlete. Its name is also that of its template in the resources.
class CharacterObject final : public DataAsset {
public:
    static void Describe(Schema<CharacterObject>& schema);

    const std::string& CharacterName() const { return characterName; }

private:
    std::string characterName;
};

/// Remembers one athlete by name: the one that the menu shows, the one that plays, or the rival.
class CurrentCharacterContainer final : public DataAsset {
public:
    static void Describe(Schema<CurrentCharacterContainer>& schema);

    const std::string& Id() const { return id; }
    /// A stored name that is not in the list gives the default athlete, with a warning.
    Ref<CharacterObject> CurrentCharacter() const;
    void SetCurrentCharacter(Ref<CharacterObject> character);

    /// Raised after a different name is stored.
    Event<> onChange;

private:
    std::string Key() const { return "CharacterName" + id; }
    std::string StoredName() const;

    std::string id;
    Ref<CharacterObject> currentCharacter;  // The default, until one is chosen.
    std::vector<Ref<CharacterObject>> characters;
};

/// A price in game points, of an athlete or of an item.
class PriceData final : public DataAsset {
public:
    static void Describe(Schema<PriceData>& schema);

    int price = 0;
    Ref<CharacterObject> character;
};

class CharacterSpriteHolder final : public DataAsset {
public:
    static void Describe(Schema<CharacterSpriteHolder>& schema);

    Ref<CharacterObject> character;
    Ref<Picture> characterPreview;
};

class CharacterLoadingView final : public DataAsset {
public:
    static void Describe(Schema<CharacterLoadingView>& schema);

    Ref<CharacterObject> character;
    Ref<Picture> loadingSprite;
};

class CharacterPrefabContainer final : public DataAsset {
public:
    static void Describe(Schema<CharacterPrefabContainer>& schema);

    Ref<CharacterObject> character;
    Ref<SceneObject> prefab;
};

/// Says which athlete its object stands for.
class CharacterProperty : public Component {
public:
    static void Describe(Schema<CharacterProperty>& schema);

    Ref<CharacterObject> character;
};

class CharacterTransformProperty final : public CharacterProperty {
public:
    static void Describe(Schema<CharacterTransformProperty>& schema);

    Ref<SceneObject> characterTransform;  ///< Where the camera stands to show the athlete.
};

/// Base of a view that follows a container: it refreshes when enabled and at every change.
class AbstractCurrentCharacterView : public Component {
public:
    static void Describe(Schema<AbstractCurrentCharacterView>& schema);

protected:
    void OnEnable() override;
    virtual void Refresh() = 0;
    Ref<CharacterObject> Viewed() const { return currentCharacterContainer->CurrentCharacter(); }

    Ref<CurrentCharacterContainer> currentCharacterContainer;
};

}  // namespace game
