/*
 * Turns clicks into window, tab and application actions. Descendants of ButtonBaseBehaviour bind
 * Action to the click when they wake and look up their window on start, though a PanelsWindow may
 * point them at another later. Closing and opening require that window to have the focus and take
 * it away before going on, so a second click finds nothing to do. The tab buttons merely store a
 * number for a window to read.
 */
#include "game/interface/windows/window_buttons.h"

#include "engine/animation/animator.h"
#include "engine/platform/device.h"
#include "engine/platform/unicode.h"
#include "engine/scene/engine.h"
#include "game/foundation/game_stats.h"
#include "game/interface/windows/window_agregator.h"

namespace game {

void ButtonBaseBehaviour::OnWake() {
    Button = Owner().Require<engine::Button>();
    Button->onClick.Add(this, &ButtonBaseBehaviour::Action);
}

void ButtonBaseBehaviour::OnStart() {
    CurrentWindow = Owner().GetInParent<Window>();
    // Without a window WindowHasFocus stays false, so the actions that ask for it do nothing.
    if (!CurrentWindow) {
        Log::Error("Не найден экземпляр окна данной кнопки.", this);
    }
}

void ButtonBaseBehaviour::OnDestroy() {
    // The button may be gone already, or never have been found.
    if (Button) {
        Button->onClick.Remove(this, &ButtonBaseBehaviour::Action);
    }
}

void ButtonActions::Describe(Schema<ButtonActions>& schema) {
    schema.Field("Events", &ButtonActions::Events);
}

void ButtonActions::Action() {
    if (WindowHasFocus()) {
        Events();
    }
}

void ButtonClose::Action() {
    if (WindowHasFocus()) {
        // The focus goes first because an animated window stays on screen for a while, and another
        // click would start the closing again.
        CurrentWindow->SetFocus(false);
        CurrentWindow->OnClose();
    }
}

void ButtonOpen::Describe(Schema<ButtonOpen>& schema) {
    schema.Field("targetWindow", &ButtonOpen::targetWindow);
    schema.Field("needClose", &ButtonOpen::needClose);
}

void ButtonOpen::Action() {
    // Checked before anything is hidden, so a missing target leaves the current window as it was.
    if (!targetWindow) {
        Log::Error("Не определен объект окна которое нужно вызывать.", this);
        return;
    }
    if (WindowHasFocus()) {
        CurrentWindow->Owner().SetActive(!needClose);
        // Dropped before the target opens: if the target is this same window, hidden just above, a
        // later call would take away the focus that its OnOpen has just given.
        CurrentWindow->SetFocus(false);
        WindowAgregator::SetWindow(targetWindow);
    }
}

void DisableAllPrevWindowsBtn::Action() {
    // Unlike the other window buttons here, this one acts without asking for the focus.
    WindowAgregator::DisableAllPrevWindows();
}

void TabChoiceButton::Describe(Schema<TabChoiceButton>& schema) {
    schema.Field("numberOfShopSubPanel", &TabChoiceButton::numberOfShopSubPanel);
}

// MainWindow reads this number shortly after it opens, so it has to be written by then.
void OpenMainButton::OnButtonClicked() {
    *GameStats::NumberOfMainSubPanel = numberOfShopSubPanel;
}

void OpenShopButton::OnButtonClicked() {
    *GameStats::NumberOfShopSubPanel = numberOfShopSubPanel;
}

void OpenUrlButton::Describe(Schema<OpenUrlButton>& schema) {
    schema.Field("url", &OpenUrlButton::url);
}

void OpenUrlButton::OnStart() {
    if (IsBlank(url)) {
        Owner().SetActive(false);
    }
}

void OpenUrlButton::OnButtonClicked() {
    Device::OpenUrl(url);
}

void ApplicationQuitBtn::OnButtonClicked() {
    Application::Quit();
}

void FeaturePanelButton::OnWake() {
    // This override replaces the base method, whose own set-up has to be run explicitly.
    AbstractButtonView::OnWake();
    animator = Owner().Get<Animator>();
}

void FeaturePanelButton::OnButtonClicked() {
    // The flag follows the triggers sent, not the animator's state: the first click sends Scale,
    // the second Unscale.
    animator->SetTrigger(scaled ? UNSCALE_TRIGGER : SCALE_TRIGGER);
    scaled = !scaled;
}

void EscapeButton::Describe(Schema<EscapeButton>& schema) {
    schema.Field("customEventOnEscape", &EscapeButton::customEventOnEscape);
    schema.Field("window", &EscapeButton::window);
}

void EscapeButton::OnValidate() const {
    if (!window) {
        Log::Error("Не назначен экземпляр окна для Escape компонента", this);
    }
}

namespace {
const Registration<ButtonActions, ButtonClose, ButtonOpen, DisableAllPrevWindowsBtn, OpenMainButton, OpenShopButton,
                   OpenUrlButton, ApplicationQuitBtn, FeaturePanelButton, EscapeButton>
    registration;
}

}  // namespace game
