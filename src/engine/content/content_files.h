#pragma once

#include <cstdint>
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
    /// Up to `count` bytes from `offset` on, fewer at the end of the file. Nothing when there is no such file; throws a
    /// DataError when there is one that cannot be read.
    virtual std::optional<std::string> ReadPart(std::string_view path, std::uint64_t offset, std::size_t count) const;
    /// The names of the files directly in a folder.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

std::shared_ptr<ContentSource> FolderSource(std::filesystem::path root);

/// A content file that is read a part at a time, so that it need not be in memory whole. It keeps the source that held
/// it when it was opened, also once that is unmounted.
class ContentFile {
public:
    ContentFile(std::shared_ptr<const ContentSource> source, std::string path)
        : source(std::move(source)), path(std::move(path)) {}

    const std::string& Path() const { return path; }
    /// The whole file. Throws a DataError when it can no longer be read.
    std::string Read() const;
    /// Up to `count` bytes from `offset` on, fewer at its end. Throws a DataError when it can no longer be read.
    std::string ReadPart(std::uint64_t offset, std::size_t count) const;

private:
    std::shared_ptr<const ContentSource> source;
    std::string path;
};

/// The content's files: those of the run's content roots, then those of mounted sources, newest first. A mounted source
/// thus adds files but never replaces a shipped one. A path that would leave the content names nothing.
class ContentFiles {
public:
    static std::optional<std::string> Read(std::string_view path);
    /// The file that Read would read, without reading it.
    static std::optional<ContentFile> Open(std::string_view path);
    /// Sorted.
    static std::vector<std::string> List(std::string_view folder);

    static void Mount(std::shared_ptr<ContentSource> source);
    /// What was loaded from it stays.
    static void Unmount(const ContentSource& source);
};

}  // namespace engine
