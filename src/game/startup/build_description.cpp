#include "game/startup/build_description.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/data_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/format.h"
#include "engine/scene/engine.h"
#include "game/foundation/loose_json.h"

namespace game {
namespace {

/// Fills the members of one holder from one file, and reports each that it cannot fill.
class Checker {
public:
    Checker(std::string_view file, std::string_view holder, bool& error, bool printDebug)
        : document(LooseJson::Parse(ReadShippedFile(file))), holder(holder), error(error), printDebug(printDebug) {
        error = false;
        Debug(fmt::format("{} parse:", file));
    }

    /// Null, and reported, when the file lacks it.
    const Json& Section(std::string_view name) {
        const Json& section = LooseJson::Member(document, name);
        if (section.IsNull()) {
            Report(fmt::format("{} field not found!", name));
        }
        return section;
    }

    bool Has(const Json& node, std::string_view member, bool isRightKind) {
        if (!isRightKind) {
            Report(Line(member, node.IsNull() ? "Not found!" : "Incorrect input type!"));
        }
        return isRightKind;
    }

    void Read(const Json& node, std::string_view member, std::string& text) {
        if (!Has(node, member, node.IsString())) {
            return;
        }
        if (node.AsString().empty()) {
            Report(Line(member, "Empty field!"));
            return;
        }
        text = node.AsString();
        Debug(Line(member, text));
    }

    void Read(const Json& node, std::string_view member, bool& flag) {
        if (Has(node, member, node.IsBool())) {
            flag = node.AsBool();
            Debug(Line(member, FormatBool(flag)));
        }
    }

    void Read(const Json& node, std::string_view member, std::vector<std::string>& texts,
              const std::vector<std::string>& whenEmpty = {}) {
        if (!Has(node, member, node.IsArray() && std::ranges::all_of(node.AsArray(), &Json::IsString))) {
            return;
        }
        texts = node.AsArray().empty() ? whenEmpty : FromJson<std::vector<std::string>>(node);
        for (std::size_t index = 0; index < texts.size(); ++index) {
            Debug(Line(fmt::format("{}[{}]", member, index), texts[index]));
        }
    }

    /// Whether all was well.
    bool Finish() const {
        if (error) {
            Log::Error(fmt::format("{} parsing was finished with error(s)!", holder));
        } else {
            Debug(fmt::format("{} was parsed successfully!", holder));
        }
        return !error;
    }

private:
    std::string Line(std::string_view member, std::string_view value) const {
        return fmt::format("{}.{} = {}", holder, member, value);
    }

    void Debug(std::string_view line) const {
        if (printDebug) {
            Log::Info(line);
        }
    }

    void Report(std::string_view message) {
        Log::Error(message);
        error = true;
        Application::Quit(EXIT_FAILURE);
    }

    Json document;
    std::string_view holder;
    bool& error;
    bool printDebug;
};

}  // namespace

void MParseJsonConfig::Describe(Schema<MParseJsonConfig>& schema) {
    schema.Field("printDebug", &MParseJsonConfig::printDebug);
}

void MParseJsonConfig::ParseConfigFile(TypeJson type, std::function<void(bool)> callback) {
    const bool isProject = type == TypeJson::ProjectInfo;
    if (isProject ? *MProjectInfo::_loaded : *MBuildParams::_loaded) {
        callback(false);
        return;
    }
    (isProject ? onProjectInfoParsed : onBuildParamsParsed).Add(std::move(callback));
    SceneObject::Create("MParseJsonConfig")->Add<MParseJsonConfig>();
}

void MParseJsonConfig::OnStart() {
    if (*instance) {
        return;
    }
    *instance = this;
    Owner().KeepAcrossScenes();
    for (const auto read : {&MParseJsonConfig::ReadBuildParams, &MParseJsonConfig::ReadProjectInfo}) {
        try {
            (this->*read)();
        } catch (const FileError& failure) {
            Log::Exception(failure, this);
            Application::Quit(EXIT_FAILURE);
        }
    }
}

void MParseJsonConfig::ReadBuildParams() const {
    Checker checker("qv_builds.txt", "MBuildParams", *buildParamsError, printDebug);
    if (const Json& builds = checker.Section("build_params"); !builds.IsNull()) {
        const Json build = LooseJson::Items(builds).empty() ? Json() : builds.AsArray().front();
        checker.Read(LooseJson::Member(build, "language"), "language", *MBuildParams::language, {""});
        checker.Read(LooseJson::Member(build, "bundle"), "bundle", *MBuildParams::bundle);
        checker.Read(LooseJson::Member(build, "innerID"), "innerID", *MBuildParams::innerID);
        checker.Read(LooseJson::Member(build, "platform"), "platform", *MBuildParams::platform);
        checker.Read(LooseJson::Member(build, "payment"), "payment", *MBuildParams::payment);
        checker.Read(LooseJson::Member(build, "unlock"), "unlock", *MBuildParams::unlock);
        checker.Read(LooseJson::Member(build, "has_banner"), "hasBanner", *MBuildParams::hasBanner);
    }
    if (checker.Finish()) {
        *MBuildParams::_loaded = true;
        BuildParamsParsed(false);
        onBuildParamsParsed(false);
    }
}

void MParseJsonConfig::ReadProjectInfo() const {
    Checker checker("qv_project.txt", "MProjectInfo", *projectInfoError, printDebug);
    if (const Json& project = checker.Section("project_info"); !project.IsNull()) {
        checker.Read(LooseJson::Member(project, "available_languages"), "availableLanguages",
                     *MProjectInfo::availableLanguages);
        checker.Read(LooseJson::Member(project, "banner_method"), "bannerMethod", *MProjectInfo::bannerMethod);
        const Json& position = LooseJson::Member(project, "banner_position");
        if (checker.Has(position, "bannerPosition", position.IsObject())) {
            checker.Read(LooseJson::Member(position, "x"), "bannerPosition.x", MProjectInfo::bannerPosition->x);
            checker.Read(LooseJson::Member(position, "y"), "bannerPosition.y", MProjectInfo::bannerPosition->y);
        }
        checker.Read(LooseJson::Member(project, "orientation"), "orientation", *MProjectInfo::orientation);
        checker.Read(LooseJson::Member(project, "resolutions"), "resolutions", *MProjectInfo::resolutions);
    }
    if (checker.Finish()) {
        ProjectInfoParsed(false);
        onProjectInfoParsed(false);
        *MProjectInfo::_loaded = true;
    }
}

namespace {

const Registration<MParseJsonConfig> registration;

}  // namespace
}  // namespace game
