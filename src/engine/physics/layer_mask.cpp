/*
 * Turns a JSON list of layers into a mask, checking each number before it becomes a shift.
 */
#include "engine/physics/layer_mask.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, ReadContext&) {
    LayerMask listed;
    for (const Json& item : (json.IsObject() ? json.At("except") : json).AsArray()) {
        if (item.AsInt() < 0 || item.AsInt() >= SceneObject::kLayerCount) {
            item.Fail("a layer is a number from 0 to 31");
        }
        listed = listed | LayerMask{item.AsInt()};
    }
    // An object's list is inverted: except 15 sets every bit but 15.
    mask = json.IsObject() ? ~listed : listed;
}

}  // namespace engine
