/*
 * Moves shared panel objects from window to window, so that one instance serves them all. On
 * start, on each focus event and on being disabled, the component takes its listed panels from the
 * scene's pool, or makes them, puts them under its own object and points their buttons at its
 * window. A panel therefore stays with whichever window pulled it last.
 */
#include "game/interface/windows/shared_panels.h"

#include <algorithm>

namespace game {

void PanelsWindow::Describe(Schema<PanelsWindow>& schema) {
    schema.Field("panels", &PanelsWindow::panels);
}

void PanelsWindow::OnStart() {
    _panelsAgregator = Scene::Find<PanelsAgregator>();
    _window = Owner().Get<Window>();
    if (!_panelsAgregator || !_window) {
        Log::Error("A PanelsWindow needs a Window on its object and a PanelsAgregator in the scene.", this);
        Destroy();
        return;
    }
    // The window may have raised its focus event before this component subscribes, so the first
    // pull is made directly.
    onChangeFocusWindow();
    _window->ChangeFocusHandler.Add(this, &PanelsWindow::onChangeFocusWindow);
}

void PanelsWindow::OnDestroy() {
    if (_window) {
        _window->ChangeFocusHandler.Remove(this, &PanelsWindow::onChangeFocusWindow);
    }
}

void PanelsWindow::onChangeFocusWindow() {
    // OnDisable comes here too, possibly before OnStart has found the references or while the
    // object is being destroyed.
    if (!_panelsAgregator || !_window || Owner().PendingDestruction()) {
        return;
    }
    for (const Ref<SceneObject>& original : panels) {
        const Ref<SceneObject> panel = FindItem(original);
        BackToPool(panel);
        SetObjectInView(*panel);
        InitWindowInButtons(*panel);
    }
}

Ref<SceneObject> PanelsWindow::FindItem(Ref<SceneObject> original) const {
    for (const Ref<SceneObject>& panel : _panelsAgregator->PanelsPool) {
        // The match is by name, so two originals with the same name share one instance.
        if (panel && panel->Name() == original->Name()) {
            return panel;
        }
    }
    return Instantiate(original);
}

void PanelsWindow::BackToPool(Ref<SceneObject> panel) {
    std::vector<Ref<SceneObject>>& pool = _panelsAgregator->PanelsPool;
    if (std::ranges::find(pool, panel) == pool.end()) {
        pool.push_back(panel);
    }
}

void PanelsWindow::SetObjectInView(SceneObject& panel) {
    panel.SetParent(Owner(), false);
    // Each panel goes last in turn, so A and B in the list end up with B after A.
    panel.SetAsLastSibling();
    panel.SetActive(true);
}

void PanelsWindow::InitWindowInButtons(SceneObject& panel) {
    buttonsInPanel = panel.GetAllInChildren<ButtonBaseBehaviour>();
    for (const Ref<ButtonBaseBehaviour>& button : buttonsInPanel) {
        // WindowHasFocus of these buttons now asks this window instead of the one the panel came
        // from.
        button->CurrentWindow = _window;
    }
}

namespace {
const Registration<PanelsAgregator, PanelsWindow> registration;
}

}  // namespace game
