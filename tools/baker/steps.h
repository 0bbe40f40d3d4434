#pragma once

#include <array>

#include "baker/bakery.h"

namespace baker {

/// Each sound of `NAME.sounds.json` becomes `NAME/SOUND.wav`; `NAME.music.json` becomes `NAME.wav`. See docs/sound.md.
std::vector<Job> SoundJobs(const std::filesystem::path& content);

/// `NAME.film.json` becomes `NAME.ogv`. See docs/sound.md.
std::vector<Job> VideoJobs(const std::filesystem::path& content);

/// The files of `translations/` become the one table `resources/loc.xml`. See docs/translations.md.
std::vector<Job> TranslationJobs(const std::filesystem::path& content);

/// Each folder `bundles/NAME/` becomes the zip `streaming/AssetBundles/NAME`.
std::vector<Job> BundleJobs(const std::filesystem::path& content);

/// Every step, the slowest first so that the others run beside it. Each has a source file of its own.
inline constexpr std::array kSteps = std::to_array<Step>({
    VideoJobs,
    SoundJobs,
    TranslationJobs,
    BundleJobs,
});

}  // namespace baker
