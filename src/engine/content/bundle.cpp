/*
 * Reads zipped content into memory and mounts it as a source of content files, from a shipped
 * file, the download cache or the web. A BundleLoad from the web is driven by Poll, which hands
 * the finished response to Receive; the other ways are settled when the load is created. All of
 * them end in Mount, which also retires the earlier bundle of the same name, or in an error text.
 */
#include "engine/content/bundle.h"

#include <fmt/format.h>

#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// In bytes: 64 times 1,048,576.
constexpr std::size_t kLargestDownload = 64 << 20;

// The bundle last mounted under each name, so that the next one of that name can unload it.
struct MountedBundles {
    std::map<std::string, std::shared_ptr<Bundle>> byName;
};

fs::path CacheFolder() {
    return WritableDataFolder() / "bundles";
}

void Remove(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        Log::Warning(fmt::format("Cannot remove {}: {}", path.string(), error.message()));
    }
}

}  // namespace

std::optional<std::string> Bundle::Read(std::string_view path) const {
    const auto found = files.find(path);
    return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> Bundle::ReadPart(std::string_view path, std::uint64_t offset, std::size_t count) const {
    const auto found = files.find(path);
    if (found == files.end()) {
        return std::nullopt;
    }
    // The offset is held to the size because substr throws beyond it: from offset 12 of a 10-byte
    // file this gives an empty string.
    return found->second.substr(std::min<std::uint64_t>(offset, found->second.size()), count);
}

std::vector<std::string> Bundle::List(std::string_view folder) const {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : files) {
        // For "maps" this lists "maps/cave.json" but not "maps/old/cave.json", whose parent is
        // another folder.
        if (const fs::path file = path; file.parent_path() == folder) {
            names.push_back(file.filename());
        }
    }
    return names;
}

void Bundle::Unload() const {
    for (const auto& [path, bytes] : files) {
        // Otherwise the library would go on answering from the parsed text of a bundle that is no
        // longer mounted.
        Service<Library>().ForgetDocument(path);
    }
    ContentFiles::Unmount(*this);
}

BundleLoad BundleLoad::FromFile(std::string name, std::string_view shippedFile) {
    BundleLoad load(std::move(name));
    try {
        load.Mount(ReadShippedFile(shippedFile));
    } catch (const std::runtime_error& failure) {
        load.Fail(failure.what());
    }
    return load;
}

BundleLoad BundleLoad::FromWeb(std::string name, int version, std::string url) {
    BundleLoad load(std::move(name));
    if (!IsContainedPath(load.name)) {
        load.Fail("its name would leave the cache folder");
        return load;
    }
    // The version is the file's name, as in "forest/3.zip", so asking for version 4 misses this
    // copy and downloads.
    load.cacheFile = CacheFolder() / load.name / fmt::format("{}.zip", version);
    if (!load.MountCachedCopy()) {
        load.request.emplace(WebQuery{.url = std::move(url), .sizeLimit = kLargestDownload});
    }
    return load;
}

bool BundleLoad::Poll() {
    if (request && request->IsDone()) {
        // Wait is called only once the request is done, so polling does not block. Dropping the
        // request afterwards is what marks the load as ended.
        Receive(request->Wait());
        request.reset();
    }
    return !request;
}

void BundleLoad::Mount(std::string_view archive) {
    // Comes first because it throws on a damaged archive, which then leaves the earlier bundle
    // mounted.
    bundle = std::make_shared<Bundle>(archive);
    if (const auto earlier = std::exchange(Service<MountedBundles>().byName[name], bundle)) {
        earlier->Unload();
    }
    ContentFiles::Mount(bundle);
}

bool BundleLoad::MountCachedCopy() {
    if (std::error_code missing; !fs::exists(cacheFile, missing)) {
        return false;
    }
    try {
        Mount(ReadWholeFile(cacheFile));
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Warning(fmt::format("{} is damaged and is downloaded again: {}", cacheFile.string(), failure.what()));
        // The damaged copy goes, and the false result makes FromWeb request a new one.
        Remove(cacheFile);
        return false;
    }
}

void BundleLoad::Receive(const WebResponse& response) {
    if (!response.error.empty()) {
        Fail(response.error);
        return;
    }
    try {
        // Mounting verifies the archive, so a damaged one never reaches the cache.
        Mount(response.body);
        WriteWholeFile(cacheFile, response.body);
    } catch (const ZipError& failure) {
        Fail(failure.what());
    } catch (const FileError& failure) {
        // The bundle is mounted by now, so failing to store it costs only another download in a
        // later load.
        Log::Warning(fmt::format("The bundle {} is not cached. {}", name, failure.what()));
    }
}

void BundleLoad::Fail(std::string_view reason) {
    error = fmt::format("The bundle \"{}\" cannot be loaded: {}", name, reason);
}

void BundleCache::Clear() {
    Remove(CacheFolder());
}

void BundleCache::ClearAllVersions(std::string_view name) {
    // The name becomes part of a path that is removed with all its contents, so one that leads out
    // of the cache folder is ignored.
    if (IsContainedPath(name)) {
        Remove(CacheFolder() / name);
    }
}

}  // namespace engine
