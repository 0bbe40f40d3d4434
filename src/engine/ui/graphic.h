#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

/// What an interface element shows in its rectangle. Later siblings and children are drawn over it.
class Graphic : public Component {
public:
    static void Describe(Schema<Graphic>& schema);

    engine::Color Color() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    void SetAlpha(float value) { color.a = value; }
    /// Whether it catches the pointer, which then goes to the nearest handler on its object or above.
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    virtual void Draw(const Painter& painter, const Rect& rect) = 0;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget(raycastTarget) {}
    void OnWake() override { RectTransform::Of(Owner()); }

private:
    engine::Color color;
    bool raycastTarget;
};

}  // namespace engine
