#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/files.h"
#include "game/interface/localisation/localizator.h"
#include "support/test_run.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Each key that is used, with one place of its use.
class UsedKeys {
public:
    void ScanFolder(const fs::path& folder) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            file = entry.path().string();
            if (entry.path().extension() == ".cpp") {
                static const std::regex kLookup(R"re(Localizator::GetString\("([^"]+)"[,)])re");
                Match(Read(), kLookup);
            } else if (entry.path().extension() == ".json" && file.find("/streaming/") == file.npos) {
                Scan(Json::ParseAuthored(Read(), file), "");
            }
        }
    }

    std::map<std::string, std::string> found;

private:
    std::string Read() const { return ReadWholeFile(file); }

    void Match(const std::string& text, const std::regex& pattern) {
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            found[(*match)[1]] = file;
        }
    }

    /// `holder` is the member that the value stands in, after the one that that stands in.
    void Scan(const Json& json, const std::string& holder) {
        static const std::regex kToken(R"(\[([A-Za-z][\w ]*)\])");
        if (json.IsObject()) {
            const Json* type = json.Find("type");
            const std::string owner = type && type->IsString() ? type->AsString() : holder.substr(holder.find('.') + 1);
            for (const auto& [name, member] : json.AsObject()) {
                Scan(member, owner + "." + name);
            }
        } else if (json.IsArray()) {
            for (const Json& item : json.AsArray()) {
                Scan(item, holder);
            }
        } else if (json.IsString()) {
            const std::string& text = json.AsString();
            if (holder != "LocalizeFormatUI.key" && holder != "FormatedLocalizeKey.keys" &&
                holder != "IngoingLocalize.text") {
                Match(text, kToken);
            } else if (text.find('$') == text.npos) {
                found[text] = file;
            }
        }
    }

    std::string file;
};

// That every key of the table is whole in all languages is checked beside this. Keys that code puts together are met
// in the scripted plays, where a missing one is an error.
TEST(Translations, EveryKeyThatContentOrCodeNamesIsInTheTable) {
    testing_support::TestRun run;
    const fs::path content = app::ShippedOptions().contentRoots.front();
    UsedKeys used;
    used.ScanFolder(content);
    used.ScanFolder(content / "../src/game");
    game::Localizator::Init();
    EXPECT_TRUE(used.found.contains("resume"));
    for (const auto& [key, file] : used.found) {
        EXPECT_TRUE(game::Localizator::HasString(key)) << file << " uses the missing key \"" << key << "\"";
    }
}

}  // namespace
