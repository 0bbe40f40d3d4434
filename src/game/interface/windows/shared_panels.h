#pragma once

#include <vector>

#include "game/interface/windows/window_buttons.h"

namespace game {

/// Holds the scene's one instance of each panel that windows share.
class PanelsAgregator final : public Component {
public:
    std::vector<Ref<SceneObject>> PanelsPool;
};

/// Pulls shared panels into its window whenever that window's focus is written, and makes their buttons follow it.
class PanelsWindow final : public Component {
public:
    static void Describe(Schema<PanelsWindow>& schema);

private:
    void OnStart() override;
    void OnDisable() override { onChangeFocusWindow(); }
    void OnDestroy() override;

    void onChangeFocusWindow();
    Ref<SceneObject> FindItem(Ref<SceneObject> original) const;
    void BackToPool(Ref<SceneObject> panel);
    void SetObjectInView(SceneObject& panel);
    void InitWindowInButtons(SceneObject& panel);

    std::vector<Ref<SceneObject>> panels;
    Ref<PanelsAgregator> _panelsAgregator;
    Ref<Window> _window;
    std::vector<Ref<ButtonBaseBehaviour>> buttonsInPanel;
};

}  // namespace game
