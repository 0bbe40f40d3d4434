/*
 * Reads animator parameters and the conditions on them from JSON, and tests a condition against
 * the current values. Bools and triggers are kept as the floats 0 and 1, so one comparison with a
 * threshold serves every kind.
 */
#include "engine/animation/animator_parameters.h"

#include <charconv>

namespace engine {

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
    // The name must be in the map: at() throws for one that is not.
    const float value = parameters.at(parameter).value;
    return above ? value > threshold : value < threshold;
}

void Codec<AnimatorParameter>::Read(AnimatorParameter& parameter, const Json& json, ReadContext&) {
    if (json.IsNumber()) {
        parameter = {AnimatorParameter::Kind::Float, json.AsFloat()};
    } else if (json.IsBool()) {
        parameter = {AnimatorParameter::Kind::Bool, json.AsBool() ? 1.0f : 0.0f};
    } else if (json == Json("trigger")) {
        parameter = {AnimatorParameter::Kind::Trigger};
    } else {
        json.Fail(R"(expected a number, true, false or "trigger")");
    }
}

void Codec<AnimatorCondition>::Read(AnimatorCondition& condition, const Json& json, ReadContext&) {
    const std::string& text = json.AsString();
    const std::size_t sign = text.find_first_of("<>");
    // Without a sign the threshold keeps its default of 0.5, between false and true, so
    // "!Grounded" holds at 0 and fails at 1.
    if (sign == std::string::npos) {
        condition.above = !text.starts_with('!');
        condition.parameter = text.substr(condition.above ? 0 : 1);
        return;
    }
    condition.above = text[sign] == '>';
    condition.parameter = text.substr(0, sign);
    condition.parameter.erase(condition.parameter.find_last_not_of(' ') + 1);
    const char* end = text.data() + text.size();
    // from_chars skips no spaces itself. When only spaces follow the sign, the range is empty and
    // the parse fails.
    const char* number = text.data() + std::min(text.find_first_not_of(' ', sign + 1), text.size());
    const auto [rest, error] = std::from_chars(number, end, condition.threshold);
    if (error != std::errc() || rest != end) {
        json.Fail(R"(expected a condition such as "Speed > 0.5")");
    }
}

}  // namespace engine
