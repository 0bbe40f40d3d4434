#pragma once

#include <map>
#include <vector>

#include "engine/animation/body_key.h"
#include "engine/animation/skeleton.h"

namespace engine {

/// Where a clip has carried the root since it began.
struct RootPlace {
    Vec3 position{};
    float yaw = 0;

    Place ToPlace() const { return {position, AngleAxis(yaw, kUp)}; }
};

/// The moment at which a hand or foot falls furthest short of where its keys put it.
struct Overreach {
    float distance = 0;
    float time = 0;
    IkGoal limb = IkGoal::LeftFoot;
};

/// A figure's keyframes, solved once into evenly spaced poses so that playing them costs one blend.
/// Times are fractions of the clip.
class BodyMotion {
public:
    using Keys = std::map<float, BodyKey>;

    /// A loop's keys lie below time 1, but for its root's. Throws a DataError for a limb whose first key is a hold.
    BodyMotion(const Skeleton& skeleton, const Keys& keys, float seconds, bool loop);

    /// `time` is from 0 to 1.
    Pose PoseAt(float time) const;
    /// The root's move from one time to another, as seen from the first. Beyond 0 and 1 the travel repeats.
    RootPlace RootBetween(double from, double to) const;
    const Overreach& WorstOverreach() const { return overreach; }

private:
    struct Frame {
        Pose pose;
        RootPlace root;
    };

    RootPlace RootAt(float time) const;
    /// The frame before `time`, and how far the next is reached.
    std::pair<std::size_t, float> Locate(float time) const;

    std::vector<Frame> frames;
    Overreach overreach;
};

}  // namespace engine
