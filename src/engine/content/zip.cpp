/*
 * Unpacks a zip archive into a map of files and packs such a map again, in memory through libzip.
 * Smart pointers release the library's handles when an error is thrown; they must give way where
 * libzip takes a handle over. ReadZip checks the path and size of an entry before unpacking it,
 * and WriteZip relies on the map's order and a fixed date for repeatable bytes.
 */
#include "engine/content/zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>

#include "engine/platform/files.h"

namespace engine {
namespace {

/// 1 January 1980, the first date that the format knows.
constexpr zip_uint16_t kFixedDosDate = 0x21;

template <class Handle, auto kRelease>
struct Release {
    void operator()(Handle* handle) const { kRelease(handle); }
};
using Source = std::unique_ptr<zip_source_t, Release<zip_source_t, zip_source_free>>;
using Archive = std::unique_ptr<zip_t, Release<zip_t, zip_discard>>;
using Entry = std::unique_ptr<zip_file_t, Release<zip_file_t, zip_fclose>>;

Source SourceOf(std::string_view bytes) {
    // The source neither copies nor frees the bytes, so they must outlive the archive that reads
    // them.
    return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(zip_open_from_source(source.get(), flags, &error));
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        throw ZipError(reason);
    }
    // The archive took over one reference; the caller keeps its own.
    zip_source_keep(source.get());
    return archive;
}

std::string ReadEntry(const Archive& archive, const zip_stat_t& stat) {
    const Entry entry(zip_fopen_index(archive.get(), stat.index, 0));
    // Asking for one byte more reaches the end, where the checksum is tested.
    std::string bytes(stat.size + 1, '\0');
    char beyond = 0;
    // For an entry of 10 bytes, the first read asks for 11 and must return 10, and the second must
    // return 0. Too many bytes, too few or a wrong checksum all end here.
    if (!entry || zip_fread(entry.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(stat.size) ||
        zip_fread(entry.get(), &beyond, 1) != 0) {
        throw ZipError(fmt::format("\"{}\" is damaged", stat.name));
    }
    bytes.pop_back();
    return bytes;
}

}  // namespace

ZipFiles ReadZip(std::string_view bytes, std::size_t sizeLimit) {
    // The library would take no bytes for an archive without files.
    if (bytes.empty()) {
        throw ZipError("The archive is empty");
    }
    const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY | ZIP_CHECKCONS);
    ZipFiles files;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) {
            throw ZipError(zip_strerror(archive.get()));
        }
        const std::string_view name = stat.name;
        const bool isFolder = name.ends_with('/');
        if (!IsContainedPath(name.substr(0, name.size() - (isFolder ? 1 : 0)))) {
            throw ZipError(fmt::format("\"{}\" lies outside the archive", name));
        }
        // sizeLimit is what remains for the entries to come: of 100, an entry of 60 leaves 40, and
        // one of 50 is then refused. Testing before subtracting keeps it from wrapping below zero.
        if (stat.size > sizeLimit) {
            throw ZipError("The archive unpacks to too many bytes");
        }
        sizeLimit -= stat.size;
        if (!isFolder) {
            files.emplace(name, ReadEntry(archive, stat));
        }
    }
    return files;
}

std::string WriteZip(const ZipFiles& files) {
    const Source output = SourceOf({});
    Archive archive = Open(output, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : files) {
        Source source = SourceOf(bytes);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            throw ZipError(zip_strerror(archive.get()));
        }
        // A successful add has taken the source over, so freeing it here too would free it twice.
        // After a failure it is still ours.
        std::ignore = source.release();
        zip_file_set_dostime(archive.get(), static_cast<zip_uint64_t>(index), 0, kFixedDosDate, 0);
    }
    if (zip_close(archive.get()) != 0) {
        throw ZipError(zip_strerror(archive.get()));
    }
    // zip_close has freed the archive; had it failed, zip_discard would still have to.
    std::ignore = archive.release();

    zip_stat_t stat;
    // Our own reference keeps output alive after the close, so the finished archive can be read
    // from it.
    if (zip_source_stat(output.get(), &stat) != 0 || zip_source_open(output.get()) != 0) {
        throw ZipError("An archive needs at least one file");
    }
    std::string bytes(stat.size, '\0');
    zip_source_read(output.get(), bytes.data(), bytes.size());
    zip_source_close(output.get());
    return bytes;
}

}  // namespace engine
