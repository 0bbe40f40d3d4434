#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// From "qv_builds.txt".
struct MBuildParams {
    static inline RunLocal<std::vector<std::string>> language;
    static inline RunLocal<std::string> bundle;
    static inline RunLocal<std::string> innerID;
    static inline RunLocal<std::string> platform;
    static inline RunLocal<std::string> payment;
    static inline RunLocal<bool> unlock;
    static inline RunLocal<bool> hasBanner;
    static inline RunLocal<bool> _loaded;
};

/// From "qv_project.txt".
struct MProjectInfo {
    struct Position {
        std::string x;
        std::string y;
    };

    static inline RunLocal<std::vector<std::string>> availableLanguages;
    static inline RunLocal<std::string> bannerMethod;
    static inline RunLocal<Position> bannerPosition;
    static inline RunLocal<std::string> orientation;
    static inline RunLocal<std::vector<std::string>> resolutions;
    static inline RunLocal<bool> _loaded;
};

enum class TypeJson { ProjectInfo, BuildParams };

/// Reads the two shipped files that describe the build. Each fault in them is logged and ends the program.
class MParseJsonConfig final : public Component {
public:
    static constexpr const char* VERSION = "1.0.3";

    static void Describe(Schema<MParseJsonConfig>& schema);
    /// Calls back, with false for "no error", once that file has been read: at once if it has been already.
    static void ParseConfigFile(TypeJson type, std::function<void(bool)> callback);

    static inline RunLocal<Ref<MParseJsonConfig>> instance;
    static inline RunLocal<bool> projectInfoError;
    static inline RunLocal<bool> buildParamsError;

    /// Raised only after a success.
    static inline StaticEvent<bool> onProjectInfoParsed;
    static inline StaticEvent<bool> onBuildParamsParsed;
    Event<bool> ProjectInfoParsed;
    Event<bool> BuildParamsParsed;

private:
    void OnStart() override;
    void ReadBuildParams() const;
    void ReadProjectInfo() const;

    /// Whether every value read is logged.
    bool printDebug = false;
};

}  // namespace game
