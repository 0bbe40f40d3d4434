#pragma once

#include "baker/recipe.h"
#include "baker/sound/score.h"

namespace baker {

/// The file of the instruments that tracks may name, under the content root.
inline constexpr std::string_view kOrchestraFile = "audio/orchestra.instruments.json";

/// Reads a score's own members and leaves any others to the caller.
Score ReadScore(Fields& fields, const Json& orchestra);

}  // namespace baker
