#pragma once

namespace app {

// Set when the build is configured.
extern const char* const kVersion;
extern const char* const kSourceFolder;
extern const char* const kBuildFolder;

}  // namespace app
