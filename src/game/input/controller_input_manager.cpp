/*
 * Turns the named axes and buttons of a character's input store into a move, a look and a world
 * direction. Waking creates the store and the two buttons that share it, so a driver can fetch the
 * store only after that. Axes are read once in each physics step, while the buttons are refreshed
 * whenever a phase is written.
 */
#include "game/input/controller_input_manager.h"

#include "engine/render/camera.h"

namespace game {

void ControllerInputManager::Describe(Schema<ControllerInputManager>& schema) {
    schema.Field("m_Camera", &ControllerInputManager::m_Camera);
    schema.Field("useCamera", &ControllerInputManager::useCamera);
    schema.Field("m_HorizontalAxisName", &ControllerInputManager::m_HorizontalAxisName);
    schema.Field("m_VerticalAxisName", &ControllerInputManager::m_VerticalAxisName);
    schema.Field("m_Horizontal2AxisName", &ControllerInputManager::m_Horizontal2AxisName);
    schema.Field("m_Vertical2AxisName", &ControllerInputManager::m_Vertical2AxisName);
    schema.Field("m_JumpInputName", &ControllerInputManager::m_JumpInputName);
    schema.Field("m_RollInputName", &ControllerInputManager::m_RollInputName);
    schema.Field("m_DropInputName", &ControllerInputManager::m_DropInputName);
    schema.Field("manualUpdate", &ControllerInputManager::manualUpdate);
}

std::shared_ptr<const InputButton> ControllerInputManager::GetInputReference(InputReference reference) const {
    return reference == InputReference::Roll ? roll : jump;
}

void ControllerInputManager::OnWake() {
    // A camera set in the scene wins over the main one. With neither, m_Camera stays null, and
    // OnStep leaves the relative input as it was while useCamera is set.
    if (!m_Camera) {
        if (const Ref<Camera> camera = Camera::Main()) {
            m_Camera = camera->Owner();
        } else {
            Log::Error("There is no Camera in the scene. Please add a camera!", this);
        }
    }
    store = std::make_shared<CustomInput>();
    jump = std::make_shared<InputButton>(m_JumpInputName, store);
    roll = std::make_shared<InputButton>(m_RollInputName, store);
    // The event carries a phase but no name, so both buttons read their own name again after each
    // write. A write for jump leaves the roll button's phase unchanged.
    store->OnUpdateButton.Add(this, &ControllerInputManager::UpdateJumpAction);
    store->OnUpdateButton.Add(this, &ControllerInputManager::UpdateRollAction);
}

void ControllerInputManager::OnStep() {
    if (!manualUpdate) {
        m_Move = {store->GetAxis(m_HorizontalAxisName), store->GetAxis(m_VerticalAxisName)};
        m_ScrollView = {store->GetAxis(m_Horizontal2AxisName), store->GetAxis(m_Vertical2AxisName)};
    }
    if (const Ref<SceneObject> reference = useCamera ? m_Camera : Ref<SceneObject>(Owner())) {
        // Normalising the flattened forward keeps a tilted camera from slowing forward movement.
        // The result keeps the stick's strength: for a level view, a move of (1, 1) gives a length
        // of about 1.41.
        m_RelativeInput = Normalized(Horizontal(reference->Forward())) * m_Move.y + reference->Right() * m_Move.x;
    }
}

namespace {
const Registration<ControllerInputManager> registration;
}  // namespace

}  // namespace game
