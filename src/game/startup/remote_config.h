#pragma once

// The remote configuration is one JSON object, {"PROVIDER": {"version": "...", "config": {...}}, ...}. It is fetched
// when it is first needed and then stays the same for the run.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.h"

namespace game {

struct VEKStaticData {
    /// The longest wait for the answer, in seconds by the wall clock.
    static inline RunLocal<float> url_timeOut{10.0f};
    /// The document has been fetched and parsed.
    static inline RunLocal<bool> one_call;
    /// "true" or "false" once this run has compared its version with that of the last.
    static inline RunLocal<std::string> update_version;
    static inline RunLocal<std::string> version_app;

    // From "app_config.json".
    static inline RunLocal<std::string> options_qel;
    static inline RunLocal<std::string> main_qel_domain;
    static inline RunLocal<std::string> reserve_qel_domain;
    static inline RunLocal<std::vector<std::string>> listProvider;

    static inline RunLocal<std::string> url_qel{"/api/v1/get-config"};
};

/// The client of the configuration service.
class VEKconfigsHandler final : public Component {
public:
    /// The plain preference that holds the chosen document.
    static constexpr const char* kCacheKey = "default_storage_config";
    /// The plain preference in which something outside the game may leave a document of the same form.
    static constexpr const char* kExternalKey = "default_storage_configs";
    static constexpr const char* kFailed = "error";

    static inline RunLocal<std::optional<Json>> jsonNode;
    /// The answer's text, or kFailed; empty before the request.
    static inline RunLocal<std::string> default_storage_config_load;
    static inline RunLocal<std::string> balancer_config;

    /// Takes the service's answer, else the cached document, else the shipped one. The first call blocks for up to
    /// `url_timeOut`. It throws only when a shipped file cannot be read.
    static void VEKConfigs();

    /// These read PROVIDER/config/PARAM of the fetched document. A missing value is logged as an error.
    static std::string GetParamToString(std::string_view provider, std::string_view param);
    static int GetParamToInt(std::string_view provider, std::string_view param);
    static float GetParamFloat(std::string_view provider, std::string_view param);
    static bool GetParamBool(std::string_view provider, std::string_view param);
    static std::string GetParamObject(std::string_view provider, std::string_view param);
    static Json::Array GetParamJSONArray(std::string_view provider, std::string_view param);

    /// Throws before a document has been parsed.
    static const Json& Document();

private:
    static bool UpdateVersionApp();
    static void parse_app_config();
    static std::string GetConfigs();
    static std::string ChooseText();
};

/// Looks up values by a path of keys, "Interstitial/abc/interval", below a provider's "config". The first lookup
/// fetches the document.
class QelParseData {
public:
    /// Null where a key is missing. LooseJson reads on from there.
    static const Json& GetElementData(std::string_view path, std::string_view provider);
    /// As JSON without quotes around it: "null" where a key is missing, and empty where there is no document.
    static std::string GetElement(std::string_view path, std::string_view provider);
};

/// The "offers" of the document stored under that plain preference, parsed from its text at each call so that a later
/// store is seen; null where there is no document or it has none.
Json StoredOffers(std::string_view preference);
/// What those offers hold at a path below their "config", such as "Interstitial/abc/interval"; null where they hold
/// nothing.
Json StoredOffersConfig(std::string_view preference, std::string_view path);

}  // namespace game
