#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/files.h"

namespace engine {

/// A tree of files: a folder or a bundle. The paths that it is given have passed IsContainedPath.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    /// Nothing when there is no such file; throws a DataError when there is one that cannot be read.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// The names of the files directly in a folder.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

std::shared_ptr<ContentSource> FolderSource(std::filesystem::path root);

/// The content's files: those of the run's content roots, then those of mounted sources, newest first. A mounted source
/// thus adds files but never replaces a shipped one. A path that would leave the content names nothing.
class ContentFiles {
public:
    static std::optional<std::string> Read(std::string_view path);
    /// Sorted.
    static std::vector<std::string> List(std::string_view folder);

    static void Mount(std::shared_ptr<ContentSource> source);
    /// What was loaded from it stays.
    static void Unmount(const ContentSource& source);
};

}  // namespace engine
