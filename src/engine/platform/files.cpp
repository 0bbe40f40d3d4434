/*
 * Reads and replaces whole files through POSIX calls, and checks that names stay inside a folder.
 * OpenFile owns one descriptor and turns failed calls into FileError. A write goes to a temporary
 * file that is synced, closed and then renamed over the target, and that order keeps a crash from
 * leaving a half-written file.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFilePermissions = 0644;
constexpr std::size_t kReadChunkBytes = 16 * 1024;

// The default argument reads errno at the call, before building the message can change it. Call
// this straight after the failed operation.
[[noreturn]] void Fail(std::string_view action, const fs::path& file, int error = errno) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, file.string(), std::generic_category().message(error)));
}

class OpenFile {
public:
    OpenFile(fs::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, kFilePermissions)) {
        if (descriptor < 0) {
            Fail("open", path);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, kReadChunkBytes> chunk;
        // Zero means the end of the file and ends the loop. A negative count enters the body,
        // where a call interrupted by a signal is simply repeated.
        while (const ssize_t count = read(descriptor, chunk.data(), chunk.size())) {
            if (count > 0) {
                bytes.append(chunk.data(), static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Fail("read", path);
            }
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                // The system may accept fewer bytes than it was given, so the loop goes on with
                // the remainder.
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Fail("write", path);
            }
        }
    }

    void SyncAndClose() {
        // Some file systems cannot sync a folder and say so with EINVAL.
        if (fsync(descriptor) != 0 && errno != EINVAL) {
            Fail("sync", path);
        }
        // The member becomes -1 before the result is checked, so the destructor does not close the
        // descriptor again, even when Fail throws.
        if (close(std::exchange(descriptor, -1)) != 0) {
            Fail("close", path);
        }
    }

private:
    // Must stay declared before `descriptor`, whose initializer opens this path.
    fs::path path;
    int descriptor;
};

}  // namespace

std::string ReadWholeFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteWholeFile(const fs::path& file, std::string_view bytes, const fs::path& keepOldAs) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Fail("make the folder", folder, error.value());
    }

    // It lies beside the target because rename cannot cross file systems.
    const fs::path temporary = file.string() + ".tmp";
    try {
        OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        output.WriteAll(bytes);
        output.SyncAndClose();
        // On a first write there is no old file to keep, which rename reports as ENOENT.
        if (!keepOldAs.empty() && rename(file.c_str(), keepOldAs.c_str()) != 0 && errno != ENOENT) {
            Fail("keep a copy of", file);
        }
        if (rename(temporary.c_str(), file.c_str()) != 0) {
            Fail("replace", file);
        }
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // The renames are entries in the folder, so the folder is synced too; otherwise a power cut
    // could undo them.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).SyncAndClose();
}

bool IsContainedPath(std::string_view path) {
    // The added slashes let one search cover both ends: ".." becomes "/../", while an empty path,
    // a leading slash or a trailing slash each produce "//".
    const std::string enclosed = fmt::format("/{}/", path);
    const auto has = [&](std::string_view part) { return enclosed.find(part) != std::string::npos; };
    return !has("//") && !has("/../") && !has("/./") && !has("\\") && !has({"\0", 1});
}

fs::path PathInside(const fs::path& folder, std::string_view name) {
    if (!IsContainedPath(name)) {
        throw FileError(fmt::format("\"{}\" does not name a file inside {}", name, folder.string()));
    }
    return folder / name;
}

}  // namespace engine
