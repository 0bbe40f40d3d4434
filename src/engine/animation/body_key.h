#pragma once

// The channels in which poses and keyframes are written. docs/animation.md explains each.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/animation/pose.h"
#include "engine/core/json.h"

namespace engine {

/// How one key poses an arm or a leg.
struct LimbKey {
    enum class Mode {
        Angles,   ///< By its joints.
        Carried,  ///< By where its end is, relative to the root.
        Pinned,   ///< By where its end is, relative to the root's place at the start of the clip.
        Held,     ///< Its end stays where the previous key left it.
    };

    Mode mode = Mode::Angles;
    std::array<float, 6> angles{};  ///< Forward, out, bend, twist; the end's bend and turn.
    Vec3 position{};                ///< Of the wrist, or of the sole under the ball of the foot.
    std::optional<Vec3> turn;       ///< The end's pitch, yaw and roll.
};

/// What one key says about the figure. Where it is silent, the neighbouring keys decide.
struct BodyKey {
    /// Says everything: the figure at rest.
    static BodyKey Rest(Vec3 pelvis);

    /// Takes over whatever `other` says.
    void Merge(const BodyKey& other);
    BodyKey Mirrored() const;

    std::optional<Vec3> root;
    std::optional<float> yaw;
    std::optional<Vec3> pelvis;
    std::optional<Vec3> hips;
    std::optional<Vec3> spine;
    std::optional<Vec3> head;
    PerLimb<std::optional<LimbKey>> limbs;
    PerLimb<std::optional<float>> swivels;
    PerLimb<std::optional<float>> curls;
};

/// The definition of the pose of a name; null when there is none.
using PoseFinder = std::function<const Json*(std::string_view name)>;

/// Reads a named pose or a keyframe: the poses that its "pose" names, then its own channels.
BodyKey ReadBodyKey(const Json& json, const PoseFinder& findPose);

}  // namespace engine
