#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/animation/spline.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One property of one object over a clip.
struct PropertyTrack {
    Vec4 At(float time) const;

    /// "Child/Grandchild:property", or only the property for the animator's own object. A property is "position",
    /// "rotation", "scale", "active" or "Component.field", for a field that is a number, a flag, a vector or a colour.
    std::string target;
    Spline<4> spline;
    JsonPlace place;
};

/// Content writes {"target": "Icon:scale", "keys": [[0, 1], [0.5, [1.2, 1.2, 1]], ...]}.
template <>
struct Codec<PropertyTrack> {
    static void Read(PropertyTrack& track, const Json& json, ReadContext& context);
};

/// Blends the tracks of the playing clips into their objects. As far as no clip drives a property, it has the value
/// that it had before the first one did.
class PropertyMixer {
public:
    /// A target that does not exist below `root` is logged once.
    void Add(SceneObject& root, const PropertyTrack& track, float time, float weight);
    /// Writes what was added since the last call.
    void Apply();

    struct Property {
        Vec4 initial{0};
        std::function<void(Vec4)> write;
    };

private:
    struct Mix {
        Property property;
        Vec4 sum{0};
        float weight = 0;
        bool disturbed = false;
    };

    std::map<std::string, Mix> mixes;
};

}  // namespace engine
