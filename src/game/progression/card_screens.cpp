// The wardrobe and the screen of skill cards: a press moves a card between the free area and the athlete's.

#include <map>

#include "game/foundation/pool.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/card_views.h"
#include "game/progression/worn_cards.h"

namespace game {
namespace {

/// Lays its cards out while it is enabled.
class CardScreen : public Component {
public:
    static void Describe(Schema<CardScreen>& schema) {
        schema.Field("currentCharacterContainer", &CardScreen::currentCharacterContainer);
        schema.Field("containerPlace", &CardScreen::containerPlace);
        schema.Field("characterContainerPlace", &CardScreen::characterContainerPlace);
        schema.Field("pool", &CardScreen::pool);
    }

protected:
    // The screens take their cards anew at each enabling, so the pool is cleared when the screen
    // goes.
    void OnDisable() override { pool->ClearPool(); }

    template <class View>
    Ref<View> TakeCard(Ref<View> prefab) {
        // The element must carry the same view type as the prefab, since Require looks for it
        // there. The word template is needed because the type of the argument depends on View.
        return pool->GetPoolElement(prefab->Owner(), "")->template Require<View>();
    }

    void Move(SceneObject& card, bool worn) {
        card.SetParent(worn ? characterContainerPlace : containerPlace, false);
        // The scale is set after the change of parent, so a card has the same local scale of 1 in
        // both areas.
        card.SetLocalScale(Vec3(1));
    }

    /// A card that only another athlete wears goes back to the pool.
    void Place(SceneObject& card, bool worn, bool wornByAnyone) {
        // Of the four combinations only this one hides the card. A card worn by the viewed athlete
        // goes to his area, and a card worn by nobody goes to the free one.
        if (wornByAnyone && !worn) {
            card.SetActive(false);
        } else {
            Move(card, worn);
        }
    }

    // A true result does not tell who wears the bonus, which is why Place reads it together with
    // whether the viewed athlete does.
    template <class Container, class Bonus>
    static bool AnyWears(const std::vector<Ref<Container>>& containers, Ref<Bonus> bonus) {
        return std::ranges::any_of(containers, [&](const Ref<Container>& each) { return each->Wears(bonus); });
    }

    Ref<CurrentCharacterContainer> currentCharacterContainer;

private:
    Ref<SceneObject> containerPlace;
    Ref<SceneObject> characterContainerPlace;
    Ref<Pool> pool;
};

// The wardrobe. Enabling it lays out a card for each cloth of the catalogue, and after that the
// clicks arrive through the two static events that the card buttons raise. An athlete wears one
// cloth in each slot, so putting one on first takes off the cloth that was there.
class ClothManager final : public CardScreen {
public:
    static void Describe(Schema<ClothManager>& schema) {
        schema.Inherit<CardScreen>();
        schema.Field("characterClothContainers", &ClothManager::characterClothContainers);
        schema.Field("clothCardPrefab", &ClothManager::clothCardPrefab);
        schema.Field("allclothContainer", &ClothManager::allclothContainer);
        schema.Field("clothContainer", &ClothManager::clothContainer);
        schema.Field("rankClothContainer", &ClothManager::rankClothContainer);
    }

    /// With the card's object.
    static inline StaticEvent<Ref<ClothData>, Ref<SceneObject>> onAddCloth;
    // A swap does not raise this: AddCloth calls RemoveCloth directly for the cloth that has to
    // give way.
    static inline StaticEvent<Ref<ClothData>, Ref<SceneObject>> onRemoveCloth;

private:
    // Looked up at each use and not kept, so a click applies to the athlete who is current at that
    // moment.
    Ref<CharacterClothContainer> CurrentContainer() const {
        return ContainerOf(*currentCharacterContainer, characterClothContainers);
    }

    void OnEnable() override {
        for (const CardItem& card : allclothContainer->Card()) {
            // The catalogue may hold bonuses of other kinds. The cast leaves those empty and they
            // get no card.
            if (const Ref<ClothData> cloth = card.Bonus().As<ClothData>()) {
                CreateCard(cloth);
            }
        }
        Listen(onAddCloth, &ClothManager::AddCloth);
        Listen(onRemoveCloth, &ClothManager::RemoveCloth);
    }

