#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/codec.h"

namespace engine {

/// A value that steers an animator. Content declares it by its first value: a number, true or false, or "trigger".
struct AnimatorParameter {
    enum class Kind { Float, Bool, Trigger };

    Kind kind = Kind::Float;
    float value = 0;     ///< 0 or 1 for a bool or a trigger.
    float velocity = 0;  ///< Of a damped float.
};

using AnimatorParameters = std::map<std::string, AnimatorParameter, std::less<>>;

/// A test of a parameter. Content writes it "Name", "!Name", "Name < 10" or "Name > 0.5".
struct AnimatorCondition {
    bool Holds(const AnimatorParameters& parameters) const;

    std::string parameter;
    bool above = true;
    float threshold = 0.5f;
};

template <>
struct Codec<AnimatorParameter> {
    static void Read(AnimatorParameter& parameter, const Json& json, ReadContext& context);
};

template <>
struct Codec<AnimatorCondition> {
    static void Read(AnimatorCondition& condition, const Json& json, ReadContext& context);
};

}  // namespace engine
