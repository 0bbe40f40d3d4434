/*
 * Walks the shipped content folder and then each bundle, loading every JSON file that IsLoaderFile
 * accepts, and finally requires that no error was logged.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/content/content_files.h"
#include "engine/content/scenes.h"
#include "support/test_run.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// JSON that the baker or the game's own readers take, not the loader.
bool IsLoaderFile(const std::string& path) {
    // The caller has already removed ".json", so an extension left over marks a double one:
    // "a.b.json" arrives as "a.b" and is skipped.
    const bool recipe = fs::path(path).has_extension();
    return !recipe && path != "scene_list" && !path.starts_with("streaming/") && !path.starts_with("bundles/");
}

void Load(const std::string& path) {
    if (path.starts_with("scenes/")) {
        // Drops the leading folder: "scenes/a/b" is checked as "a/b".
        Scenes::Check(path.substr(path.find('/') + 1));
    } else if (Json::ParseAuthored(*ContentFiles::Read(path + ".json"), path).Find("assets")) {
        for (const std::string& entry : Content::List(path)) {
            Content::Load<Object>(entry);
        }
    } else {
        Content::Load<Object>(path);
    }
}

void LoadAllBelow(const fs::path& root) {
    for (const auto& file : fs::recursive_directory_iterator(root)) {
        const std::string path = fs::relative(file, root).replace_extension();
        if (file.path().extension() == ".json" && IsLoaderFile(path)) {
            EXPECT_NO_THROW(Load(path)) << path;
        }
    }
}

TEST(ShippedContent, EverySceneTemplateAndAssetLoads) {
    testing_support::TestRun run;
    const fs::path content = app::ShippedOptions().contentRoots.front();
    LoadAllBelow(content);
    // With an error code, a missing bundles folder gives an empty loop instead of an exception.
    std::error_code none;
    for (const auto& bundle : fs::directory_iterator(content / "bundles", none)) {
        // Mounted first, so that the bundle's files can be found by path.
        ContentFiles::Mount(FolderSource(bundle));
        LoadAllBelow(bundle);
    }
    EXPECT_EQ(run.ErrorCount(), 0);
}

}  // namespace
