#pragma once

// The components that mirror an ownership record.

#include <vector>

#include "game/prelude.h"
#include "game/progression/item_shop.h"

namespace game {

/// Calls Success or Fail on its first frame and whenever its record changes. Without a record it fails.
class ShopHandler : public Component {
public:
    static void Describe(Schema<ShopHandler>& schema);

    Ref<ItemShop> itemShop;

protected:
    virtual void Subscribe();
    virtual void Unsubscribe();
    virtual void Success() = 0;
    virtual void Fail() = 0;

    void OnEnable() override { Subscribe(); }
    void OnStart() override { CheckStatus(); }
    void OnDisable() override { Unsubscribe(); }

private:
    void CheckStatus();
};

/// Keeps the handlers alive for the whole run.
class ContainerItemShopHandlers final : public Component {
public:
    static void Describe(Schema<ContainerItemShopHandlers>& schema);

    static inline RunLocal<Ref<ContainerItemShopHandlers>> instance;

    /// The first handler of that record, or nothing.
    Ref<ShopHandler> GetShopHandler(Ref<ItemShop> inputShopData) const;

private:
    void OnWake() override;

    std::vector<Ref<ShopHandler>> handlers;
};

/// Base of a component that carries an older build's entry over to a record.
class AbstractMigratorItemShop : public Component {
public:
    static void Describe(Schema<AbstractMigratorItemShop>& schema);

protected:
    /// Reads the entry under `idPrefs` and passes the result to SetDataStatus.
    virtual void LoadOldPrefsStatus() = 0;
    void SetDataStatus(bool status) { data->SetBoughtMandatory(status); }
    void SetDataStatus(bool status, std::string_view idSource) { data->SetBoughtFromSource(status, idSource); }

    std::string idPrefs;
    Ref<ItemShop> data;
};

/// Shows one list of objects while something is owned, and another while it is not.
class BaseShopView : public Component {
public:
    static void Describe(Schema<BaseShopView>& schema);

    virtual bool IsBought() const = 0;
    void CheckStatus() { CheckStatus(IsBought()); }
    /// Content calls this one "ShowStatus".
    void CheckStatus(bool status);

    std::vector<Ref<SceneObject>> BoughtObjects;
    std::vector<Ref<SceneObject>> NonBoughtObjects;
};

class ItemShopView final : public BaseShopView {
public:
    static void Describe(Schema<ItemShopView>& schema);

    bool IsBought() const override { return itemShop->IsBought(); }

private:
    void OnEnable() override;

    Ref<ItemShop> itemShop;
};

/// Raises one event when something is owned, and another when it is not.
class CustomShopView : public Component {
public:
    static void Describe(Schema<CustomShopView>& schema);

    virtual bool IsBought() const { return false; }
    void CheckStatus() { CheckStatus(IsBought()); }
    /// Content calls this one "ShowStatus".
    void CheckStatus(bool status) { status ? onAccessEvent() : onLockedEvent(); }

    AuthoredEvent<> onAccessEvent;
    AuthoredEvent<> onLockedEvent;
};

class CustomItemShopView final : public CustomShopView {
public:
    static void Describe(Schema<CustomItemShopView>& schema);

    bool IsBought() const override { return itemShop->IsBought(); }

private:
    void OnEnable() override;

    Ref<ItemShop> itemShop;
};

/// Shows the sneakers while the boots are owned.
class SneakersEffect final : public Component {
public:
    static void Describe(Schema<SneakersEffect>& schema);

private:
    void OnEnable() override;
    void OnStart() override { Review(); }
    void Review();

    std::vector<Ref<SceneObject>> sneakers;
    Ref<ItemShop> boot;
};

}  // namespace game
