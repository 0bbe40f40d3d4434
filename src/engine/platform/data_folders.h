#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Names are relative and use "/". One that would leave its folder throws FileError, as every failure here does.

namespace engine {

/// Where a file of the read-only data folder lies: "streaming/NAME" in the first content root that has it.
/// For a missing file the path does not exist.
std::filesystem::path ShippedFilePath(std::string_view name);
std::string ReadShippedFile(std::string_view name);

/// The player's profile folder.
std::filesystem::path WritableDataFolder();
bool DataFileExists(std::string_view name);
std::string ReadDataFile(std::string_view name);
/// Replaces the file as a whole: after a crash or a failure the old one is intact.
void WriteDataFile(std::string_view name, std::string_view bytes);

}  // namespace engine
