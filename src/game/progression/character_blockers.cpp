/*
 * Decides whether an athlete is locked and shows the reason. A blocker's Exist() is asked anew
 * each time instead of being remembered, and its events only tell followers to look again or to
 * show themselves. BlockerViewContainer finds the viewed athlete's BlockerContainer, which raises
 * the activation event of its first existing blocker, and a BlockerView bound to that blocker
 * answers with onShowView. CurrentCharacterUnlockView takes a separate path: it asks its own list
 * of blockers directly, and refreshes when ItemShopBlockerUpdater passes on a change of an item.
 */
#include "game/progression/character_blockers.h"

#include <algorithm>

namespace game {

void CharacterBlocker::Describe(Schema<CharacterBlocker>& schema) {
    schema.Inherit<AbstractBlocker>();
    schema.Field("character", &CharacterBlocker::character);
}

void CustomCharacterBlocker::Describe(Schema<CustomCharacterBlocker>& schema) {
    schema.Inherit<CharacterBlocker>();
    schema.Field("isBlock", &CustomCharacterBlocker::isBlock);
}

void ItemShopBlocker::Describe(Schema<ItemShopBlocker>& schema) {
    schema.Inherit<CharacterBlocker>();
    schema.Field("Item", &ItemShopBlocker::Item);
}

namespace {

/// Exists if it is authored to.
class CustomBlocker final : public AbstractBlocker {
public:
    static void Describe(Schema<CustomBlocker>& schema) {
        schema.Inherit<AbstractBlocker>();
        schema.Field("customBlock", &CustomBlocker::customBlock);
    }

    bool Exist() const override { return customBlock; }

private:
    bool customBlock = false;
};

/// Exists while two containers name different athletes.
class SelectedCharacterBlocker final : public AbstractBlocker {
public:
    static void Describe(Schema<SelectedCharacterBlocker>& schema) {
        schema.Inherit<AbstractBlocker>();
        schema.Field("selectedCharacter", &SelectedCharacterBlocker::selectedCharacter);
        schema.Field("selectableCharacter", &SelectedCharacterBlocker::selectableCharacter);
    }

    // The athletes are compared as references, not by name, so both containers have to list the
    // same CharacterObject assets.
    bool Exist() const override {
        return selectedCharacter->CurrentCharacter() != selectableCharacter->CurrentCharacter();
    }

private:
    Ref<CurrentCharacterContainer> selectedCharacter;
    Ref<CurrentCharacterContainer> selectableCharacter;
};

/// One athlete's blockers, of which only the most important that exists is shown.
class BlockerContainer final : public DataAsset {
public:
    static void Describe(Schema<BlockerContainer>& schema) {
        schema.Field("character", &BlockerContainer::character);
        schema.Field("abstractBlockers", &BlockerContainer::abstractBlockers);
    }

    Ref<CharacterObject> Character() const { return character; }
    const std::vector<Ref<AbstractBlocker>>& AbstractBlockers() const { return abstractBlockers; }
    bool BlockerExisted() const { return static_cast<bool>(FirstExisting()); }

    // Highest priority first, since FirstExisting takes the list as it stands. The sort is stable,
    // so equal priorities keep the order they had: 1, 3, 3 becomes 3, 3, 1 with the two 3s
    // unswapped.
    void Sort() {
        std::ranges::stable_sort(abstractBlockers, std::greater(),
                                 [](Ref<AbstractBlocker> blocker) { return blocker->Priority(); });
    }

    // Raises one event at most, and none when no blocker exists. With priorities 5, 3 and 1, of
    // which only 3 and 1 exist, the one with 3 is activated. A blocker activated earlier is not
    // switched off here, so the caller has to use DeactivateAllBlockers first.
    void ActivateBlocker() {
        Sort();
        if (const Ref<AbstractBlocker> blocker = FirstExisting()) {
            blocker->onActivateBlocker();
        }
    }

    // Told to every blocker, existing or not, because one that was shown earlier may have ceased
    // to exist since.
    void DeactivateAllBlockers() const {
        for (const Ref<AbstractBlocker>& blocker : AbstractBlockers()) {
            blocker->onDeactivateBlocker();
        }
    }

private:
    // Gives null when the list is empty or nothing in it exists. Which blocker it finds depends on
    // the last Sort, but whether it finds one does not, so BlockerExisted needs no sorting.
    Ref<AbstractBlocker> FirstExisting() const {
        const auto found =
            std::ranges::find_if(abstractBlockers, [](Ref<AbstractBlocker> blocker) { return blocker->Exist(); });
        return found != abstractBlockers.end() ? *found : nullptr;
    }

    Ref<CharacterObject> character;
    std::vector<Ref<AbstractBlocker>> abstractBlockers;
};

/// Follows one blocker from when it wakes, also while it is hidden.
class BlockerView final : public Component {
public:
    static void Describe(Schema<BlockerView>& schema) {
        schema.Field("blocker", &BlockerView::blocker);
        schema.Field("onShowView", &BlockerView::onShowView);
        schema.Field("onHideView", &BlockerView::onHideView);
    }

private:
    void OnWake() override {
        blocker->onActivateBlocker.Add(this, &BlockerView::Show);
        blocker->onDeactivateBlocker.Add(this, &BlockerView::Hide);
    }

