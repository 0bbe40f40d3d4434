/*
 * Holds small, separate widgets that change what is drawn. The press widgets alter a colour, an
 * alpha or a position on pointer down and put it back on pointer up. The label and the spinner
 * work from OnFrame, while the slider resizes its bar through its own event, which other listeners
 * can share. The rest act when they are called.
 */
#include "game/interface/widgets/small_widgets.h"

#include "engine/ui/layout.h"
#include "game/foundation/object_lists.h"

namespace game {

void PressColor::Describe(Schema<PressColor>& schema) {
    schema.Field("Normal", &PressColor::Normal);
    schema.Field("Pressed", &PressColor::Pressed);
    schema.Field("go", &PressColor::go);
    schema.Field("img", &PressColor::img);
    schema.Field("txt", &PressColor::txt);
    schema.Field("tex", &PressColor::tex);
    schema.Field("canvasGroup", &PressColor::canvasGroup);
    schema.Field("NormalAlpha", &PressColor::NormalAlpha);
    schema.Field("PressedAlpha", &PressColor::PressedAlpha);
}

// With go authored, nothing is looked up and the graphic has to be authored as well. Otherwise one
// graphic is kept, sought as Image, then RawImage, then Text.
void PressColor::OnStart() {
    if (!go) {
        go = Owner();
        img = go->Get<Image>();
        tex = img ? nullptr : go->Get<RawImage>();
        txt = img || tex ? nullptr : go->Get<Text>();
    }
}

void PressColor::OnPointerDown(const PointerEvent&) {
    ChangeColor(Pressed);
    canvasGroup->SetAlpha(PressedAlpha);
}

void PressColor::OnPointerUp(const PointerEvent&) {
    ChangeColor(Normal);
    canvasGroup->SetAlpha(NormalAlpha);
}

void PressColor::ChangeColor(Color color) {
    if (img) {
        img->SetColor(color);
    } else if (tex) {
        tex->SetColor(color);
    } else if (txt) {
        txt->SetColor(color);
    }
}

void PressPosition::Describe(Schema<PressPosition>& schema) {
    schema.Field("delta", &PressPosition::delta);
    schema.Field("go", &PressPosition::go);
}

void PressPosition::OnEnable() {
    if (!go) {
        go = Owner();
    }
    ready = false;
    TakeRestPosition();
}

void PressPosition::OnPointerDown(const PointerEvent&) {
    // A second press before a release is ignored, since it would take the shifted place for the
    // rest position and shift again. With rest (10, 20) and delta (0, 5) the pressed place is (10,
    // 15).
    if (!std::exchange(ready, true)) {
        TakeRestPosition();
        RectTransform::Of(*go).SetAnchoredPosition(Vec2(Pressed));
    }
}

void PressPosition::OnPointerUp(const PointerEvent&) {
    ready = false;
    RectTransform::Of(*go).SetAnchoredPosition(Vec2(Normal));
}

void PressPosition::TakeRestPosition() {
    Normal = Vec3(RectTransform::Of(*go).AnchoredPosition(), 0);
    Pressed = Normal - delta;
}

void NULoadingLabel::Describe(Schema<NULoadingLabel>& schema) {
    schema.Field("MaxDots", &NULoadingLabel::MaxDots);
    schema.Field("Interval", &NULoadingLabel::Interval);
}

void NULoadingLabel::OnStart() {
    text = Owner().Require<Text>();
    // A full timer lets the first dot come without waiting out the interval.
    timer = Interval;
}

void NULoadingLabel::OnFrame() {
    if (!text->Enabled()) {
        return;
    }
    if (timer <= Interval) {
        timer += Time::Delta();
        return;
    }
    timer = 0;
    // While no dots are shown the text is the bare one, so a new text is picked up here; later it
    // would include added dots.
    if (dots == 0) {
        original_value = text->Value();
    }
    // With MaxDots 3 the count runs 1, 2, 3, 0, and 0 shows the bare text again.
    dots = dots < MaxDots ? dots + 1 : 0;
    text->SetText(original_value + std::string(static_cast<std::size_t>(dots), '.'));
}

void NURotator::Describe(Schema<NURotator>& schema) {
    schema.Field("SpeedVector", &NURotator::SpeedVector);
}

void NURotator::OnFrame() {
    SceneObject& spinner = rt->Owner();
    // Multiplying on the right turns about the spinner's own axes; normalising keeps rounding
    // errors from building up over the frames. A speed of 90 turns 1.5 degrees in a frame of 1/60
    // second.
    spinner.SetLocalRotation(glm::normalize(spinner.LocalRotation() * Euler(SpeedVector * Time::Delta())));
}

void AngleSlider::Describe(Schema<AngleSlider>& schema) {
    schema.Field("rectTransform", &AngleSlider::rectTransform);
    schema.Field("sliderValue", &AngleSlider::sliderValue);
    schema.Operation("SetSliderValue", &AngleSlider::SetSliderValue);
}

void AngleSlider::SetSliderValue(float value) {
    // Setting the same value again raises nothing.
    if (std::abs(value - sliderValue) > std::numeric_limits<float>::denorm_min()) {
        sliderValue = value;
        onChangeValue();
    }
}

void AngleSlider::ChangeValue() {
    if (rectTransform) {
        // A width of 200 and a value of 0.25 give 50; the height stays.
        rectTransform->SetSizeDelta({thisRectTransform->Size().x * sliderValue, rectTransform->SizeDelta().y});
    }
}

void AspectRatioHelper::Describe(Schema<AspectRatioHelper>& schema) {
    schema.Operation("Do", &AspectRatioHelper::Do);
}

void AspectRatioHelper::Do() {
    const Ref<AspectRatioFitter> fitter = Owner().Require<AspectRatioFitter>();
    const Ref<Image> img = Owner().Require<Image>();
    // An image without a picture leaves the fitter's ratio as it was; a picture of 200 by 100
    // gives 2.
    if (const Ref<Picture> sprite = img->Sprite()) {
        fitter->SetAspectRatio(sprite->Size().x / sprite->Size().y);
    }
}

void ScaleHandler::Describe(Schema<ScaleHandler>& schema) {
    schema.Field("secaledObjects", &ScaleHandler::secaledObjects);
    schema.Field("unscaledObjects", &ScaleHandler::unscaledObjects);
    schema.Operation("EndScaleEvent", &ScaleHandler::EndScaleEvent);
    schema.Operation("StartUnscaleEvent", &ScaleHandler::StartUnscaleEvent);
}

// The lists get opposite states, and an object in both ends up as unscaledObjects says.
void ScaleHandler::Show(bool scaled) {
    SetAllActive(secaledObjects, scaled);
    SetAllActive(unscaledObjects, !scaled);
}

void AnimatorEvents::Describe(Schema<AnimatorEvents>& schema) {
    schema.Operation("OnRunAnimation", &AnimatorEvents::OnRunAnimation);
    schema.Operation("OnEndAnimation", &AnimatorEvents::OnEndAnimation);
}

namespace {
const Registration<PressColor, PressPosition, NULoadingLabel, NURotator, AngleSlider, AspectRatioHelper, ScaleHandler,
                   AnimatorEvents>
    registration;
}

}  // namespace game
