/*
 * Runs the baker from the command line: gathers the jobs of every step, bakes them into the second
 * folder, and turns the report into printed lines and an exit code. Errors that are reported and
 * errors that are thrown end up in the same list.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "baker/steps.h"
#include "engine/platform/files.h"

namespace {

baker::Report BakeContent(const std::filesystem::path& content, const std::filesystem::path& bakedRoot) {
    // Without this check, a mistyped folder could yield no jobs, and Bake would then remove the
    // files of earlier bakes.
    if (!std::filesystem::is_directory(content)) {
        return {.errors = {fmt::format("{} is not a folder", content.string())}};
    }
    std::vector<baker::Job> jobs;
    for (const baker::Step step : baker::kSteps) {
        std::ranges::move(step(content), std::back_inserter(jobs));
    }
    // A changed baker may make other bytes of the same recipes, so the program itself is the version.
    const std::size_t version = std::hash<std::string>()(engine::ReadWholeFile("/proc/self/exe"));
    return baker::Bake(jobs, bakedRoot, std::to_string(version));
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "Usage: baker CONTENT_FOLDER BAKED_FOLDER\n");
        return EXIT_FAILURE;
    }
    baker::Report report;
    try {
        report = BakeContent(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        report.errors.emplace_back(error.what());
    }
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "baker: error: {}\n", error);
    }
    // Printed even after errors, since one failed job doesn't stop the others.
    if (report.made > 0) {
        fmt::print("baker: made {} files\n", report.made);
    }
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