    void OnDisable() override {
        // This override replaces the base's clean-up, so it has to call it. The map is emptied as
        // well, or it would keep views whose cards were given up.
        CardScreen::OnDisable();
        cards.clear();
    }

    void CreateCard(Ref<ClothData> cloth) {
        const Ref<ClothCardView> view = TakeCard(clothCardPrefab);
        const bool worn = CurrentContainer()->Wears(cloth);
        view->SetClothData(cloth);
        view->SetActivateCard(worn);
        // This flag and the next come from two different containers, and both compare assets by
        // name. Whether the cloth is worn is a separate question, answered by the athlete's
        // container.
        view->SetActiveCard(clothContainer->Holds(*cloth));
        view->SetActiveUnrankedCards(rankClothContainer->Holds(*cloth));
        Place(view->Owner(), worn, AnyWears(characterClothContainers, cloth));
        // Lets AddCloth find the card of a cloth that it did not get from the click. A cloth
        // listed twice in the catalogue would keep only its last view here.
        cards[cloth.Pointer()] = view;
    }

    void AddCloth(Ref<ClothData> cloth, Ref<SceneObject> card) {
        // With A in the slot and a click on B, A's card is told that it is no longer worn, A
        // leaves the container and its card returns to the free area. Only then does B go on and
        // its card move to the athlete.
        if (const Ref<ClothData> old = CurrentContainer()->GetCloth(cloth->slotId)) {
            // A missing entry makes at throw, so whatever an athlete wears here must also be in
            // allclothContainer.
            const Ref<ClothCardView> view = cards.at(old.Pointer());
            // The clicked button flips its own state in Toggle, but nobody clicked this one, so
            // its card has to be told through its authored event.
            view->SetActivateCard(false);
            RemoveCloth(old, view->Owner());
        }
        CurrentContainer()->AddCloth(cloth);
        Move(*card, true);
    }

    // Serves both the click on a worn card and the swap in AddCloth, which passes the old card's
    // object.
    void RemoveCloth(Ref<ClothData> cloth, Ref<SceneObject> card) {
        CurrentContainer()->RemoveCloth(cloth);
        Move(*card, false);
    }

    std::vector<Ref<CharacterClothContainer>> characterClothContainers;
    Ref<ClothCardView> clothCardPrefab;
    Ref<CardContainer> allclothContainer;
    Ref<CardContainer> clothContainer;
    Ref<CardContainer> rankClothContainer;
    std::map<const ClothData*, Ref<ClothCardView>> cards;
};

// The screen of skill cards, which works like the wardrobe but without slots. Adding a card never
// pushes another one out, so it needs no map from a bonus to its view.
class ParameterManager final : public CardScreen {
public:
    static void Describe(Schema<ParameterManager>& schema) {
        schema.Inherit<CardScreen>();
        schema.Field("dataContainers", &ParameterManager::dataContainers);
        schema.Field("parameterCardPrefab", &ParameterManager::parameterCardPrefab);
        schema.Field("allparameterDataContainer", &ParameterManager::allparameterDataContainer);
        schema.Field("parameterDataContainer", &ParameterManager::parameterDataContainer);
    }

    /// With the card's object.
    static inline StaticEvent<Ref<ParameterData>, Ref<SceneObject>> onAddParameter;
    static inline StaticEvent<Ref<ParameterData>, Ref<SceneObject>> onRemoveParameter;

private:
    Ref<CharacterParameterDataContainer> CurrentContainer() const {
        return ContainerOf(*currentCharacterContainer, dataContainers);
    }
    // Dereferences the bonus, so it may be asked only about a card that has one. CreateParameters
    // asks after its cast has succeeded.
    bool ActiveCard(const CardItem& card) const { return parameterDataContainer->Holds(*card.Bonus()); }
    bool ContainInCharacters(Ref<ParameterData> parameter) const { return AnyWears(dataContainers, parameter); }

