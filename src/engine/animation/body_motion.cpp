/*
 * Bakes keyframes into evenly spaced frames, each with a pose and a root place, which playback
 * then blends. The constructor first splines the root and trunk and writes them into every frame.
 * Each limb is then solved on top of those frames, because reaching for a point depends on where
 * the trunk has put the limb. A limb's keys are first converted into stations that hold the same
 * moment both relative to the root and relative to the clip's start, so that stretches between
 * unlike keys can still be interpolated. The worst shortfall met on the way is recorded.
 */
#include "engine/animation/body_motion.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/limb.h"
#include "engine/animation/spline.h"
#include "engine/core/enum_names.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 100;
constexpr float kFewestFrames = 24;
constexpr float kMostFrames = 400;

using Keys = BodyMotion::Keys;
using Mode = LimbKey::Mode;

/// Repeats a loop's keys a cycle earlier and a cycle later, so that its spline runs smoothly through the seam.
template <class Key, class Shift>
std::vector<Key> WithNeighbourCycles(const std::vector<Key>& keys, Shift shift) {
    // Keys at 0 and 0.5 become -1, -0.5, 0, 0.5, 1 and 1.5. A key at 1 would coincide with the
    // copy of the one at 0, so looping keys must lie below 1.
    std::vector<Key> all;
    for (const float cycle : {-1.0f, 0.0f, 1.0f}) {
        for (Key key : keys) {
            key.time += cycle;
            shift(key, cycle);
            all.push_back(key);
        }
    }
    return all;
}

/// The spline of a channel of up to three numbers.
class Channel {
public:
    Channel() = default;

    /// `pick` gives a key's value, or nothing when the key is silent.
    template <class Pick>
    Channel(const Keys& keys, Pick pick, bool loop, SplineEnds ends = SplineEnds::AtRest) {
        std::vector<Spline<3>::Key> picked;
        for (const auto& [time, key] : keys) {
            if (const auto& value = std::invoke(pick, key)) {
                // A single float fills all three components, and its users read back only x.
                const Vec3 numbers(*value);
                picked.push_back({time, {numbers.x, numbers.y, numbers.z}});
            }
        }
        spline = Spline<3>(loop ? WithNeighbourCycles(picked, [](auto&, float) {}) : picked, ends);
    }

    Vec3 At(float time) const {
        const auto [x, y, z] = spline.At(time);
        return {x, y, z};
    }

private:
    Spline<3> spline;
};

/// The root and the trunk: all that the limbs hang from.
class Trunk {
public:
    // Root and yaw are never wrapped, even in a loop: they add up over a cycle instead of
    // returning to their start, so copies of their keys would pull them back at the seam.
    Trunk(const Keys& keys, bool loop)
        : root(keys, &BodyKey::root, false, SplineEnds::Moving),
          yaw(keys, &BodyKey::yaw, false, SplineEnds::Moving),
          pelvis(keys, &BodyKey::pelvis, loop),
          hips(keys, &BodyKey::hips, loop),
          spine(keys, &BodyKey::spine, loop),
          head(keys, &BodyKey::head, loop) {}

    RootPlace RootAt(float time) const { return {root.At(time), yaw.At(time).x}; }

    Pose PoseAt(float time) const {
        Pose pose;
        pose.hips = pelvis.At(time);
        pose.rotations[Bone::Hips] = Euler(hips.At(time));
        // The angles are shared equally by two bones: a spine pitch of 40 gives 20 to the spine
        // and 20 to the chest.
        pose.rotations[Bone::Spine] = pose.rotations[Bone::Chest] = Euler(spine.At(time) / 2.0f);
        pose.rotations[Bone::Neck] = pose.rotations[Bone::Head] = Euler(head.At(time) / 2.0f);
        return pose;
    }

private:
    Channel root;
    Channel yaw;
    Channel pelvis;
    Channel hips;
    Channel spine;
    Channel head;
};

/// The spline of a position and a rotation.
class PlacePath {
public:
    PlacePath() = default;

    template <class Key>
    PlacePath(const std::vector<Key>& keys, Place Key::*member) {
        std::vector<Spline<7>::Key> picked;
        Quat turn;
        for (const Key& key : keys) {
            const auto& [at, rotation] = key.*member;
            // A quaternion and its negative are the same rotation, but the spline blends bare
            // components. Taking the sign nearer to the previous key keeps it from swinging the
            // long way round.
            turn = glm::dot(turn, rotation) < 0 ? -rotation : rotation;
            picked.push_back({key.time, {at.x, at.y, at.z, turn.w, turn.x, turn.y, turn.z}});
        }
        spline = Spline<7>(picked);
    }

    Place At(float time) const {
        const auto [x, y, z, turnW, turnX, turnY, turnZ] = spline.At(time);
        // Blended components lose unit length, which a rotation needs.
        return {{x, y, z}, glm::normalize(Quat(turnW, turnX, turnY, turnZ))};
    }

private:
    Spline<7> spline;
};

