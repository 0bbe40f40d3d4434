/*
 * Carries a window from opening to closing. Activating its object registers it with the hub, gives
 * it the focus and puts it last among its siblings; closing plays the animation, if there is one,
 * and then asks the hub to remove it. The hub is reached through static calls, so windows hold no
 * reference to it.
 */
#include "game/interface/windows/window.h"

#include <fmt/format.h>

#include "engine/ui/selectable.h"
#include "game/foundation/game_info_manager.h"
#include "game/foundation/game_stats.h"
#include "game/interface/windows/window_agregator.h"

namespace game {

void Window::Describe(Schema<Window>& schema) {
    schema.Field("onFrontSide", &Window::onFrontSide);
    schema.Operation("SetFocus", &Window::SetFocus);
    schema.Operation("OnRefresh", &Window::OnRefresh);
    schema.Operation("OnClose", &Window::OnClose);
    schema.Operation("OnDisableWindow", &Window::OnDisableWindow);
}

void Window::SetFocus(bool value) {
    // Stored before the event, so a listener that reads Focus() gets the new value.
    focus = value;
    ChangeFocusHandler(value);
}

void Window::OnOpen() {
    WindowAgregator::AddWindow(this);
    SetFocus(true);
    Owner().SetAsLastSibling();
}

void Window::OnClose() {
    if (animation) {
        // Removal waits until the animation calls back; handlerClose then leads to CloseEvent,
        // which OnWake has bound to it.
        animation->OnCloseWindowAnim(WhileAlive([this] { handlerClose(); }));
    } else {
        CloseEvent();
    }
}

void Window::CloseEvent() {
    WindowAgregator::RemoveWindow(this);
}

void Window::OnWake() {
    animation = Owner().Get<IAnimationWindow>();
    // A derived window that overrides OnWake must still call this one, or an animated close would
    // never reach CloseEvent.
    handlerClose.Add(this, &Window::CloseEvent);
}

void WindowAsset::Describe(Schema<WindowAsset>& schema) {
    schema.Field("window", &WindowAsset::window);
    schema.Field("id", &WindowAsset::id);
}

void MainWindow::Describe(Schema<MainWindow>& schema) {
    schema.Inherit<Window>();
    schema.Field("pannelToggels", &MainWindow::pannelToggels);
}

void MainWindow::OnOpen() {
    Window::OnOpen();
    CallAfter(SWITCH_DELAY, [this] { SwitchToggle(); });
}

void MainWindow::SwitchToggle() {
    const int tab = *GameStats::NumberOfMainSubPanel;
    // The number comes from shared statistics and may not fit this window. With three toggles, 0
    // to 2 pass, while -1 or 3 is logged and leaves the tabs as they are.
    if (tab < 0 || tab >= std::ssize(pannelToggels)) {
        Log::Error(fmt::format("The main window has no tab {}.", tab), this);
        return;
    }
    pannelToggels[static_cast<std::size_t>(tab)]->SetIsOn(true);
}

void WindowCaller::Describe(Schema<WindowCaller>& schema) {
    schema.Field("windowAsset", &WindowCaller::windowAsset);
    schema.Field("needClosed", &WindowCaller::needClosed);
    schema.Field("nextTime", &WindowCaller::nextTime);
}

void WindowCaller::OnEnable() {
    // Enabled at 0 and again at 1 with the default delay of 2, it opens the window at 2 and at 3.
    GameInfoManager::CallActionWithDelay(WhileAlive([this] { NextPanel(); }), nextTime);
}

void WindowCaller::NextPanel() {
    WindowAgregator::SetWindowWithParam(windowAsset, needClosed);
}

namespace {
const Registration<Window, WindowAsset, MainWindow, WindowCaller> registration;
}

}  // namespace game
