/*
 * Exposes the shared colour and pointer-catching flag to the schema, both as fields and as
 * operations that set them.
 */
#include "engine/ui/graphic.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("raycastTarget", &Graphic::raycastTarget);
    schema.Operation("SetColor", &Graphic::SetColor);
    schema.Operation("SetAlpha", &Graphic::SetAlpha);
    schema.Operation("SetRaycastTarget", &Graphic::SetRaycastTarget);
}

}  // namespace engine
