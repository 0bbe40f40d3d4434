#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The parameters of this build, which start-up reads from "app_config.json". They are empty until then.
struct VynAppParamsInside {
    /// Base addresses of the configuration service.
    static inline RunLocal<std::string> main_qel_domain;
    static inline RunLocal<std::string> reserve_qel_domain;
    /// "release" marks a production build.
    static inline RunLocal<std::string> build_type;
    static inline RunLocal<std::string> inner_id;
    static inline RunLocal<std::vector<std::string>> availableLanguages;
    /// The file has been accepted.
    static inline RunLocal<bool> _loaded;
};

}  // namespace game
