// Buying with game points, and the shop's tabs.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_info_manager.h"
#include "game/foundation/game_point_data.h"
#include "game/foundation/game_stats.h"
#include "game/foundation/text_format.h"
#include "game/interface/audio/audio_manager.h"
#include "game/interface/windows/window_agregator.h"
#include "game/interface/windows/window_buttons.h"
#include "game/progression/character_blockers.h"
#include "game/progression/item_consumable.h"

namespace game {
namespace {

/// Base of the buttons that sell something for the points of a counter.
class PayingButton : public AbstractButtonView {
public:
    static void Describe(Schema<PayingButton>& schema) { schema.Field("gamePointData", &PayingButton::gamePointData); }

protected:
    /// Grants and then takes the price, or does neither. With too few points the counter raises its not-enough event.
    /// A sale is heard from the panel that counts the points down; a refusal from here.
    void Sell(int price, const std::function<void()>& grant) {
        // The balance may fall to MinValue but not under it. With a minimum of 0 and 100 points, a
        // price of 100 is payable and 101 is not. A blocked counter refuses whatever the price.
        const bool payable = !gamePointData->BlockChanged && gamePointData->Value() - price >= gamePointData->MinValue;
        if (payable) {
            grant();
        }
        // Runs for a refusal too, and must stay outside the condition: this call is what makes the
        // counter raise its not-enough event, which NotEnouthPointsWindowOpen waits for.
        gamePointData->SetValue(gamePointData->Value() - price);
        // Without an AudioManager in the scene the refusal is silent.
        if (const Ref<AudioManager> audio = Scene::Find<AudioManager>(); audio && !payable) {
            audio->PlayBuyFail();
        }
    }

    // For things that are owned or not. A missing item or one already bought ends here with no
    // charge, sound or event, so a second click costs nothing.
    void SellOnce(int price, Ref<ItemShop> item) {
        if (item && !item->IsBought()) {
            // The key of the paying counter goes along as the source of the purchase.
            Sell(price, [&] { item->SetBoughtFromSource(true, gamePointData->Key()); });
        }
    }

    Ref<GamePointData> gamePointData;
};

// Sells a lasting item, at most once, for the price in its PriceData.
class ItemBuyBtn final : public PayingButton {
public:
    static void Describe(Schema<ItemBuyBtn>& schema) {
        schema.Inherit<PayingButton>();
        schema.Field("priceData", &ItemBuyBtn::priceData);
        schema.Field("itemShop", &ItemBuyBtn::itemShop);
    }

private:
    void OnButtonClicked() override { SellOnce(priceData->price, itemShop); }

    Ref<PriceData> priceData;
    Ref<ItemShop> itemShop;
};

/// Sells one delivery of a reward at each click.
class ConsumableBuyBtn final : public PayingButton {
public:
    static void Describe(Schema<ConsumableBuyBtn>& schema) {
        schema.Inherit<PayingButton>();
        schema.Field("priceData", &ConsumableBuyBtn::priceData);
        schema.Field("itemShop", &ConsumableBuyBtn::itemShop);
    }

private:
    // Uses Sell and not SellOnce, because a consumable has no owned state to check: each click
    // that can be paid charges again.
    void OnButtonClicked() override {
        Sell(priceData->price, [this] { itemShop->onPurchasedData(); });
    }

    Ref<PriceData> priceData;
    Ref<ItemConsumableShop> itemShop;
};

// Shows the price of the viewed athlete. UnlockCharacterButtonView asks it for the same number, so
// the price shown and the price charged come from one list.
class CharacterPriceView final : public AbstractCurrentCharacterView {
public:
    static void Describe(Schema<CharacterPriceView>& schema) {
        schema.Inherit<AbstractCurrentCharacterView>();
        schema.Field("priceText", &CharacterPriceView::priceText);
        schema.Field("prices", &CharacterPriceView::prices);
    }

