#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/prelude.h"

namespace game {

/// Colours a graphic and fades a canvas group while it is pressed.
class PressColor final : public Component, public PressHandler {
public:
    static void Describe(Schema<PressColor>& schema);

private:
    void OnStart() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void ChangeColor(Color color);

    Color Normal;
    Color Pressed{1, 205.0f / 255, 0, 1};
    Ref<SceneObject> go;  ///< Unless authored, its own object, whose graphic is then found.
    Ref<Image> img;
    Ref<Text> txt;
    Ref<RawImage> tex;
    Ref<CanvasGroup> canvasGroup;
    float NormalAlpha = 1;
    float PressedAlpha = 0.2f;
};

/// Shifts an element by minus `delta` while it is pressed.
class PressPosition final : public Component, public PressHandler {
public:
    static void Describe(Schema<PressPosition>& schema);

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void TakeRestPosition();

    Vec3 Normal{0};
    Vec3 delta{0};
    Vec3 Pressed{0};
    Ref<SceneObject> go;
    bool ready = false;
};

/// Adds one full stop after another to the text of its object, and starts again.
class NULoadingLabel final : public Component {
public:
    static void Describe(Schema<NULoadingLabel>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    int MaxDots = 3;
    float Interval = 0.33f;
    Ref<Text> text;
    int dots = 0;
    std::string original_value;
    float timer = 0;
};

/// A spinner.
class NURotator final : public Component {
public:
    static void Describe(Schema<NURotator>& schema);

private:
    void OnStart() override { rt = RectTransform::Of(Owner()); }
    void OnFrame() override;

    Vec3 SpeedVector{0};  ///< Degrees per second of game time, about its own axes.
    Ref<RectTransform> rt;
};

/// A progress bar: a change of its value, while it is enabled, gives the bar that fraction of its own width.
class AngleSlider final : public Component {
public:
    static void Describe(Schema<AngleSlider>& schema);

    float SliderValue() const { return sliderValue; }
    void SetSliderValue(float value);

    Event<> onChangeValue;

private:
    void OnWake() override { thisRectTransform = RectTransform::Of(Owner()); }
    void OnEnable() override { Listen(onChangeValue, &AngleSlider::ChangeValue); }
    void ChangeValue();

    Ref<RectTransform> rectTransform;
    Ref<RectTransform> thisRectTransform;
    float sliderValue = 0.5f;
};

/// Gives the aspect fitter of its object the proportions of its image's picture.
class AspectRatioHelper final : public Component {
public:
    static void Describe(Schema<AspectRatioHelper>& schema);
    void Do();

private:
    void OnWake() override { Do(); }
};

/// Switches between the objects of a grown and of a shrunk panel.
class ScaleHandler final : public Component {
public:
    static void Describe(Schema<ScaleHandler>& schema);

    void EndScaleEvent() { Show(true); }
    void StartUnscaleEvent() { Show(false); }

private:
    void Show(bool scaled);

    std::vector<Ref<SceneObject>> secaledObjects;
    std::vector<Ref<SceneObject>> unscaledObjects;
};

/// Passes two animation events on to static events.
class AnimatorEvents final : public Component {
public:
    using RunAnimationEventHandler = StaticEvent<>;
    using EndAnimationEventHandler = StaticEvent<>;

    static void Describe(Schema<AnimatorEvents>& schema);

    void OnRunAnimation(int) { onRunAnimation(); }
    void OnEndAnimation(int) { onEndAnimation(); }

    static inline RunAnimationEventHandler onRunAnimation;
    static inline EndAnimationEventHandler onEndAnimation;
};

}  // namespace game
