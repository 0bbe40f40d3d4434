#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/content_files.h"
#include "engine/content/zip.h"
#include "engine/platform/web_request.h"

namespace engine {

/// A zip of content files, held in memory and never unpacked to disk. While it is mounted, its scenes, templates and
/// assets load like shipped ones.
class Bundle final : public ContentSource {
public:
    /// Throws ZipError.
    explicit Bundle(std::string_view archive) : files(ReadZip(archive)) {}

    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<std::string> ReadPart(std::string_view path, std::uint64_t offset, std::size_t count) const override;
    std::vector<std::string> List(std::string_view folder) const override;

    /// Unmounts it. What was loaded from it stays.
    void Unload() const;

private:
    ZipFiles files;
};

/// The load of one bundle, which ends with it mounted in place of any earlier bundle of that name, or with an error.
class BundleLoad {
public:
    /// From a file of the read-only data folder.
    static BundleLoad FromFile(std::string name, std::string_view shippedFile);
    /// From the cache if that holds this version of the name, else from the address and into the cache.
    static BundleLoad FromWeb(std::string name, int version, std::string url);

    /// Advances the load, and tells whether it has ended.
    bool Poll();
    float Progress() const { return request ? request->Progress() : 1; }
    /// Null while it is under way and after a failure.
    const std::shared_ptr<Bundle>& Result() const { return bundle; }
    const std::string& Error() const { return error; }

private:
    explicit BundleLoad(std::string name) : name(std::move(name)) {}

    void Mount(std::string_view archive);
    bool MountCachedCopy();
    void Receive(const WebResponse& response);
    void Fail(std::string_view reason);

    std::string name;
    std::filesystem::path cacheFile;
    std::optional<WebRequest> request;
    std::shared_ptr<Bundle> bundle;
    std::string error;
};

/// The downloaded bundles in the profile folder, by name and version.
struct BundleCache {
    static void Clear();
    static void ClearAllVersions(std::string_view name);
};

}  // namespace engine
