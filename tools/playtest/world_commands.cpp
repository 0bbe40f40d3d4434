/*
 * Builds a box from the numbers of a command, gives it a collider and a mesh under one transform,
 * and tints it by its layer so that layers can be told apart by eye.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace engine;

/// Pale concrete for the ground, and a tint of its own for each layer that affords a move.
Color TintOf(int layer) {
    constexpr int kFirstMoveLayer = 17;
    constexpr float kHueStep = 2.4f;
    constexpr float kLightness = 0.72f;
    constexpr float kSaturation = 0.18f;
    // The channels sit a third of a turn apart, so their cosines cancel out and each tint averages
    // 0.72.
    const Vec3 phases = Vec3(0, 1, 2) * (2 * kPi / 3) + static_cast<float>(layer) * kHueStep;
    // Channels stay between 0.54 and 0.90. Below layer 17 the cosine is multiplied by 0, which
    // leaves an even 0.72.
    const Vec3 tint = kLightness + (layer < kFirstMoveLayer ? 0 : kSaturation) * glm::cos(phases);
    return {tint.r, tint.g, tint.b};
}

void AddBox(Player&, Arguments& arguments) {
    const Ref<SceneObject> object = SceneObject::Create("Box");
    object->SetLayer(arguments.Integer());
    object->SetPosition(arguments.Vector());
    // The size goes into the scale, so that collider and mesh, both left at their default size,
    // stretch alike.
    object->SetLocalScale(arguments.Vector());
    object->SetRotation(Euler(0, arguments.Number(), 0));
    object->Add<BoxCollider>();

    Primitive cube;
    cube.shape = Shape::Box;
    const Ref<Mesh> mesh = object->Add<Mesh>();
    mesh->SetShape(cube);
    mesh->SetTint(TintOf(object->Layer()));
}

const Command box("box", "LAYER X Y Z SX SY SZ YAW", "adds a static box by centre and full size", AddBox);

}  // namespace
}  // namespace playtest
