#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// The top of a tree of interface elements. It covers the screen wherever its object stands. Canvases are drawn by
/// `sortingOrder` and then in the order of the hierarchy, as are the elements within one.
class Canvas final : public Component, public LayoutRule {
public:
    static void Describe(Schema<Canvas>& schema);

    int SortingOrder() const { return sortingOrder; }
    /// Pixels per unit.
    float ScaleFactor() const;

private:
    void OnEnable() override;
    std::optional<Rect> Constrain(const Rect& frame) override;

    int sortingOrder = 0;
};

/// Scales the canvas of its object so that the reference resolution just fits the screen; the other axis gains room.
/// Without one a unit is a pixel.
class CanvasScaler final : public Component {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vec2 value) { referenceResolution = value; }

private:
    Vec2 referenceResolution{1920, 1080};
};

/// Fades a subtree, or keeps the pointer from it. A transparent one still takes the pointer unless told otherwise.
class CanvasGroup final : public Component {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// Whether the buttons, toggles, sliders and fields in it react.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// False lets the pointer through to what lies behind.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Hides the parts of its children that lie outside its rectangle, also from the pointer.
class RectMask : public Component {};

/// Keeps its rectangle clear of the screen's notches and rounded corners.
class SafeArea final : public Component, public LayoutRule {
private:
    std::optional<Rect> Constrain(const Rect& frame) override;
};

}  // namespace engine
