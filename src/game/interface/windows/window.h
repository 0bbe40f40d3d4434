#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Toggle;
}

namespace game {

class IWindow {
public:
    virtual void OnOpen() = 0;
    virtual void OnRefresh() = 0;
    virtual void OnClose() = 0;

protected:
    ~IWindow() = default;
};

/// How the window on the same object appears and leaves.
class IAnimationWindow {
public:
    virtual void OnOpenWindowAnim() = 0;
    /// Calls `closeHandler` when the animation has ended.
    virtual void OnCloseWindowAnim(std::function<void()> closeHandler) = 0;

protected:
    ~IAnimationWindow() = default;
};

/// A screen or a popup, opened through WindowAgregator. To close one, take its focus away and call OnClose.
class Window : public Component, public IWindow {
public:
    static void Describe(Schema<Window>& schema);

    /// Whether its window buttons act.
    bool Focus() const { return focus; }
    /// Raises ChangeFocusHandler, also when nothing changes.
    void SetFocus(bool value);

    /// Runs whenever its object becomes active.
    void OnOpen() override;
    void OnRefresh() override { RefreshWindowHandler(); }
    /// Leaves the history once its animation, if it has one, has ended.
    void OnClose() override;
    void CloseEvent();
    /// Hides it; its id stays in the history.
    void OnDisableWindow() { Owner().SetActive(false); }

    bool onFrontSide = true;
    std::string IdWindow;
    Event<> RefreshWindowHandler;
    Event<bool> ChangeFocusHandler;

protected:
    void OnWake() override;
    void OnEnable() override { OnOpen(); }

private:
    bool focus = false;
    Ref<IAnimationWindow> animation;
    Event<> handlerClose;
};

/// One kind of window: its template and the id that it is opened by.
class WindowAsset final : public DataAsset {
public:
    static void Describe(Schema<WindowAsset>& schema);

    Ref<game::Window> Window() const { return window; }
    /// Unless authored, the asset's name.
    std::string Id() const { return id.empty() ? Name() : id; }

private:
    Ref<game::Window> window;
    std::string id;
};

/// Turns to the tab that GameStats names, shortly after it opens.
class MainWindow final : public Window {
public:
    static void Describe(Schema<MainWindow>& schema);
    void OnOpen() override;

private:
    static constexpr float SWITCH_DELAY = 0.1f;

    void SwitchToggle();

    std::vector<Ref<Toggle>> pannelToggels;
};

/// Opens a window some real time after each time it is enabled, even if it has been disabled since.
class WindowCaller final : public Component {
public:
    static void Describe(Schema<WindowCaller>& schema);

private:
    void OnEnable() override;
    void NextPanel();

    Ref<WindowAsset> windowAsset;
    bool needClosed = true;
    float nextTime = 2;
};

}  // namespace game