/// One limb through a clip. Between two keys of angles its joints turn; between any others its end travels, and does
/// so relative to the surroundings if either key is pinned or held.
class LimbTrack {
public:
    LimbTrack(const Skeleton& skeleton, IkGoal goal, const Trunk& trunk, const Keys& keys, bool loop)
        : limb(skeleton, goal),
          contact(limb.IsArm() ? Vec3(0) : skeleton.Ball()),
          swivel(
              keys, [goal](const BodyKey& key) { return key.swivels[goal]; }, loop),
          curl(
              keys, [goal](const BodyKey& key) { return key.curls[goal]; }, loop) {
        for (const auto& [time, key] : keys) {
            if (key.limbs[goal]) {
                // A hold copies the station before it, so one must exist. The keys come in order
                // of time, as the map sorts them.
                if (key.limbs[goal]->mode == Mode::Held && stations.empty()) {
                    throw DataError(fmt::format("the first key of {} is a hold, but of nothing", EnumName(goal)));
                }
                stations.push_back(Resolve(*key.limbs[goal], time, trunk));
            }
        }
        if (loop) {
            const Vec3 travel = trunk.RootAt(1).position;
            // In the surroundings each cycle starts where the last one ended, so pinned places
            // move on by the root's travel. Carried places are relative to the root and repeat as
            // they are.
            stations = WithNeighbourCycles(
                stations, [&](Station& station, float cycle) { station.pinned.position += travel * cycle; });
        }
        BuildSplines();
    }

    /// Returns how far the end falls short.
    float Apply(Pose& pose, const RootPlace& root, float time) const {
        SetCurl(pose, curl.At(time).x);
        // Finds the keys on either side of `time`; one exactly at `time` counts as the earlier.
        // Before the first station or after the last, that station serves as both. There must be
        // at least one.
        const auto after = std::ranges::upper_bound(stations, time, {}, &Station::time);
        const Mode from = (after == stations.begin() ? after : after - 1)->mode;
        const Mode to = (after == stations.end() ? after - 1 : after)->mode;
        if (from == Mode::Angles && to == Mode::Angles) {
            SetAngles(pose, angles.At(time));
            return 0;
        }
        // Relies on Pinned and Held being the last modes of the enum. The pinned path is fixed to
        // the clip's start, so it is brought back into the root's space as of this frame; that is
        // what keeps a planted foot still while the root moves on.
        const bool inSurroundings = from >= Mode::Pinned || to >= Mode::Pinned;
        const Place end = inSurroundings ? root.ToPlace().Inverse() * pinned.At(time) : carried.At(time);
        // Keys place the contact point, but Reach moves the joint, so the offset between them is
        // taken off, turned with the end.
        const Vec3 joint = end.position - end.rotation * contact;
        limb.Reach(pose, joint, swivels.At(time)[0]);
        limb.SetEndRotation(pose, end.rotation);
        // Next to a key of angles the end's path is only derived from the joints, so a miss there
        // is not counted.
        return from == Mode::Angles || to == Mode::Angles ? 0 : glm::distance(limb.EndPlace(pose).position, joint);
    }

private:
    /// A key in every form that a neighbouring stretch may need.
    struct Station {
        float time;
        Mode mode;
        Spline<6>::Value angles;
        float swivel;
        Place carried;
        Place pinned;
    };

    Station Resolve(const LimbKey& key, float time, const Trunk& trunk) const {
        Station station{time, key.mode, key.angles, swivel.At(time).x, {}, {}};
        const Place root = trunk.RootAt(time).ToPlace();
        // The limb hangs from the trunk, so joint angles give a place only together with the
        // trunk's pose at this moment.
        Pose pose = trunk.PoseAt(time);
        if (key.mode == Mode::Angles) {
            SetAngles(pose, key.angles);
            station.swivel = limb.Swivel(pose);
            station.carried = limb.EndPlace(pose) * Place{contact, {}};
        } else {
            // A hold starts from the previous station's place relative to the clip's start, not to
            // the root, which may have moved since. Because each station has that place, a hold
            // can follow any mode, even another hold.
            Place end = key.mode == Mode::Held ? stations.back().pinned : Place{key.position, {}};
            end.rotation = key.turn ? Euler(*key.turn) : end.rotation;
            station.carried = key.mode == Mode::Carried ? end : root.Inverse() * end;
            // A hand without a turn takes the rotation that the reaching arm gives it. The
            // position can be passed as the wrist because an arm's contact offset is 0. A foot
            // without a turn keeps the unturned rotation of the space its key is in.
            if (limb.IsArm() && !key.turn && key.mode != Mode::Held) {
                limb.Reach(pose, station.carried.position, station.swivel);
                station.carried.rotation = limb.EndPlace(pose).rotation;
            }
        }
        // Comes last, so that it includes the rotation just found for the hand.
        station.pinned = root * station.carried;
        return station;
    }

