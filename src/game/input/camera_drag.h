#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/on_screen_controls.h"
#include "game/prelude.h"

namespace game {

/// The camera drag pad: feeds each movement of a finger into a device control, scaled by the player's sensitivity.
class OnScreenCamera final : public Component, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<OnScreenCamera>& schema);

private:
    /// Frames for which a drag may pause before the value drops to zero.
    static constexpr float FRAMES_TO_CONTINUE_DRAG = 1;
    /// The movement in one event that gives a value of 1, in canvas units.
    static constexpr float MAX_SWIPE_DISTANCE = 50;

    void OnFrame() override;
    void OnDisable() override { EndDrag(); }
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent&) override { EndDrag(); }
    void OnDrag(const PointerEvent& eventData) override;
    bool DragsAtOnce() const override { return true; }

    Vec2 ToLocal(Vec2 pixel) const;
    void EndDrag();

    bool isContinueDrag = false;
    int frameCount = 0;
    Vec2 position{0};
    std::string m_ControlPath = "<Mouse>/delta";
    Vec2 m_PointerDownPos{0};
    float sensitivityFactor = 1;
    VirtualControl control;
};

/// Passes the sensitivity setting on to a touch pad, and keeps its own image from catching a second finger while a
/// drag that began on it goes on.
class ControlllerSettings final : public Component, public DragHandler {
public:
    static void Describe(Schema<ControlllerSettings>& schema);
    /// Empty in a scene without an active one.
    static Ref<ControlllerSettings> Instance();

    void SetSensitivity(float value);

private:
    /// Real seconds for which the image is guarded at most.
    static constexpr float delayDrag = 5;

    void OnWake() override { image = Owner().Require<Image>(); }
    void OnEnable() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent&) override { image->SetRaycastTarget(true); }
    Routine TestDrag(float value);

    static inline RunLocal<Ref<ControlllerSettings>> instance;

    Ref<TouchPad> touchPad;
    float xSensivity = 0.25f;
    float ySensivity = 0.1f;
    Ref<Image> image;
};

}  // namespace game
