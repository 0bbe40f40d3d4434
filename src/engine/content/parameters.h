#pragma once

#include "engine/core/json.h"

namespace engine {

/// The body of a template with the values of its "params" put in: those of `arguments` (may be null), else its own
/// defaults. "$name" stands for a whole value, "${name}" for a piece of a text, and "$(size.y / 2 - 0.1)" for a sum.
Json ApplyParameters(const Json& document, const Json* arguments);

}  // namespace engine
