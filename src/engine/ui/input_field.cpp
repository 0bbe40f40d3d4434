/*
 * Edits one line of text from a click until something ends it. In each frame of editing, typing is
 * taken in first, then the conditions for ending are tested, and then the label, placeholder and
 * caret are updated. Characters that arrive together with Enter are therefore part of the value
 * that the listeners receive.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/platform/unicode.h"

namespace engine {

void InputField::Describe(Schema<InputField>& schema) {
    schema.Inherit<Selectable>();
    schema.Field("text", &InputField::text);
    schema.Field("characterLimit", &InputField::characterLimit);
    schema.Field("label", &InputField::label);
    schema.Field("placeholder", &InputField::placeholder);
    schema.Field("caret", &InputField::caret);
    schema.Field("onEndEdit", &InputField::onEndEdit);
    schema.Operation("SetText", &InputField::SetText);
}

void InputField::SetText(std::string value) {
    text = std::move(value);
    Show();
}

void InputField::OnFrame() {
    if (!editing) {
        return;
    }
    TakeTyping();
    if (EditingShouldEnd()) {
        EndEditing();
    }
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void InputField::OnPointerClick(const PointerEvent&) {
    editing = AcceptsInput();
    // The caret's blinking counts from here, so it is visible right after the click.
    clickedAt = Time::RealNow();
}

void InputField::TakeTyping() {
    const Devices& devices = Service<Devices>();
    // Editing works on whole characters, as removing one byte could leave broken UTF-8 behind.
    std::u32string characters = DecodeUtf8(text);
    for (const Key key : devices.Strokes()) {
        if (key == Key::Backspace && !characters.empty()) {
            characters.pop_back();
        }
    }
    for (const char32_t character : DecodeUtf8(devices.TypedText())) {
        // Control characters and those the font lacks are dropped. The limit counts characters,
        // not bytes, and does not shorten a text that is already longer.
        if (character >= U' ' && std::ssize(characters) < characterLimit &&
            Service<Fonts>().Has(Typeface::Regular, character)) {
            characters += character;
        }
    }
    text = EncodeUtf8(characters);
}

bool InputField::EditingShouldEnd() const {
    const Devices& devices = Service<Devices>();
    const Rect area = RectTransform::Of(Owner()).ScreenRect();
    return std::ranges::any_of(devices.Strokes(), [](Key key) { return key == Key::Enter || key == Key::Escape; }) ||
           std::ranges::any_of(devices.Fingers(), [&](const Finger& finger) {
               // Only a press that starts outside counts; a finger that slides out does not end
               // the editing.
               return finger.phase == FingerPhase::Began && !area.Contains(finger.position);
           });
}

void InputField::EndEditing() {
    // The flag is cleared before the event, so a listener that disables the field does not set it
    // off again.
    if (std::exchange(editing, false)) {
        // A copy, as a listener may set the text.
        onEndEdit(std::string(text));
    }
}

void InputField::Show() {
    constexpr double kBlinkSeconds = 1;
    // Markup that the player types is to appear as typed.
    label->SetRichText(false);
    label->SetText(text);
    if (placeholder) {
        placeholder->SetActive(text.empty() && !editing);
    }
    if (!caret) {
        return;
    }
    // Shown during the first half of each second since the click.
    caret->SetActive(editing && std::fmod(Time::RealNow() - clickedAt, kBlinkSeconds) < kBlinkSeconds / 2);
    if (editing) {
        const Rect box = RectTransform::Of(label->Owner()).LocalRect();
        // The middle of the text's right edge, moved from the text's box into the label's space.
        const Vec2 end = box.min + label->LayOut(box.Size()).bounds.At({1, 0.5f});
        caret->SetPosition(label->Owner().TransformPoint({end, 0}));
    }
}

namespace {
const Registration<InputField> registration;
}

}  // namespace engine
