#pragma once

// How code without a reference into the scene reaches the parts of a level's interface.

#include "game/prelude.h"

namespace game {

/// Each of these marks the root of its part, and registers with the GameWindowFacade when it wakes.
class BigMapFacade final : public Component {
    void OnWake() override;
};

class MiniMapFacade final : public Component {
    void OnWake() override;
};

class CheckPointsFacade final : public Component {
    void OnWake() override;
};

class GameUpperGradientFacade final : public Component {
    void OnWake() override;
};

class GameMobileControllerFacade final : public Component {
public:
    static void Describe(Schema<GameMobileControllerFacade>& schema);

    Ref<SceneObject> MovementJoystick() const { return movementJoystick; }
    /// Jump.
    Ref<SceneObject> HighActionButton() const { return hightActionButton; }
    /// Roll.
    Ref<SceneObject> LowActionButton() const { return lowActionButton; }
    Ref<SceneObject> SpeedBooster() const { return speedBooster; }
    Ref<SceneObject> TimeBooster() const { return timeBooster; }

private:
    void OnWake() override;

    Ref<SceneObject> movementJoystick;
    Ref<SceneObject> hightActionButton;
    Ref<SceneObject> lowActionButton;
    Ref<SceneObject> speedBooster;
    Ref<SceneObject> timeBooster;
};

/// Stands beside the Window of a level's interface. A part that the mode lacks is empty.
class GameWindowFacade final : public Component {
public:
    Ref<BigMapFacade> BigMap() const { return bigMap; }
    Ref<MiniMapFacade> MiniMap() const { return miniMap; }
    Ref<CheckPointsFacade> CheckPoints() const { return checkPoints; }
    Ref<GameMobileControllerFacade> GameControls() const { return gameControls; }
    Ref<game::GameUpperGradientFacade> GameUpperGradientFacade() const { return upperPanel; }

    void AddBigMap(Ref<BigMapFacade> part) { bigMap = part; }
    void AddMiniMap(Ref<MiniMapFacade> part) { miniMap = part; }
    void AddChekpoints(Ref<CheckPointsFacade> part) { checkPoints = part; }
    void AddControls(Ref<GameMobileControllerFacade> part) { gameControls = part; }
    void AddUpperPanel(Ref<game::GameUpperGradientFacade> part) { upperPanel = part; }

private:
    Ref<BigMapFacade> bigMap;
    Ref<MiniMapFacade> miniMap;
    Ref<CheckPointsFacade> checkPoints;
    Ref<GameMobileControllerFacade> gameControls;
    Ref<game::GameUpperGradientFacade> upperPanel;
};

}  // namespace game