    /// 0 for an athlete who has none.
    int CurrentPrice() const {
        // The first entry for the athlete wins, and a later one for the same athlete is ignored.
        for (const Ref<PriceData>& price : prices) {
            if (price->character == Viewed()) {
                // Finding a price also switches the label on, even when the call comes from the
                // unlock button and not from Refresh.
                priceText->Owner().SetActive(true);
                return price->price;
            }
        }
        return 0;
    }

private:
    void Refresh() override {
        const int price = CurrentPrice();
        // A price of 0 means there is nothing to sell here, so the label is hidden rather than
        // showing a zero.
        priceText->Owner().SetActive(price != 0);
        priceText->SetText(fmt::to_string(price));
    }

    Ref<Text> priceText;
    std::vector<Ref<PriceData>> prices;
};

/// Sells the viewed athlete, or opens the shop when there is no price or it cannot be met.
class UnlockCharacterButtonView final : public PayingButton {
public:
    static void Describe(Schema<UnlockCharacterButtonView>& schema) {
        schema.Inherit<PayingButton>();
        schema.Field("targetWindow", &UnlockCharacterButtonView::targetWindow);
        schema.Field("numberOfShopSubPanel", &UnlockCharacterButtonView::numberOfShopSubPanel);
        schema.Field("itemShopBlockers", &UnlockCharacterButtonView::itemShopBlockers);
        schema.Field("characterPriceView", &UnlockCharacterButtonView::characterPriceView);
        schema.Field("currentCharacterContainer", &UnlockCharacterButtonView::currentCharacterContainer);
    }

    // The item that unlocks the current athlete, taken from the first blocker for that athlete.
    // Null when no blocker matches, which SellOnce turns into no sale and no charge.
    Ref<ItemShop> CharacterItem() const {
        for (const Ref<ItemShopBlocker>& blocker : itemShopBlockers) {
            if (blocker->Character() == currentCharacterContainer->CurrentCharacter()) {
                return blocker->Item;
            }
        }
        return nullptr;
    }

private:
    void OnButtonClicked() override {
        const int price = characterPriceView->CurrentPrice();
        // A balance below the price is caught here and does not reach Sell, so the player is led
        // to the shop and hears no refusal.
        if (price == 0 || gamePointData->Value() < price) {
            *GameStats::NumberOfShopSubPanel = numberOfShopSubPanel;
            // The tab number is stored before the window opens, because ShopPanel takes it from
            // GameStats when it draws its tabs.
            WindowAgregator::SetWindow(targetWindow);
        } else {
            SellOnce(price, CharacterItem());
        }
    }

    Ref<WindowAsset> targetWindow;
    int numberOfShopSubPanel = 0;
    std::vector<Ref<ItemShopBlocker>> itemShopBlockers;
    Ref<CharacterPriceView> characterPriceView;
    Ref<CurrentCharacterContainer> currentCharacterContainer;
};

// Writes the price once at the start. A price changed later is not followed.
class ItemPriceView final : public AbstractTextView {
public:
    static void Describe(Schema<ItemPriceView>& schema) { schema.Field("priceData", &ItemPriceView::priceData); }

private:
    void OnStart() override { TextView->SetText(fmt::to_string(priceData->price)); }

    Ref<PriceData> priceData;
};

/// Writes how much one delivery of a reward brings.
class ConsumableTextView final : public AbstractTextView {
public:
    static void Describe(Schema<ConsumableTextView>& schema) {
        schema.Field("itemShop", &ConsumableTextView::itemShop);
    }

private:
    // Written once, so the label keeps the amount that the item had at the start.
    void OnStart() override {
        TextView->SetText("+" + TextFormat::CurrencyFormat(fmt::to_string(itemShop->ValueConsumable())));
    }

