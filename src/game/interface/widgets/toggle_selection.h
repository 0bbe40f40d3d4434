#pragma once

#include <vector>

#include "engine/ui/selectable.h"
#include "game/prelude.h"

namespace game {

/// Announces itself when the toggle of its object is switched on.
class SelectableToggle final : public Component {
public:
    Event<Ref<SelectableToggle>> OnToggleSelected;

private:
    void OnWake() override { toggle = Owner().Require<Toggle>(); }
    void OnEnable() override { Listen(toggle->onValueChanged, &SelectableToggle::CheckSelected); }
    void CheckSelected(bool status);

    Ref<Toggle> toggle;
};

/// A marker that glides to whichever of its toggles is selected.
class ToggleSelector final : public Component {
public:
    static void Describe(Schema<ToggleSelector>& schema);
    void MoveToSelected(Ref<SelectableToggle> selectedToggle);

private:
    void OnEnable() override;
    Routine MoveTo(Vec3 target);

    std::vector<Ref<SelectableToggle>> toggles;
    float speed = 2000;  ///< Pixels per second of game time.
    RoutineHandle move;
};

/// A tile that waits, in real time, and then slides to one of two anchored positions, in game time.
class TileLerp final : public Component {
public:
    static void Describe(Schema<TileLerp>& schema);
    /// A request that comes during the wait of an earlier one is dropped.
    void Enable(bool toEnabled);

    Event<> OnEndMove;

private:
    void OnWake() override { rectTransform = RectTransform::Of(Owner()); }
    Routine WaitAndMove(Vec2 target, float moveTime, float waitTime);
    Routine Move(Vec2 target, float moveTime);

    Vec2 enabledPosition{0};
    Vec2 disabledPosition{0};
    float enableTime = 0.5f;
    float disabledTime = 0.5f;
    float enableWaitTime = 1;
    float disableWaitTime = 1;
    Ref<RectTransform> rectTransform;
    RoutineHandle move;
    RoutineHandle wait;
};

/// Slides its tiles whenever the toggle of its object changes.
class TileToggle final : public Component {
public:
    static void Describe(Schema<TileToggle>& schema);

private:
    void OnWake() override;
    void OnSwitchToggle(bool isActive);

    std::vector<Ref<TileLerp>> tiles;
    Ref<Toggle> toggle;
};

}  // namespace game
