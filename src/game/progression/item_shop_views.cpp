/*
 * Carries the state of an ownership record over to scene objects, events and handlers. The
 * components share one pattern: they subscribe to the record's change event, and on each change
 * they ask IsBought again, as the event itself carries no state. The views go through Follow,
 * which also applies the state at once, while ShopHandler and SneakersEffect leave their first
 * check to OnStart.
 */
#include "game/progression/item_shop_views.h"

#include "game/foundation/object_lists.h"
#include "game/foundation/singleton.h"

namespace game {

namespace {

template <class View>
void DescribeStatusChecks(Schema<View>& schema) {
    // CheckStatus is overloaded, so the casts pick the version. The one without an argument asks
    // IsBought, and the one with a bool shows the state it is given, whatever the record says.
    schema.Operation("CheckStatus", static_cast<void (View::*)()>(&View::CheckStatus));
    schema.Operation("ShowStatus", static_cast<void (View::*)(bool)>(&View::CheckStatus));
}

/// Shows the record's state now and at every change until the view is disabled.
template <class View>
void Follow(View& view, ItemShop& record) {
    view.Listen(record.onChangeStatusItem, [&view] { view.CheckStatus(); });
    // The record may have changed while the view was disabled and not listening, so enabling
    // always checks.
    view.CheckStatus();
}

}  // namespace

void ShopHandler::Describe(Schema<ShopHandler>& schema) {
    schema.Field("itemShop", &ShopHandler::itemShop);
}

void ShopHandler::Subscribe() {
    if (itemShop) {
        // Added by hand, so Unsubscribe has to remove the same pair of object and method. A
        // derived class that overrides one of the two must keep them matched.
        itemShop->onChangeStatusItem.Add(this, &ShopHandler::CheckStatus);
    }
}

void ShopHandler::Unsubscribe() {
    if (itemShop) {
        itemShop->onChangeStatusItem.Remove(this, &ShopHandler::CheckStatus);
    }
}

void ShopHandler::CheckStatus() {
    // A missing record counts as not owned.
    itemShop && itemShop->IsBought() ? Success() : Fail();
}

void ContainerItemShopHandlers::Describe(Schema<ContainerItemShopHandlers>& schema) {
    schema.Field("handlers", &ContainerItemShopHandlers::handlers);
}

void ContainerItemShopHandlers::OnWake() {
    ClaimInstance(*instance, *this);
}

Ref<ShopHandler> ContainerItemShopHandlers::GetShopHandler(Ref<ItemShop> inputShopData) const {
    try {
        for (const Ref<ShopHandler>& handler : handlers) {
            // Compares references, so it finds the handler of this very record, not of another one
            // with an equal id.
            if (handler->itemShop == inputShopData) {
                return handler;
            }
        }
    } catch (const std::exception& failure) {
        Log::Error("Не найден запрашиваемый элемент в списке Handlers.", this);
        Log::Error(failure.what(), this);
    }
    return nullptr;
}

void AbstractMigratorItemShop::Describe(Schema<AbstractMigratorItemShop>& schema) {
    schema.Field("idPrefs", &AbstractMigratorItemShop::idPrefs);
    schema.Field("data", &AbstractMigratorItemShop::data);
}

void BaseShopView::Describe(Schema<BaseShopView>& schema) {
    schema.Field("BoughtObjects", &BaseShopView::BoughtObjects);
    schema.Field("NonBoughtObjects", &BaseShopView::NonBoughtObjects);
    DescribeStatusChecks(schema);
}

void BaseShopView::CheckStatus(bool status) {
    // The two lists get opposite states. An object in both ends up with the second one, shown
    // while the item is not owned.
    SetAllActive(BoughtObjects, status);
    SetAllActive(NonBoughtObjects, !status);
}

void ItemShopView::Describe(Schema<ItemShopView>& schema) {
    schema.Inherit<BaseShopView>();
    schema.Field("itemShop", &ItemShopView::itemShop);
}

void ItemShopView::OnEnable() {
    // Needs a record: unlike ShopHandler, this view dereferences it without a check, here and in
    // IsBought.
    Follow(*this, *itemShop);
}

void CustomShopView::Describe(Schema<CustomShopView>& schema) {
    schema.Field("onAccessEvent", &CustomShopView::onAccessEvent);
    schema.Field("onLockedEvent", &CustomShopView::onLockedEvent);
    DescribeStatusChecks(schema);
}

void CustomItemShopView::Describe(Schema<CustomItemShopView>& schema) {
    schema.Inherit<CustomShopView>();
    schema.Field("itemShop", &CustomItemShopView::itemShop);
}

void CustomItemShopView::OnEnable() {
    // Raises one of the two events at every enabling too, not just on a change, so what content
    // attaches to them must bear being repeated.
    Follow(*this, *itemShop);
}

void SneakersEffect::Describe(Schema<SneakersEffect>& schema) {
    schema.Field("sneakers", &SneakersEffect::sneakers);
    schema.Field("boot", &SneakersEffect::boot);
}

void SneakersEffect::OnEnable() {
    if (boot) {
        Listen(boot->onChangeStatusItem, &SneakersEffect::Review);
    }
}

void SneakersEffect::Review() {
    // Without a record the sneakers are hidden.
    SetAllActive(sneakers, boot && boot->IsBought());
}

namespace {

// The other components here serve as bases, so they are not registered.
const Registration<ContainerItemShopHandlers, ItemShopView, CustomItemShopView, SneakersEffect> registration;

}  // namespace
}  // namespace game
