// Trying clothes on the athlete whom the offer presents.

#include "engine/content/content.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/progression/worn_cards.h"

namespace game {
namespace {

// Turns a click on its object into an event that carries its cloth. It changes no clothes itself:
// OfferClothManager listens and does the dressing.
class ClothCardClickHandler final : public Component, public ClickHandler {
public:
    static void Describe(Schema<ClothCardClickHandler>& schema) {
        schema.Field("clothData", &ClothCardClickHandler::clothData);
    }

    void OnPointerClick(const PointerEvent& /*eventData*/) override { OnClothClicked(clothData); }

    Event<Ref<ClothData>> OnClothClicked;

private:
    Ref<ClothData> clothData;
};

/// Shows a cloth's icon on the image of its object.
class OfferClothView final : public Component {
public:
    static void Describe(Schema<OfferClothView>& schema) { schema.Field("clothData", &OfferClothView::clothData); }

private:
    static constexpr const char* CLOTH_PATH = "Clothes/Icon";

    void OnWake() override {
        // The icon is loaded once, on waking, so a later change of `clothData` would not show. The
        // object must have an Image of its own.
        Owner().Require<Image>()->SetSprite(Resources::Load<Picture>(clothData->PathIn(CLOTH_PATH)));
    }

    Ref<ClothData> clothData;
};

/// Base of what works on the clothes of the athlete that a container names.
class OfferDresser : public Component {
public:
    static void Describe(Schema<OfferDresser>& schema) {
        schema.Field("currentCharacterContainer", &OfferDresser::currentCharacterContainer);
        schema.Field("characterClothContainers", &OfferDresser::characterClothContainers);
    }

protected:
    // Names the athlete being presented. OfferContainersSetter writes it and OfferClothManager
    // reads it, so both must refer to the same container.
    Ref<CurrentCharacterContainer> currentCharacterContainer;
    // OfferClothManager picks the current athlete's container from these, while
    // OfferContainersSetter empties them all.
    std::vector<Ref<CharacterClothContainer>> characterClothContainers;
};

/// Puts on each cloth that is clicked.
class OfferClothManager final : public OfferDresser {
public:
    static void Describe(Schema<OfferClothManager>& schema) {
        schema.Inherit<OfferDresser>();
        schema.Field("clothCardClickHandlers", &OfferClothManager::clothCardClickHandlers);
    }

private:
    void OnWake() override {
        for (const Ref<ClothCardClickHandler>& handler : clothCardClickHandlers) {
            // Subscribed on waking, not on enabling, so disabling this component does not by
            // itself stop the dressing.
            handler->OnClothClicked.Add(this, &OfferClothManager::Dress);
        }
    }

    void Dress(Ref<ClothData> cloth) {
        // Looked up at each click, not kept from OnWake, so the cloth goes to whoever is presented
        // now, and it does not matter which of the two dressers wakes first. The list must hold a
        // container for that athlete.
        const Ref<CharacterClothContainer> worn = ContainerOf(*currentCharacterContainer, characterClothContainers);
        // A slot holds one cloth, so the old one leaves before the new one is added. With clothes
        // in slots 1 and 2, a click on another cloth of slot 2 replaces that one and leaves slot 1
        // alone. A click on a cloth already worn takes it off and puts it on again.
        if (const Ref<ClothData> previous = worn->GetCloth(cloth->slotId)) {
            worn->RemoveCloth(previous);
        }
        worn->AddCloth(cloth);
    }

    std::vector<Ref<ClothCardClickHandler>> clothCardClickHandlers;
};

/// Presents an athlete, without any clothes of the wardrobe.
class OfferContainersSetter final : public OfferDresser {
public:
    static void Describe(Schema<OfferContainersSetter>& schema) {
        schema.Inherit<OfferDresser>();
        schema.Field("characterObject", &OfferContainersSetter::characterObject);
    }

private:
    void OnWake() override {
        currentCharacterContainer->SetCurrentCharacter(characterObject);
        // Clears the container of every listed athlete, not just the one presented, so nothing
        // tried on earlier is left in them.
        for (const Ref<CharacterClothContainer>& container : characterClothContainers) {
            container->ClearContainer();
        }
    }

    Ref<CharacterObject> characterObject;
};

const Registration<ClothCardClickHandler, OfferClothView, OfferClothManager, OfferContainersSetter> registration;

}  // namespace
}  // namespace game
