#pragma once

// The components that show, spend or fill a counter. Without a counter they do nothing.

#include <string>
#include <vector>

#include "game/foundation/game_point_data.h"
#include "game/interface/views/abstract_views.h"
#include "game/progression/item_consumable.h"

namespace game {

/// Hears every change of its counter while it is enabled.
class AbstractGamePointView : public Component {
public:
    static void Describe(Schema<AbstractGamePointView>& schema);

protected:
    /// An override calls this first.
    void OnEnable() override;
    /// `difference` is 0 when a view refreshes itself.
    virtual void OnRefreshData(int difference) = 0;

    Ref<GamePointData> gamePoint;
};

/// Writes the value, with grey leading zeros, into the text on its object.
class GamePointTextView : public AbstractGamePointView {
public:
    static void Describe(Schema<GamePointTextView>& schema);

protected:
    void OnWake() override { TextView = Owner().Require<Text>(); }
    void OnEnable() override;
    void OnRefreshData(int difference) override;

    Ref<Text> TextView;
    /// A pattern of FormatNumber.
    std::string stringFormat = "00";
};

/// Raises `onExist` while the counter is above 0 and not frozen, else `onNotExist`: when it wakes and at each change.
class GamePointView final : public AbstractGamePointView {
public:
    static void Describe(Schema<GamePointView>& schema);

private:
    void OnWake() override { OnRefreshData(0); }
    void OnRefreshData(int difference) override;

    AuthoredEvent<> onExist;
    AuthoredEvent<> onNotExist;
};

/// Shows one list of objects below `minValue` and another from there up.
class MinGamePointView : public AbstractGamePointView {
public:
    static void Describe(Schema<MinGamePointView>& schema);

protected:
    void OnEnable() override;
    /// The least value that is enough; a derived view may take it from elsewhere.
    virtual int MinValue() const { return minValue; }

    std::vector<Ref<SceneObject>> notEnouthGamePoint;
    std::vector<Ref<SceneObject>> enouthGamePoint;

private:
    void OnRefreshData(int difference) override;

    int minValue = 10;
};

/// Spends part of a counter when its button is clicked.
class RemoveGamePointBtn final : public AbstractButtonView {
public:
    static void Describe(Schema<RemoveGamePointBtn>& schema);

private:
    void OnButtonClicked() override;

    Ref<GamePointData> gamePoint;
    int removingCount = 10;
};

/// Adds each delivery of a reward to a counter.
class GamePointHandler final : public ConsumableBonusController {
public:
    static void Describe(Schema<GamePointHandler>& schema);

private:
    void OnWake() override;
    void ChangeStatusItem() override;

    Ref<GamePointData> gamePointData;
};

}  // namespace game
