/*
 * Turns finger drags into camera input. OnScreenCamera sends how far the finger moved since the
 * previous drag event, scaled by the sensitivity setting, and releases the control once drag
 * events cease. ControlllerSettings applies the same setting to a touch pad and switches its
 * image's raycast target off as a drag begins, and back on after a delay, on losing focus or when
 * no finger is down.
 */
#include "game/input/camera_drag.h"

#include "game/foundation/game_stats.h"

namespace game {
namespace {

/// 1 at the default setting of 0.5. It is a power of the setting, so the lowest setting still turns the view.
float SensitivityFactor(float setting) {
    constexpr float kDefaultSetting = 0.5f;
    constexpr float kFactorAtTheTop = 2.5f;
    // Setting 0 gives 2.5^-1 = 0.4, 0.5 gives 1 and 1 gives 2.5.
    return std::pow(kFactorAtTheTop, Clamp01(setting) / kDefaultSetting - 1);
}

}  // namespace

void OnScreenCamera::Describe(Schema<OnScreenCamera>& schema) {
    schema.Field("m_ControlPath", &OnScreenCamera::m_ControlPath);
}

void OnScreenCamera::OnFrame() {
    if (static_cast<float>(frameCount) <= FRAMES_TO_CONTINUE_DRAG) {
        ++frameCount;
    } else if (isContinueDrag) {
        // A finger held still raises no drag events, so the last movement sent would otherwise go
        // on turning the view.
        control.Release(m_ControlPath);
    }
}

void OnScreenCamera::OnPointerDown(const PointerEvent& eventData) {
    isContinueDrag = true;
    m_PointerDownPos = ToLocal(eventData.position);
    // Read at the press, so a changed setting takes effect from the next one.
    sensitivityFactor = SensitivityFactor(GameStats::SensitivityVolume());
}

void OnScreenCamera::OnDrag(const PointerEvent& eventData) {
    position = ToLocal(eventData.position);
    control.Send(m_ControlPath, (position - m_PointerDownPos) / MAX_SWIPE_DISTANCE * sensitivityFactor);
    isContinueDrag = true;
    frameCount = 0;
    // Makes the next movement relative to this point: positions 0, 30 and 50 yield movements of 30
    // and 20, not 30 and 50.
    m_PointerDownPos = position;
}

Vec2 OnScreenCamera::ToLocal(Vec2 pixel) const {
    return Owner().Parent()->GetInParent<RectTransform>()->ScreenToLocal(pixel);
}

void OnScreenCamera::EndDrag() {
    isContinueDrag = false;
    control.Release(m_ControlPath);
}

void ControlllerSettings::Describe(Schema<ControlllerSettings>& schema) {
    schema.Field("touchPad", &ControlllerSettings::touchPad);
    schema.Field("xSensivity", &ControlllerSettings::xSensivity);
    schema.Field("ySensivity", &ControlllerSettings::ySensivity);
}

Ref<ControlllerSettings> ControlllerSettings::Instance() {
    if (!*instance) {
        *instance = Scene::Find<ControlllerSettings>();
    }
    return *instance;
}

void ControlllerSettings::SetSensitivity(float value) {
    touchPad->SetSensitivity(Vec2(xSensivity, ySensivity) * value);
}

void ControlllerSettings::OnEnable() {
    SetSensitivity(GameStats::SensitivityVolume());
}

void ControlllerSettings::OnFrame() {
    if (Service<Devices>().Fingers().empty()) {
        image->SetRaycastTarget(true);
    }
}

void ControlllerSettings::OnApplicationFocus(bool focused) {
    if (!focused) {
        image->SetRaycastTarget(true);
    }
}

void ControlllerSettings::OnBeginDrag(const PointerEvent&) {
    image->SetRaycastTarget(false);
    StartRoutine(TestDrag(delayDrag));
}

Routine ControlllerSettings::TestDrag(float value) {
    // Real seconds pass even while game time is slowed or stopped.
    co_await RealSeconds(value);
    image->SetRaycastTarget(true);
}

namespace {
const Registration<OnScreenCamera, ControlllerSettings> registration;
}

}  // namespace game
