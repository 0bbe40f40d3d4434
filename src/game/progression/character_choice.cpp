// Browsing the athletes, and choosing the one that plays.

#include <algorithm>

#include "game/foundation/game_info_manager.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/characters.h"

namespace game {
namespace {

/// Makes the viewed athlete the one that plays.
class SelectCurrentCharacterButton : public AbstractButtonView {
public:
    static void Describe(Schema<SelectCurrentCharacterButton>& schema) {
        schema.Field("currentCharacterContainer", &SelectCurrentCharacterButton::currentCharacterContainer);
        schema.Field("selectedCharacterContainer", &SelectCurrentCharacterButton::selectedCharacterContainer);
    }

protected:
    void OnButtonClicked() override {
        selectedCharacterContainer->SetCurrentCharacter(currentCharacterContainer->CurrentCharacter());
    }

    Ref<CurrentCharacterContainer> currentCharacterContainer;

private:
    Ref<CurrentCharacterContainer> selectedCharacterContainer;
};

/// Views its athlete, and selects it too unless it has yet to be bought.
class CharacterSelectButton final : public SelectCurrentCharacterButton {
public:
    static void Describe(Schema<CharacterSelectButton>& schema) {
        schema.Inherit<SelectCurrentCharacterButton>();
        schema.Field("selectableCharacter", &CharacterSelectButton::selectableCharacter);
        schema.Field("characterItem", &CharacterSelectButton::characterItem);
    }

private:
    void OnButtonClicked() override {
        currentCharacterContainer->SetCurrentCharacter(selectableCharacter);
        if (!characterItem || characterItem->IsBought()) {
            SelectCurrentCharacterButton::OnButtonClicked();
        }
    }

    Ref<CharacterObject> selectableCharacter;
    Ref<ItemShop> characterItem;
};

/// Steps a container round a list of athletes.
class CharacterSwitcher final : public Component {
public:
    static void Describe(Schema<CharacterSwitcher>& schema) {
        schema.Field("currentCharacterContainer", &CharacterSwitcher::currentCharacterContainer);
        schema.Field("characterObjects", &CharacterSwitcher::characterObjects);
        schema.Operation("Next", &CharacterSwitcher::Next);
        schema.Operation("Previous", &CharacterSwitcher::Previous);
    }

    void Next() {
        const std::size_t element = Element() + 1;
        Show(element < characterObjects.size() ? element : 0);
    }

    void Previous() {
        const std::size_t element = Element();
        Show((element > 0 ? element : characterObjects.size()) - 1);
    }

private:
    /// Looked up at each step, since other buttons change the container too. One past the end when it is not listed.
    std::size_t Element() const {
        const auto found =
            std::ranges::find(characterObjects, currentCharacterContainer->CurrentCharacter()->CharacterName(),
                              [](Ref<CharacterObject> character) { return character->CharacterName(); });
        return static_cast<std::size_t>(found - characterObjects.begin());
    }

    void Show(std::size_t element) { currentCharacterContainer->SetCurrentCharacter(characterObjects.at(element)); }

    Ref<CurrentCharacterContainer> currentCharacterContainer;
    std::vector<Ref<CharacterObject>> characterObjects;
};

/// Has every view of a container refresh once more, shortly after the scene has begun.
class CharacterSystemManager final : public Component {
public:
    static void Describe(Schema<CharacterSystemManager>& schema) {
        schema.Field("currentCharacterContainer", &CharacterSystemManager::currentCharacterContainer);
        schema.Field("delay", &CharacterSystemManager::delay);
        schema.Operation("Load", &CharacterSystemManager::Load);
    }

    void Load() { currentCharacterContainer->onChange(); }

private:
    void OnWake() override {
        GameInfoManager::CallActionWithDelay(WhileAlive([this] { Load(); }), delay);
    }

    Ref<CurrentCharacterContainer> currentCharacterContainer;
    float delay = 1;  // Seconds of real time.
};

/// Turns the view back to the athlete that plays, each time it is enabled.
class SelectedCharacterViewer final : public Component {
public:
    static void Describe(Schema<SelectedCharacterViewer>& schema) {
        schema.Field("viewed", &SelectedCharacterViewer::viewed);
        schema.Field("selected", &SelectedCharacterViewer::selected);
    }

private:
    void OnEnable() override { viewed->SetCurrentCharacter(selected->CurrentCharacter()); }

    Ref<CurrentCharacterContainer> viewed;
    Ref<CurrentCharacterContainer> selected;
};

const Registration<SelectCurrentCharacterButton, CharacterSelectButton, CharacterSwitcher, CharacterSystemManager,
                   SelectedCharacterViewer>
    registration;

}  // namespace
}  // namespace game