    void Show() { onShowView(); }
    void Hide() { onHideView(); }

    Ref<AbstractBlocker> blocker;
    AuthoredEvent<> onShowView;
    AuthoredEvent<> onHideView;
};

/// Activates the viewed athlete's most important blocker, and no other.
class BlockerViewContainer final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<BlockerViewContainer>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("blockerContainers", &BlockerViewContainer::blockerContainers);
        schema.Field("onBlock", &BlockerViewContainer::onBlock);
        schema.Field("onUnblock", &BlockerViewContainer::onUnblock);
        schema.Operation("Sort", &BlockerViewContainer::Sort);
        schema.Operation("RefreshView", &BlockerViewContainer::RefreshView);
    }

    void Sort() {
        for (const Ref<BlockerContainer>& container : blockerContainers) {
            container->Sort();
        }
        Refresh();
    }

    void RefreshView() { Refresh(); }

private:
    void Refresh() override {
        // Each refresh starts out as blocked, and onUnblock takes that back below. A viewed
        // athlete without a container therefore stays blocked.
        onBlock();
        // Deactivation has a loop of its own: in a single loop, a container further on could
        // switch off a blocker that it shares with the one just activated.
        for (const Ref<BlockerContainer>& container : blockerContainers) {
            container->DeactivateAllBlockers();
        }
        for (const Ref<BlockerContainer>& container : blockerContainers) {
            if (container->Character()->CharacterName() == Viewed()->CharacterName()) {
                container->ActivateBlocker();
                if (!container->BlockerExisted()) {
                    onUnblock();
                }
            }
        }
    }

    std::vector<Ref<BlockerContainer>> blockerContainers;
    AuthoredEvent<> onBlock;
    AuthoredEvent<> onUnblock;
};

/// Shows one of two objects by whether the viewed athlete is locked.
class CurrentCharacterUnlockView final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<CurrentCharacterUnlockView>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("blockers", &CurrentCharacterUnlockView::blockers);
        schema.Field("lockView", &CurrentCharacterUnlockView::lockView);
        schema.Field("unlockView", &CurrentCharacterUnlockView::unlockView);
    }

    bool IsLockBuyItem() const {
        // A blocker of another athlete is passed over before its Exist is asked. One that exists
        // is enough to lock, and an athlete without blockers in the list counts as unlocked.
        return std::ranges::any_of(blockers, [this](Ref<CharacterBlocker> blocker) {
            return blocker->Character() == Viewed() && blocker->Exist();
        });
    }

private:
    // The base follows changes of the viewed athlete. The loop adds changes of the blockers, such
    // as a purchase while the same athlete stays in view.
    void OnEnable() override {
        AbstractCurrentCharacterView::OnEnable();
        for (const Ref<CharacterBlocker>& blocker : blockers) {
            Listen(blocker->OnUpdateBlocker, &CurrentCharacterUnlockView::Refresh);
        }
    }

    void Refresh() override {
        const bool locked = IsLockBuyItem();
        lockView->SetActive(locked);
        unlockView->SetActive(!locked);
    }

    std::vector<Ref<CharacterBlocker>> blockers;
    Ref<SceneObject> lockView;
    Ref<SceneObject> unlockView;
};

/// Tells those who follow its blockers whenever one of its items is granted or revoked.
class ItemShopBlockerUpdater final : public Component {
public:
    static void Describe(Schema<ItemShopBlockerUpdater>& schema) {
        schema.Field("itemShopBlockers", &ItemShopBlockerUpdater::itemShopBlockers);
        schema.Field("itemShops", &ItemShopBlockerUpdater::itemShops);
    }

private:
    void OnWake() override {
        for (const Ref<ItemShop>& item : itemShops) {
            item->onChangeStatusItem.Add(this, &ItemShopBlockerUpdater::Update);
        }
    }

    // Every blocker is told, whichever item changed. That is enough, as the event carries no data
    // and the followers ask Exist again.
    void Update() {
        for (const Ref<ItemShopBlocker>& blocker : itemShopBlockers) {
            blocker->OnUpdateBlocker();
        }
    }

    std::vector<Ref<ItemShopBlocker>> itemShopBlockers;
    std::vector<Ref<ItemShop>> itemShops;
};

// CharacterBlocker is absent because it serves only as a base here; its field comes in through the
// Inherit calls of its subclasses.
const Registration<CustomCharacterBlocker, ItemShopBlocker, CustomBlocker, SelectedCharacterBlocker, BlockerContainer,
                   BlockerView, BlockerViewContainer, CurrentCharacterUnlockView, ItemShopBlockerUpdater>
    registration;

}  // namespace
}  // namespace game
