#include "engine/animation/rig.h"

#include <fmt/format.h>

namespace engine {

Rig::Rig(SceneObject& root, Ref<Skeleton> skeleton) : skeleton(skeleton) {
    for (const Bone bone : kBones) {
        const std::string name = EnumName(bone);
        objects[bone] = bone == Bone::Hips ? root.FindDescendant(name) : objects[ParentOf(bone)]->FindChild(name);
        if (!objects[bone]) {
            throw DataError(fmt::format("{} has no object for the bone {}", root.Path(), name));
        }
    }
}

void Rig::Show(const Pose& pose) const {
    for (const Bone bone : kBones) {
        SceneObject& object = *objects[bone];
        // Other positions than the hips' differ only at first, or after a ragdoll has pulled at the joints.
        const Vec3 position = bone == Bone::Hips ? pose.hips : skeleton->Offset(bone);
        if (object.LocalPosition() != position) {
            object.SetLocalPosition(position);
        }
        object.SetLocalRotation(pose.rotations[bone]);
    }
}

}  // namespace engine
