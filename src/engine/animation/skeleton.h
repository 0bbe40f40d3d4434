#pragma once

#include <map>
#include <string>

#include "engine/animation/pose.h"
#include "engine/content/asset.h"
#include "engine/core/schema.h"

namespace engine {

/// A position and a rotation.
struct Place {
    Place operator*(const Place& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Place Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// The proportions of a figure. Content gives the middle and the right side; the left is their mirror image.
class Skeleton final : public DataAsset {
public:
    static void Describe(Schema<Skeleton>& schema);

    /// From the parent's joint to this bone's. For the hips, from the root when the figure is at rest.
    Vec3 Offset(Bone bone) const { return offsets[bone]; }
    /// From the ankle to the sole under the ball of the foot.
    Vec3 Ball() const { return ball; }
    Pose Rest() const { return {Offset(Bone::Hips)}; }
    /// Relative to the root.
    Place PlaceOf(const Pose& pose, Bone bone) const;

private:
    void OnLoaded() override;

    std::map<std::string, Vec3> bones;
    Vec3 ball{0};
    PerBone<Vec3> offsets{};
};

}  // namespace engine
