#include "game/startup/remote_config.h"

#include <fmt/format.h>

#include "engine/platform/data_folders.h"
#include "engine/platform/device.h"
#include "engine/platform/guid.h"
#include "engine/platform/preferences.h"
#include "engine/platform/unicode.h"
#include "engine/platform/web_request.h"
#include "game/foundation/loose_json.h"
#include "game/startup/app_params.h"

namespace game {
namespace {

using Params = VynAppParamsInside;

constexpr std::string_view kInstallIdKey = "uniqueID";
constexpr std::string_view kVersionKey = "vers_app";

bool IsDocument(std::string_view text) {
    return LooseJson::Parse(text).IsObject();
}

std::string InstallId() {
    if (!Preferences().HasKey(kInstallIdKey)) {
        Preferences().SetString(kInstallIdKey, Guid::New().ToString());
    }
    return Preferences().GetString(kInstallIdKey);
}

std::string ToAscii(std::string_view text) {
    constexpr char32_t kLastAscii = 127;
    std::string ascii;
    for (const char32_t character : DecodeUtf8(text)) {
        ascii += character <= kLastAscii ? static_cast<char>(character) : '?';
    }
    return ascii;
}

std::string RequestBody() {
    const char* mode = *Params::build_type == "release" ? "live" : "test";
    return ToAscii(fmt::format(R"({{"mode": "{}","uid": {}, "configs":{}}})", mode, Json(ToAscii(InstallId())).Dump(),
                               *VEKStaticData::options_qel));
}

std::string Domain(const Json& qel, std::string_view key) {
    const Json& domain = LooseJson::Member(qel, key);
    if (domain.IsNull()) {
        Log::Error(fmt::format("{} не найден", key));
        return VEKconfigsHandler::kFailed;
    }
    return LooseJson::Text(domain);
}

const Json& ConfigOf(const Json& document, std::string_view provider) {
    return LooseJson::Member(LooseJson::Member(document, provider), "config");
}

const Json& Param(const Json& document, std::string_view provider, std::string_view param) {
    const Json& value = LooseJson::Member(ConfigOf(document, provider), param);
    if (value.IsNull()) {
        Log::Error(fmt::format("Не найден \"{}\" параметр", param));
    }
    return value;
}

}  // namespace

void VEKconfigsHandler::VEKConfigs() {
    if (*VEKStaticData::one_call) {
        return;
    }
    UpdateVersionApp();
    *default_storage_config_load = GetConfigs();
    *balancer_config = *default_storage_config_load == kFailed ? kFailed : "";

    const std::string text = ChooseText();
    *jsonNode = Json::Parse(text, Params::kDefaultConfigFile);
    Preferences().SetString(kCacheKey, text);
    *VEKStaticData::one_call = true;
}

bool VEKconfigsHandler::UpdateVersionApp() {
    if (VEKStaticData::update_version->empty()) {
        *VEKStaticData::version_app = Device::ApplicationVersion();
        const bool isNew = Preferences().GetAsText(kVersionKey) != *VEKStaticData::version_app;
        *VEKStaticData::update_version = isNew ? "true" : "false";
        if (isNew) {
            // In one save, so that a game that is closed during the request cannot keep the old version's document.
            Preferences().DeleteKey(kCacheKey);
            Preferences().SetString(kVersionKey, *VEKStaticData::version_app);
        }
    }
    return *VEKStaticData::update_version == "true";
}

void VEKconfigsHandler::parse_app_config() {
    const Json file = LooseJson::Parse(ReadShippedFile(Params::kAppConfigFile));
    const Json& qel = LooseJson::Member(file, Params::kQel);
    const Json& options = LooseJson::Member(qel, Params::kOptions);
    for (const Json& option : LooseJson::Items(options)) {
        VEKStaticData::listProvider->push_back(LooseJson::Text(LooseJson::Member(option, "provider")));
    }
    *VEKStaticData::options_qel = options.Dump();
    *VEKStaticData::reserve_qel_domain = Domain(qel, Params::kReserveDomain);
    *VEKStaticData::main_qel_domain = Domain(qel, Params::kMainDomain);
}

std::string VEKconfigsHandler::GetConfigs() {
    parse_app_config();
    const WebRequest request({.url = *VEKStaticData::main_qel_domain + *VEKStaticData::url_qel,
                              .method = WebQuery::Method::Post,
                              .body = RequestBody(),
                              // The service knows the header by this spelling.
                              .headers = {{"Content%20Type", "application/json"}},
                              .timeoutSeconds = *VEKStaticData::url_timeOut});
    const WebResponse& response = request.Wait();
    if (response.timedOut) {
        Log::Info("timeOut превышен");
    }
    return response.error.empty() && IsDocument(response.body) ? response.body : kFailed;
}

std::string VEKconfigsHandler::ChooseText() {
    if (*balancer_config != kFailed) {
        return *default_storage_config_load;
    }
    const std::string cached = Preferences().GetString(kCacheKey);
    return IsDocument(cached) ? cached : ReadShippedFile(Params::kDefaultConfigFile);
}

const Json& VEKconfigsHandler::Document() {
    if (!*jsonNode) {
        throw std::logic_error("The remote configuration has not been fetched");
    }
    return **jsonNode;
}

std::string VEKconfigsHandler::GetParamToString(std::string_view provider, std::string_view param) {
    return Param(Document(), provider, param).Dump();
}

int VEKconfigsHandler::GetParamToInt(std::string_view provider, std::string_view param) {
    const Json stored = LooseJson::Parse(Preferences().GetString(kCacheKey));
    return LooseJson::Int(Param(stored, provider, param));
}

float VEKconfigsHandler::GetParamFloat(std::string_view provider, std::string_view param) {
    return LooseJson::Float(Param(Document(), provider, param));
}

bool VEKconfigsHandler::GetParamBool(std::string_view provider, std::string_view param) {
    return LooseJson::Bool(Param(Document(), provider, param));
}

std::string VEKconfigsHandler::GetParamObject(std::string_view provider, std::string_view param) {
    return LooseJson::Text(Param(Document(), provider, param));
}

Json::Array VEKconfigsHandler::GetParamJSONArray(std::string_view provider, std::string_view param) {
    return LooseJson::Items(Param(Document(), provider, param));
}

const Json& QelParseData::GetElementData(std::string_view path, std::string_view provider) {
    VEKconfigsHandler::VEKConfigs();
    return LooseJson::Path(ConfigOf(VEKconfigsHandler::Document(), provider), path);
}

std::string QelParseData::GetElement(std::string_view path, std::string_view provider) {
    constexpr std::string_view kTrimmed = " '\"";
    try {
        std::string text = GetElementData(path, provider).Dump();
        text.erase(text.find_last_not_of(kTrimmed) + 1);
        return text.erase(0, text.find_first_not_of(kTrimmed));
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return "";
    }
}

Json StoredOffers(std::string_view preference) {
    return LooseJson::Member(LooseJson::Parse(Preferences().GetString(preference)), "offers");
}

Json StoredOffersConfig(std::string_view preference, std::string_view path) {
    return LooseJson::Path(LooseJson::Member(StoredOffers(preference), "config"), path);
}

namespace {

const Registration<VEKconfigsHandler> registration;

}  // namespace
}  // namespace game
