/*
 * Finds content files by relative path in an ordered list of sources, where the first that has the
 * file wins. The list starts with a Folder for each content root of the run, and Mount puts
 * further sources behind those. Read, Open and List check the path before any source sees it, and
 * Open returns a ContentFile that shares ownership of its source.
 */
#include "engine/content/content_files.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "engine/core/json.h"
#include "engine/core/run.h"

namespace engine {
namespace {

class Folder final : public ContentSource {
public:
    explicit Folder(std::filesystem::path root) : root(std::move(root)) {}

    std::optional<std::string> Read(std::string_view path) const override {
        const std::filesystem::path file = root / path;
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        // Whatever has no size to report counts as absent, so the search goes on to the next
        // source.
        if (missing) {
            return std::nullopt;
        }
        std::string bytes(size, '\0');
        // A file that gives fewer bytes than its size also fails here, so a partial file is never
        // returned.
        if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
            throw DataError(fmt::format("{}: the file cannot be read", file.string()));
        }
        return bytes;
    }

    std::optional<std::string> ReadPart(std::string_view path, std::uint64_t offset, std::size_t count) const override {
        const std::filesystem::path file = root / path;
        std::error_code missing;
        if (!std::filesystem::is_regular_file(file, missing)) {
            return std::nullopt;
        }
        std::ifstream stream(file, std::ios::binary);
        std::string bytes(count, '\0');
        stream.seekg(static_cast<std::streamoff>(offset));
        stream.read(bytes.data(), static_cast<std::streamsize>(count));
        // Reaching the end sets both the fail and the eof bit and is no error: 5 bytes from offset
        // 8 of a 10-byte file give 2. A file that cannot be opened fails without eof and throws.
        if (stream.bad() || (stream.fail() && !stream.eof())) {
            throw DataError(fmt::format("{}: the file cannot be read", file.string()));
        }
        bytes.resize(static_cast<std::size_t>(stream.gcount()));
        return bytes;
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> names;
        std::error_code missing;
        // With the error code, a folder that does not exist yields no entries instead of an
        // exception, as most sources lack most folders.
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

private:
    std::filesystem::path root;
};

// The roots must stay at the front, one entry for each, because Mount counts on that to find its
// place.
struct Sources {
    Sources() {
        for (const std::filesystem::path& root : Run::Options().contentRoots) {
            inOrder.push_back(FolderSource(root));
        }
    }

    std::vector<std::shared_ptr<ContentSource>> inOrder;
};

}  // namespace

std::optional<std::string> ContentSource::ReadPart(std::string_view path, std::uint64_t offset,
                                                   std::size_t count) const {
    // For sources with no cheaper way: reads everything and cuts the part out, with the offset
    // held to the size because substr throws beyond it.
    std::optional<std::string> bytes = Read(path);
    if (bytes) {
        *bytes = bytes->substr(std::min<std::uint64_t>(offset, bytes->size()), count);
    }
    return bytes;
}

std::shared_ptr<ContentSource> FolderSource(std::filesystem::path root) {
    return std::make_shared<Folder>(std::move(root));
}

std::string ContentFile::Read() const {
    std::optional<std::string> bytes = source->Read(path);
    if (!bytes) {
        // The file was there when it was opened, so its absence now is an error and not an empty
        // result.
        throw DataError(fmt::format("{}: the file is gone", path));
    }
    return std::move(*bytes);
}

std::string ContentFile::ReadPart(std::uint64_t offset, std::size_t count) const {
    std::optional<std::string> bytes = source->ReadPart(path, offset, count);
    if (!bytes) {
        throw DataError(fmt::format("{}: the file is gone", path));
    }
    return std::move(*bytes);
}

std::optional<std::string> ContentFiles::Read(std::string_view path) {
    if (IsContainedPath(path)) {
        for (const auto& source : Service<Sources>().inOrder) {
            if (std::optional<std::string> bytes = source->Read(path)) {
                return bytes;
            }
        }
    }
    return std::nullopt;
}

std::optional<ContentFile> ContentFiles::Open(std::string_view path) {
    if (IsContainedPath(path)) {
        for (const auto& source : Service<Sources>().inOrder) {
            // Asking for zero bytes tests whether the file exists without loading its contents.
            if (source->ReadPart(path, 0, 0)) {
                return ContentFile(source, std::string(path));
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> ContentFiles::List(std::string_view folder) {
    // Sources may hold files of the same name; the set lists such a name once.
    std::set<std::string> names;
    if (IsContainedPath(folder)) {
        for (const auto& source : Service<Sources>().inOrder) {
            for (std::string& name : source->List(folder)) {
                names.insert(std::move(name));
            }
        }
    }
    return {names.begin(), names.end()};
}

void ContentFiles::Mount(std::shared_ptr<ContentSource> source) {
    auto& sources = Service<Sources>().inOrder;
    // With two roots and A mounted, mounting B gives root, root, B, A.
    sources.insert(sources.begin() + std::ssize(Run::Options().contentRoots), std::move(source));
}

void ContentFiles::Unmount(const ContentSource& source) {
    // Compares by identity, so a source that is not mounted changes nothing. An open ContentFile
    // keeps its source alive beyond this.
    std::erase_if(Service<Sources>().inOrder, [&](const auto& mounted) { return mounted.get() == &source; });
}

}  // namespace engine