    void BuildSplines() {
        std::vector<Spline<6>::Key> angleKeys;
        std::vector<Spline<1>::Key> swivelKeys;
        for (const Station& station : stations) {
            swivelKeys.push_back({station.time, {station.swivel}});
            // Other stations have no meaningful angles. This spline is read only between two
            // neighbouring keys of angles, and it passes through both. The copies for a loop are
            // already among the stations.
            if (station.mode == Mode::Angles) {
                angleKeys.push_back({station.time, station.angles});
            }
        }
        angles = Spline<6>(angleKeys);
        swivels = Spline<1>(swivelKeys);
        carried = PlacePath(stations, &Station::carried);
        pinned = PlacePath(stations, &Station::pinned);
    }

    void SetAngles(Pose& pose, const Spline<6>::Value& values) const {
        // Sided adapts the rotations to the limb's side, so the same six numbers can serve left
        // and right. In each product the rightmost rotation applies first, here the twist.
        const auto [forward, out, bend, twist, endBend, endTurn] = values;
        pose.rotations[limb.Upper()] =
            limb.Sided(AngleAxis(-forward, kRight) * AngleAxis(out, kForward) * AngleAxis(twist, kUp));
        pose.rotations[limb.Lower()] = limb.Bend(bend);
        pose.rotations[limb.End()] =
            limb.Sided(AngleAxis(endTurn, kUp) * AngleAxis(endBend, limb.IsArm() ? -kForward : kRight));
    }

    void SetCurl(Pose& pose, float degrees) const {
        pose.rotations[limb.Digits()] = limb.Sided(AngleAxis(-degrees, limb.IsArm() ? kForward : kRight));
        if (limb.IsArm()) {
            pose.rotations[limb.IsLeft() ? Bone::LeftFingertips : Bone::RightFingertips] =
                pose.rotations[limb.Digits()];
        }
    }

    Limb limb;
    Vec3 contact;  ///< The point that keys place, relative to the end bone.
    Channel swivel;
    Channel curl;
    std::vector<Station> stations;
    Spline<6> angles;
    Spline<1> swivels;
    PlacePath carried;
    PlacePath pinned;
};

}  // namespace

BodyMotion::BodyMotion(const Skeleton& skeleton, const Keys& keys, float seconds, bool loop) {
    const Trunk trunk(keys, loop);
    // A clip of 0.1 seconds gets 24 intervals rather than 10, one of 1.234 seconds gets 124, and
    // one of 10 seconds stops at 400.
    const float intervals = std::ceil(glm::clamp(seconds * kFramesPerSecond, kFewestFrames, kMostFrames));
    const auto timeOf = [&](std::size_t frame) { return static_cast<float>(frame) / intervals; };
    // Both ends are included, so there is one frame more than there are intervals.
    for (std::size_t frame = 0; frame <= static_cast<std::size_t>(intervals); ++frame) {
        frames.push_back({trunk.PoseAt(timeOf(frame)), trunk.RootAt(timeOf(frame))});
    }
    for (const IkGoal limb : kLimbs) {
        const LimbTrack track(skeleton, limb, trunk, keys, loop);
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const float shortfall = track.Apply(frames[frame].pose, frames[frame].root, timeOf(frame));
            // Starting from a distance of 0, this keeps the first of equal shortfalls.
            if (shortfall > overreach.distance) {
                overreach = {shortfall, timeOf(frame), limb};
            }
        }
    }
}

Pose BodyMotion::PoseAt(float time) const {
    const auto [frame, fraction] = Locate(time);
    Pose pose = frames[frame].pose;
    pose.Blend(frames[frame + 1].pose, fraction);
    return pose;
}

RootPlace BodyMotion::RootBetween(double from, double to) const {
    // Each moment is split into whole cycles and a place within one. With an even travel of 2 per
    // cycle, going from 0.9 to 1.2 starts at 1.8 and ends at 0.4 one cycle later, so the move is
    // 0.4 + 2 - 1.8 = 0.6. Turning it back by the starting yaw expresses it as seen from there.
    const RootPlace start = RootAt(static_cast<float>(from - std::floor(from)));
    const RootPlace end = RootAt(static_cast<float>(to - std::floor(to)));
    const auto cycles = static_cast<float>(std::floor(to) - std::floor(from));
    const RootPlace& cycle = frames.back().root;
    const Vec3 travel = end.position + cycle.position * cycles - start.position;
    return {AngleAxis(-start.yaw, kUp) * travel, end.yaw + cycle.yaw * cycles - start.yaw};
}

RootPlace BodyMotion::RootAt(float time) const {
    const auto [frame, fraction] = Locate(time);
    const RootPlace& from = frames[frame].root;
    const RootPlace& to = frames[frame + 1].root;
    return {Lerp(from.position, to.position, fraction), Lerp(from.yaw, to.yaw, fraction)};
}

std::pair<std::size_t, float> BodyMotion::Locate(float time) const {
    const float position = Clamp01(time) * static_cast<float>(frames.size() - 1);
    // Capped at the last frame but one so that the next always exists. With 25 frames, time 1
    // gives frame 23 and a fraction of 1.
    const std::size_t frame = std::min(static_cast<std::size_t>(position), frames.size() - 2);
    return {frame, position - static_cast<float>(frame)};
}

}  // namespace engine
