/*
 * Makes one zip of each folder directly under "bundles" that has files in it, with paths inside
 * the zip relative to that folder.
 */
#include "baker/steps.h"
#include "engine/content/zip.h"
#include "engine/platform/files.h"

namespace baker {

namespace fs = std::filesystem;

std::vector<Job> BundleJobs(const fs::path& content) {
    std::vector<Job> jobs;
    // With an error code, a missing "bundles" folder gives an empty loop instead of an exception.
    std::error_code none;
    for (const fs::directory_entry& entry : fs::directory_iterator(content / "bundles", none)) {
        const fs::path& folder = entry.path();
        const std::vector<fs::path> inputs = entry.is_directory() ? FindFiles(folder) : std::vector<fs::path>();
        // Captures copies, because the job runs long after this loop has moved on.
        const auto zip = [folder, inputs] {
            engine::ZipFiles files;
            for (const fs::path& input : inputs) {
                files[input.lexically_relative(folder)] = engine::ReadWholeFile(input);
            }
            return engine::WriteZip(files);
        };
        if (!inputs.empty()) {
            jobs.push_back({"streaming/AssetBundles" / folder.filename(), inputs, zip});
        }
    }
    return jobs;
}

}  // namespace baker
