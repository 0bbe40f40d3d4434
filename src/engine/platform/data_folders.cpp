/*
 * Turns relative names into paths under two places: the run's content roots, which are only read
 * here, and the profile folder, which is also written. A name goes through PathInside before it is
 * joined to a folder, so one that would climb out throws FileError. The whole-file functions then
 * do the reading and writing.
 */
#include "engine/platform/data_folders.h"

#include "engine/core/run.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kShippedFolder = "streaming";

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

fs::path ShippedFilePath(std::string_view name) {
    const fs::path withinRoot = PathInside(kShippedFolder, name);
    const std::vector<fs::path>& roots = Run::Options().contentRoots;
    for (const fs::path& root : roots) {
        if (IsFile(root / withinRoot)) {
            return root / withinRoot;
        }
    }
    // When no root holds the file, the first root still gives a path, so a read fails with a
    // message that names it.
    return roots.empty() ? withinRoot : roots.front() / withinRoot;
}

std::string ReadShippedFile(std::string_view name) {
    return ReadWholeFile(ShippedFilePath(name));
}

fs::path WritableDataFolder() {
    if (Run::Options().profile.empty()) {
        throw FileError("This run has no profile folder");
    }
    return Run::Options().profile;
}

bool DataFileExists(std::string_view name) {
    return IsFile(PathInside(WritableDataFolder(), name));
}

std::string ReadDataFile(std::string_view name) {
    return ReadWholeFile(PathInside(WritableDataFolder(), name));
}

void WriteDataFile(std::string_view name, std::string_view bytes) {
    WriteWholeFile(PathInside(WritableDataFolder(), name), bytes);
}

}  // namespace engine
