#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

/// One line that the player edits at its end. A click begins; Enter, Escape, a press elsewhere or hiding it ends.
class InputField final : public Selectable, public ClickHandler {
public:
    static void Describe(Schema<InputField>& schema);
    InputField() : Selectable(false) {}

    const std::string& Value() const { return text; }
    void SetText(std::string value);
    bool IsEditing() const { return editing; }

    AuthoredEvent<std::string> onEndEdit;

private:
    void OnEnable() override { Show(); }
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& eventData) override;

    void TakeTyping();
    bool EditingShouldEnd() const;
    void EndEditing();
    void Show();

    std::string text;
    int characterLimit = 16;
    Ref<Text> label;
    Ref<SceneObject> placeholder;  ///< Shown while it is empty and not being edited.
    Ref<SceneObject> caret;        ///< Blinks after the text while it is being edited.
    bool editing = false;
    double clickedAt = 0;
};

}  // namespace engine
