/*
 * Keeps button phases by name and lets each InputButton pull its own after a write.
 */
#include "game/input/custom_input.h"

namespace game {

bool CustomInput::CheckButtonPhase(const std::string& name, ButtonPhase phase) const {
    const auto stored = buttonPhases.find(name);
    return stored != buttonPhases.end() && stored->second == phase;
}

void CustomInput::SetButtonState(const std::string& name, ButtonPhase phase) {
    // Stored before the event is raised, because the listeners read it back from the store.
    buttonPhases[name] = phase;
    OnUpdateButton(phase);
}

void InputButton::UpdateButton() {
    // Stays Waiting when the name was never written or is Disabled.
    phase = ButtonPhase::Waiting;
    for (const ButtonPhase candidate : {ButtonPhase::Started, ButtonPhase::Performed, ButtonPhase::Canceled}) {
        if (currentInput->CheckButtonPhase(InputName, candidate)) {
            phase = candidate;
        }
    }
}

}  // namespace game
