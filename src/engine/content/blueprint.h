#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace engine {

/// One object of a scene or template, with all nested templates, parameters, overrides and repeats worked in.
struct Blueprint {
    std::string name;
    Json properties = Json::Members();  ///< "tag", "layer", "active", "position", "rotation", "scale".
    Json components = Json::Members();  ///< Fields by type name, in order.
    std::vector<Blueprint> children;
    std::vector<const std::string*> rootOf;  ///< The files (as in JsonPlace) whose top object this is.
};

/// Expands the scene or template at `path`. Throws a DataError with the place of what is wrong.
Blueprint ExpandBlueprint(const std::string& path);

}  // namespace engine
