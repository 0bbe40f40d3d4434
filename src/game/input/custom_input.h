#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/prelude.h"

namespace game {

/// The phases of an input action, as the store keeps them.
enum class ButtonPhase { Disabled, Waiting, Started, Performed, Canceled };

/// The read side of a character's input store. A name that was never written reads as 0 or false.
class ICustomInput {
public:
    virtual ~ICustomInput() = default;

    virtual float GetAxis(const std::string& name) = 0;
    virtual bool GetButton(const std::string& name) = 0;
    virtual bool GetButtonDown(const std::string& name) = 0;
    virtual bool GetButtonUp(const std::string& name) = 0;
    virtual bool CheckButtonPhase(const std::string& name, ButtonPhase phase) const = 0;

    /// Raised after every write of a phase, under whatever name.
    Event<ButtonPhase> OnUpdateButton;
};

/// The write side of a character's input store.
class IChangeInput {
public:
    virtual ~IChangeInput() = default;

    virtual void SetAxis(const std::string& name, float value) = 0;
    virtual void SetButton(const std::string& name, bool value) = 0;
    virtual void SetButtonDown(const std::string& name, bool value) = 0;
    virtual void SetButtonUp(const std::string& name, bool value) = 0;
};

/// What a driver, the player's or the rival's, wants its character to do: axes and buttons by name.
class CustomInput final : public ICustomInput, public IChangeInput {
public:
    float GetAxis(const std::string& name) override { return axis[name]; }
    bool GetButton(const std::string& name) override { return button[name]; }
    bool GetButtonDown(const std::string& name) override { return buttonDown[name]; }
    bool GetButtonUp(const std::string& name) override { return buttonUp[name]; }
    bool CheckButtonPhase(const std::string& name, ButtonPhase phase) const override;

    void SetAxis(const std::string& name, float value) override { axis[name] = value; }
    void SetButton(const std::string& name, bool value) override { button[name] = value; }
    void SetButtonDown(const std::string& name, bool value) override { buttonDown[name] = value; }
    void SetButtonUp(const std::string& name, bool value) override { buttonUp[name] = value; }
    void SetButtonState(const std::string& name, ButtonPhase phase);

private:
    std::map<std::string, float> axis;
    std::map<std::string, bool> buttonDown;
    std::map<std::string, bool> buttonUp;
    std::map<std::string, bool> button;
    std::map<std::string, ButtonPhase> buttonPhases;
};

/// One named button of a store. Its flags tell the last phase written, and stay until the next write. A device writes
/// Started and Performed in one go, so it is WasPressed that holds while the player keeps the button down.
class InputButton {
public:
    InputButton(std::string name, std::shared_ptr<ICustomInput> store)
        : InputName(std::move(name)), currentInput(std::move(store)) {}

    bool IsPressed() const { return phase == ButtonPhase::Started; }
    bool WasPressed() const { return phase == ButtonPhase::Performed; }
    bool WasReleased() const { return phase == ButtonPhase::Canceled; }
    ICustomInput& CurrentInput() const { return *currentInput; }

    /// Reads its own name from the store again.
    void UpdateButton();

    const std::string InputName;

private:
    std::shared_ptr<ICustomInput> currentInput;
    ButtonPhase phase = ButtonPhase::Waiting;
};

}  // namespace game
