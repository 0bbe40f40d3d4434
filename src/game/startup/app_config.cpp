/*
 * Reads the two shipped configuration files at start-up, checks them and publishes the build's
 * parameters. LoadPlugin runs ReadFile for each file with its own check: parseAppParams fills
 * VynAppParamsInside and sets _loaded, while parseDefaultParams only verifies one key. EndInit
 * follows each file and raises Init once _loaded is set, so code that needs the parameters should
 * wait through isParseEnd.
 */
#include "game/startup/app_config.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/platform/data_folders.h"
#include "engine/platform/files.h"
#include "engine/scene/engine.h"
#include "game/foundation/loose_json.h"
#include "game/foundation/singleton.h"
#include "game/foundation/vyn_logger.h"
#include "game/startup/app_params.h"

namespace game {
namespace {

using Params = VynAppParamsInside;

const VynLogger vynLogger("VynConfigParser: ");

// One required key: where it stands, which parameter it fills and what to report. The reference is
// const, yet the text behind it can still be assigned.
struct RequiredText {
    std::string_view section;
    std::string_view key;
    const RunLocal<std::string>& value;
    std::string_view label;
    std::string_view whenMissing;
    std::string_view whenEmpty;
};

// Checked from top to bottom, and the first bad entry ends the check, so a file with several gaps
// reports only the first.
const RequiredText kRequiredTexts[] = {
    {Params::kQel, Params::kMainDomain, Params::main_qel_domain, "Main QEL Domain", "key missing main_qel_domain",
     "key main_qel_domain empty"},
    {Params::kQel, Params::kReserveDomain, Params::reserve_qel_domain, "Reserve QEL Domain",
     "key missing reserve_qel_domain", "key reserve_qel_domain empty"},
    {Params::kBuildParams, Params::kBuildType, Params::build_type, "Build Type", "key missingbuild_type",
     "key build_type empty!"},
    {Params::kBuildParams, Params::kInnerId, Params::inner_id, "InnerID", "key missing inner_id",
     "key inner_id empty!"},
};

// Quitting takes effect at the end of the frame, so control comes back to the caller, which has to
// return by itself if it must not go on.
void Reject(std::string_view file, std::string_view problem) {
    Log::Error(fmt::format("In file {}, {}", file, problem));
    Application::Quit(EXIT_FAILURE);
}

void Accepted(std::string_view label, std::string_view value) {
    if (*VynParseJsonConfig::DebugMode) {
        vynLogger.Log(fmt::format("{}: {}", label, value));
    }
}

/// A text that is no JSON lacks every key; the warning tells its author where to look.
Json ParseShipped(std::string_view text, std::string_view file) {
    try {
        return Json::Parse(text, file);
    } catch (const DataError& malformed) {
        vynLogger.LogWarning(malformed.what());
        // The empty value makes the caller's lookups fail, so a malformed file ends in Reject as a
        // missing key would.
        return {};
    }
}

}  // namespace

// Init is raised by EndInit just once in a run. A callback added after that would wait in vain,
// which is why isInit is asked first.
void VynParseJsonConfig::isParseEnd(std::function<void()> callback) {
    if (*isInit) {
        callback();
    } else {
        Init.Add(std::move(callback));
    }
}

void VynParseJsonConfig::LoadPlugin() {
    if (ClaimInstance(*Instance, *this)) {
        // The application's file comes first, and its EndInit may already raise Init; callbacks
        // then run before the default file has been read.
        ReadFile(Params::kAppConfigFile, &parseAppParams);
        ReadFile(Params::kDefaultConfigFile, &parseDefaultParams);
    }
}

void VynParseJsonConfig::ReadFile(std::string_view name, void (*check)(std::string_view text)) {
    try {
        check(ReadShippedFile(name));
    } catch (const FileError& failure) {
        vynLogger.LogError(fmt::format("Отсутствует файл {}! {}", name, failure.what()));
        Application::Quit(EXIT_FAILURE);
    }
    // Reached after a failed read too, where _loaded decides whether anything happens.
    EndInit();
}

void VynParseJsonConfig::parseAppParams(std::string_view text) {
    const Json file = ParseShipped(text, Params::kAppConfigFile);
    for (const RequiredText& required : kRequiredTexts) {
        const Json& node = LooseJson::Member(LooseJson::Member(file, required.section), required.key);
        const std::string value = LooseJson::Text(node);
        if (value.empty()) {
            // A null node means the key is absent, other nodes without text count as empty:
            // "build_type": "" reports "key build_type empty!".
            Reject(Params::kAppConfigFile, node.IsNull() ? required.whenMissing : required.whenEmpty);
            return;
        }
        *required.value = value;
        Accepted(required.label, value);
    }

    // The loop has already found build_type and inner_id in this section, so it surely exists
    // here.
    const Json& languages = LooseJson::Member(file.At(Params::kBuildParams), Params::kLanguages);
    if (!languages.IsArray()) {
        Reject(Params::kAppConfigFile, "key missing available_languages");
        return;
    }
    // Gathered apart and moved over when complete, with _loaded set last of all. The size before
    // each push is the index in the log, so the first language is [0]. An empty array is accepted.
    std::vector<std::string> codes;
    for (const Json& language : languages.AsArray()) {
        Accepted(fmt::format("Available Languages[{}]", codes.size()), LooseJson::Text(language));
        codes.push_back(LooseJson::Text(language));
    }
    *Params::availableLanguages = std::move(codes);
    *Params::_loaded = true;
}

// Stores nothing; a missing or empty key only leads to Reject.
void VynParseJsonConfig::parseDefaultParams(std::string_view text) {
    const Json file = ParseShipped(text, Params::kDefaultConfigFile);
    const Json& behaviour = LooseJson::Member(file, Params::kAdsBehaviour);
    if (LooseJson::Text(behaviour).empty()) {
        Reject(Params::kDefaultConfigFile,
               behaviour.IsNull() ? "key missing 'vynex_behaviour'" : "key 'vynex_behaviour' empty");
    }
}

// isInit is set before the event is raised, so a listener that calls isParseEnd from within it is
// served at once. It also makes the call after the second file do nothing.
void VynParseJsonConfig::EndInit() {
    if (*Params::_loaded && !*isInit) {
        *isInit = true;
        Init();
    }
}

namespace {

const Registration<VynParseJsonConfig> registration;

}  // namespace
}  // namespace game