    void OnEnable() override {
        CreateParameters();
        Listen(onAddParameter, &ParameterManager::AddParameters);
        Listen(onRemoveParameter, &ParameterManager::RemoveParameters);
    }

    void CreateParameters() {
        for (const CardItem& card : allparameterDataContainer->Card()) {
            if (const Ref<ParameterData> parameter = card.Bonus().As<ParameterData>()) {
                const Ref<ParameterCardView> view = TakeCard(parameterCardPrefab);
                const bool worn = CurrentContainer()->Wears(parameter);
                view->SetParameterData(parameter);
                // Skill cards are also given the rank from their catalogue entry, which the
                // wardrobe does not pass on.
                view->SetRankData(card.Rank());
                view->SetActivateCard(worn);
                view->SetActiveCard(ActiveCard(card));
                Place(view->Owner(), worn, ContainInCharacters(parameter));
            }
        }
    }

    void AddParameters(Ref<ParameterData> parameter, Ref<SceneObject> card) {
        CurrentContainer()->AddBonusData(parameter);
        Move(*card, true);
    }

    void RemoveParameters(Ref<ParameterData> parameter, Ref<SceneObject> card) {
        CurrentContainer()->RemoveBonusData(parameter);
        Move(*card, false);
    }

    std::vector<Ref<CharacterParameterDataContainer>> dataContainers;
    Ref<ParameterCardView> parameterCardPrefab;
    Ref<CardContainer> allparameterDataContainer;
    Ref<CardContainer> parameterDataContainer;
};

/// Stands directly under a card, and puts it on and takes it off in turn.
class CardButton : public AbstractButtonView {
public:
    static void Describe(Schema<CardButton>& schema) {
        schema.Field("activation", &CardButton::activation);
        schema.Operation("Activate", &CardButton::Activate);
    }

    /// True: the next click takes the card off.
    void Activate(bool value) { activation = value; }

protected:
    // The state before the click chooses the event, so it is flipped only afterwards. The parent
    // is sent along because the screen moves the whole card and not just its button. Both events
    // need the same type, so that the conditional can pick one by reference.
    void Toggle(const auto& add, const auto& remove, auto bonus) {
        (activation ? remove : add)(bonus, Owner().Parent());
        activation = !activation;
    }

private:
    bool activation = false;
};

class ClothCardBtn final : public CardButton {
public:
    static void Describe(Schema<ClothCardBtn>& schema) {
        schema.Inherit<CardButton>();
        schema.Field("clothData", &ClothCardBtn::clothData);
        schema.Operation("SetClothData", &ClothCardBtn::SetClothData);
    }

    /// The button takes the cloth's name, by which a scripted play finds it.
    void SetClothData(Ref<ClothData> cloth) {
        clothData = cloth;
        Owner().SetName(cloth->Name());
    }

private:
    // The button changes no container itself. It raises the event and the enabled ClothManager
    // does the work, so the two need no reference to each other.
    void OnButtonClicked() override { Toggle(ClothManager::onAddCloth, ClothManager::onRemoveCloth, clothData); }

    Ref<ClothData> clothData;
};

class ParameterCardBtn final : public CardButton {
public:
    static void Describe(Schema<ParameterCardBtn>& schema) {
        schema.Inherit<CardButton>();
        schema.Field("parameterData", &ParameterCardBtn::parameterData);
        schema.Operation("SetParameterData", &ParameterCardBtn::SetParameterData);
    }

    /// The button takes the card's name, by which a scripted play finds it.
    void SetParameterData(Ref<ParameterData> parameter) {
        parameterData = parameter;
        Owner().SetName(parameter->Name());
    }

private:
    void OnButtonClicked() override {
        // Takes the same path as a cloth, but ParameterManager answers it.
        Toggle(ParameterManager::onAddParameter, ParameterManager::onRemoveParameter, parameterData);
    }

    Ref<ParameterData> parameterData;
};

const Registration<ClothManager, ParameterManager, ClothCardBtn, ParameterCardBtn> registration;

}  // namespace
}  // namespace game
