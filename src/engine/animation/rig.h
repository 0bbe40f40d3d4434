#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The scene objects that show a skeleton: one for each bone, named like it and nested like it.
class Rig {
public:
    /// Throws when a bone's object is not found below `root`.
    Rig(SceneObject& root, Ref<Skeleton> skeleton);

    Ref<SceneObject> ObjectOf(Bone bone) const { return objects[bone]; }
    void Show(const Pose& pose) const;

private:
    Ref<Skeleton> skeleton;
    PerBone<Ref<SceneObject>> objects;
};

}  // namespace engine
