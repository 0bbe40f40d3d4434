#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/body_motion.h"
#include "engine/animation/property_track.h"

namespace engine {

/// Named poses for one skeleton.
class PoseLibrary final : public DataAsset {
public:
    static void Describe(Schema<PoseLibrary>& schema);

    /// Its own, or that of a library that it extends.
    Ref<Skeleton> GetSkeleton() const;
    /// The definition of a pose, here or in a library that it extends; null when there is none.
    const Json* Find(std::string_view name) const;

private:
    void OnLoaded() override;
    /// This library, then all that it extends.
    std::vector<const PoseLibrary*> Lineage() const;

    Ref<Skeleton> skeleton;
    std::vector<Ref<PoseLibrary>> extends;
    Json poses = Json::Members();
};

/// A call, by name, to the components on the animator's object.
struct AnimationEvent {
    static void Describe(Schema<AnimationEvent>& schema);

    float moment = 0;  ///< A fraction of the clip.
    std::string call;
    Json value = {};  ///< The argument, if the operation takes one.
};

/// A stretch of animation: a figure's keyframes, tracks of object properties, curves of parameters, and events.
/// docs/animation.md describes how it is written.
class AnimationClip final : public DataAsset {
public:
    static void Describe(Schema<AnimationClip>& schema);

    /// Seconds.
    float Length() const { return length; }
    bool Loops() const { return loop; }
    /// Null for a clip that moves no figure.
    const BodyMotion* Body() const { return body ? &*body : nullptr; }
    const std::vector<PropertyTrack>& Tracks() const { return tracks; }
    /// By the float parameter that each drives, over the fraction of the clip.
    const std::map<std::string, Curve>& Curves() const { return curves; }
    const std::vector<AnimationEvent>& Events() const { return events; }

    /// Has every animator that plays this clip call an operation at that time, from now until the run ends.
    void AddEvent(float seconds, std::string call, Json value = {});

private:
    void OnLoaded() override;
    BodyMotion::Keys ReadKeys() const;
    void AddMirroredHalf(BodyMotion::Keys& half) const;

    float length = 1;
    bool loop = false;
    bool alternate = false;
    Vec3 travel{0};
    Ref<PoseLibrary> poses;
    std::vector<Json> keys;
    std::vector<PropertyTrack> tracks;
    std::map<std::string, Curve> curves;
    std::vector<AnimationEvent> events;
    std::optional<BodyMotion> body;
};

}  // namespace engine
