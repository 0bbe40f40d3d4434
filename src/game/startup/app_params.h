#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The parameters of this build, which start-up reads from "app_config.json". They are empty until then.
struct VynAppParamsInside {
    static constexpr const char* kAppConfigFile = "app_config.json";
    static constexpr const char* kDefaultConfigFile = "default_storage_config.json";

    // Keys of those files.
    static constexpr const char* kQel = "qel";
    static constexpr const char* kMainDomain = "main_qel_domain";
    static constexpr const char* kReserveDomain = "reserve_qel_domain";
    static constexpr const char* kOptions = "options";
    static constexpr const char* kBuildParams = "build_params";
    static constexpr const char* kBuildType = "build_type";
    static constexpr const char* kInnerId = "inner_id";
    static constexpr const char* kLanguages = "available_languages";
    static constexpr const char* kAdsBehaviour = "vynex_behaviour";
    static constexpr const char* kMeta = "meta";
    static constexpr const char* kConfigGroupId = "config_group_id";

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

/// The parameters as they stood when this was made.
struct VynAppParams {
    std::string buildType = *VynAppParamsInside::build_type;
    std::string innerID = *VynAppParamsInside::inner_id;
    std::vector<std::string> availableLanguages = *VynAppParamsInside::availableLanguages;
    bool _loaded = *VynAppParamsInside::_loaded;
};

}  // namespace game
