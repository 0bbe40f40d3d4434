#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file could not be read or written. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of a file. Throws FileError.
std::string ReadWholeFile(const std::filesystem::path& file);

/// Replaces a file so that a crash, a power cut or a full disk leaves either the old or the new one, whole. Missing
/// folders are made. When `keepOldAs` is given, the old file moves there first, and a crash may leave only that copy.
/// Throws FileError.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes,
                    const std::filesystem::path& keepOldAs = {});

/// Whether a "/"-separated path is relative and cannot lead out of its folder.
bool IsContainedPath(std::string_view path);

/// `folder / name`. Throws FileError when the name would leave the folder.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace engine
