#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// An archive is damaged, too large, or names a file outside itself.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of each file of an archive, by its path.
using ZipFiles = std::map<std::string, std::string, std::less<>>;

inline constexpr std::size_t kLargestZipContents = 256 << 20;

/// Reads and verifies a whole archive in memory. Throws ZipError.
ZipFiles ReadZip(std::string_view archive, std::size_t sizeLimit = kLargestZipContents);

/// The same files always give the same bytes. Throws ZipError.
std::string WriteZip(const ZipFiles& files);

}  // namespace engine
