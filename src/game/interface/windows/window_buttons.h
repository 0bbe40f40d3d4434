#pragma once

#include <string>

#include "game/interface/views/abstract_views.h"
#include "game/interface/windows/window.h"

namespace engine {
class Animator;
}

namespace game {

/// A button that belongs to the window it stands in.
class ButtonBaseBehaviour : public Component {
public:
    Ref<Window> CurrentWindow;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    virtual void Action() = 0;

    /// False also outside any window.
    bool WindowHasFocus() const { return CurrentWindow && CurrentWindow->Focus(); }

    Ref<engine::Button> Button;
};

/// Raises its events while its window has the focus.
class ButtonActions final : public ButtonBaseBehaviour {
public:
    static void Describe(Schema<ButtonActions>& schema);

private:
    void Action() override;

    AuthoredEvent<> Events;
};

class ButtonClose final : public ButtonBaseBehaviour {
private:
    void Action() override;
};

/// Hands the focus to another window, and hides its own meanwhile if `needClose` is set.
class ButtonOpen final : public ButtonBaseBehaviour {
public:
    static void Describe(Schema<ButtonOpen>& schema);

    void Action() override;
    void SetTargetWindow(Ref<WindowAsset> window) { targetWindow = window; }

private:
    Ref<WindowAsset> targetWindow;
    bool needClose = false;
};

class DisableAllPrevWindowsBtn final : public ButtonBaseBehaviour {
private:
    void Action() override;
};

/// Chooses the tab that a window will open on; it opens nothing itself.
class TabChoiceButton : public AbstractButtonView {
public:
    static void Describe(Schema<TabChoiceButton>& schema);

protected:
    int numberOfShopSubPanel = 0;
};

class OpenMainButton final : public TabChoiceButton {
private:
    void OnButtonClicked() override;
};

class OpenShopButton final : public TabChoiceButton {
private:
    void OnButtonClicked() override;
};

/// Opens a web page; without an address it hides itself.
class OpenUrlButton final : public AbstractButtonView {
public:
    static void Describe(Schema<OpenUrlButton>& schema);

private:
    void OnStart() override;
    void OnButtonClicked() override;

    std::string url;
};

class ApplicationQuitBtn final : public AbstractButtonView {
private:
    void OnButtonClicked() override;
};

/// Has the animator of its object grow and shrink a panel in turn.
class FeaturePanelButton final : public AbstractButtonView {
private:
    static constexpr const char* SCALE_TRIGGER = "Scale";
    static constexpr const char* UNSCALE_TRIGGER = "Unscale";

    void OnWake() override;
    void OnButtonClicked() override;

    Ref<Animator> animator;
    bool scaled = false;
};

/// Holds what the escape key would do in a window. Nothing raises it.
class EscapeButton final : public Component {
public:
    static void Describe(Schema<EscapeButton>& schema);
    /// For authoring tools.
    void OnValidate() const;

private:
    AuthoredEvent<> customEventOnEscape;
    Ref<Window> window;
};

}  // namespace game