    Ref<ItemConsumableShop> itemShop;
};

/// Works a window button whenever a counter refuses a payment.
class NotEnouthPointsWindowOpen final : public Component {
public:
    static void Describe(Schema<NotEnouthPointsWindowOpen>& schema) {
        schema.Field("point", &NotEnouthPointsWindowOpen::point);
        schema.Field("openWindowButton", &NotEnouthPointsWindowOpen::openWindowButton);
    }

private:
    // Listens to the counter and not to the buttons, so a refusal raised by any buyer of these
    // points opens the window.
    void OnWake() override { point->onNotEnoughGamePoint.Add(this, &NotEnouthPointsWindowOpen::Open); }
    void Open() { openWindowButton->Action(); }

    Ref<GamePointData> point;
    Ref<ButtonOpen> openWindowButton;
};

/// Shows a badge a while after the scene has begun.
class ShopButton final : public Component {
public:
    static void Describe(Schema<ShopButton>& schema) { schema.Field("redAlert", &ShopButton::redAlert); }

private:
    static constexpr float kAlertSeconds = 5;

    // Hidden on waking, so the badge cannot be seen before the routine has waited its time.
    void OnWake() override { redAlert->SetActive(false); }
    void OnStart() override { StartRoutine(Alert()); }

    // Runs once from OnStart. Nothing in this class hides the badge again.
    Routine Alert() {
        co_await Seconds(kAlertSeconds);
        redAlert->SetActive(true);
    }

    Ref<SceneObject> redAlert;
};

/// A tab of the shop: its page, and the animator of its button.
struct ShopsSubPanels {
    static void Describe(Schema<ShopsSubPanels>& schema) {
        schema.Field("area", &ShopsSubPanels::area);
        schema.Field("button", &ShopsSubPanels::button);
    }

    // Hides the page through its CanvasGroup and leaves its object active. Alpha alone would not
    // be enough: an invisible page would still catch clicks meant for the one that is shown.
    // Either reference may be left empty.
    void Show(bool shown) const {
        if (area) {
            area->SetAlpha(shown ? 1 : 0);
            area->SetBlocksRaycasts(shown);
            area->SetInteractable(shown);
        }
        if (button) {
            button->SetBool("Active", shown);
        }
    }

    Ref<CanvasGroup> area;
    Ref<Animator> button;
};

/// Shows the tab that GameStats names.
class ShopPanel final : public Component {
public:
    static void Describe(Schema<ShopPanel>& schema) {
        schema.Field("shopsSubPanels", &ShopPanel::shopsSubPanels);
        schema.Field("delayOperation", &ShopPanel::delayOperation);
        // The cast picks the overload that takes a number, since the bare name would be ambiguous.
        schema.Operation("ActiveSubPanel", static_cast<void (ShopPanel::*)(int)>(&ShopPanel::ActiveSubPanel));
    }

    // Tabs are numbered from 0 in list order. Each one is set, so the old tab closes as the new
    // one opens: with three tabs and the number 1, only the middle one shows. A number outside the
    // list hides them all.
    void ActiveSubPanel() {
        for (int tab = 0; const ShopsSubPanels& subPanel : shopsSubPanels) {
            subPanel.Show(tab++ == *GameStats::NumberOfShopSubPanel);
        }
    }

    // The choice is stored first, because the redraw reads it from GameStats. It stays there, so a
    // panel enabled later shows the same tab.
    void ActiveSubPanel(int num) {
        *GameStats::NumberOfShopSubPanel = num;
        ActiveSubPanel();
    }

private:
    static constexpr float kDefaultDelay = 0.1f;

    void OnEnable() override {
        // The tab number is read when the delay is over, not now, so a change made in between
        // still counts. WhileAlive ties the call to this panel, which may be gone by then.
        GameInfoManager::CallActionWithDelay(WhileAlive([this] { ActiveSubPanel(); }), delayOperation);
    }

    std::vector<ShopsSubPanels> shopsSubPanels;
    float delayOperation = kDefaultDelay;  // Seconds of real time.
};

const Registration<ItemBuyBtn, ConsumableBuyBtn, CharacterPriceView, UnlockCharacterButtonView, ItemPriceView,
                   ConsumableTextView, NotEnouthPointsWindowOpen, ShopButton, ShopPanel>
    registration;

}  // namespace
}  // namespace game
