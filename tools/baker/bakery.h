#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// How one baked file is made.
struct Job {
    /// Where the file goes, relative to the baked root.
    std::filesystem::path output;
    /// Every file that `make` depends on. The first is the recipe, which an error names.
    std::vector<std::filesystem::path> inputs;
    /// Returns the file's bytes or throws. Runs only if an input has changed, and beside other jobs.
    std::function<std::string()> make;
};

/// Lists the jobs for one kind of recipe under the content root. It runs at every build, so it leaves the work to them.
using Step = std::vector<Job> (*)(const std::filesystem::path& content);

struct Report {
    int made = 0;
    std::vector<std::string> errors;
};

/// Brings the baked root up to date: makes what is missing or has changed inputs, and removes what an earlier bake made
/// and no job makes now. A job that fails keeps its old file and is tried again next time.
/// A change of `version` makes everything again.
Report Bake(const std::vector<Job>& jobs, const std::filesystem::path& bakedRoot, std::string_view version);

/// The files at any depth under `folder` whose names end in `suffix`, sorted. A missing folder has none.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view suffix = "");

}  // namespace baker
