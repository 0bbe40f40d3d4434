/*
 * Turns the sound recipes under the content root into jobs that each write one WAV file. Recipes
 * are read and checked for their members here, but a score is performed and encoded only when its
 * job runs, so faulty notes show up then. Every job lists its recipe and the orchestra as inputs.
 */
#include <fmt/format.h>

#include "baker/sound/score_recipe.h"
#include "baker/steps.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

/// The variants of a sound have their own noise, and are tuned this far apart.
constexpr float kVariantTuning = 0.045f;

Job ScoreJob(fs::path output, std::vector<fs::path> inputs, const Score& score, bool stereo) {
    // The score is captured by value, because the job runs after the caller's score has been
    // changed for the next variant or is gone.
    return {std::move(output), std::move(inputs), [score, stereo] { return EncodeWave(Perform(score), stereo); }};
}

Job MusicJob(const fs::path& content, const fs::path& file, const Json& orchestra) {
    const Json recipe = ReadRecipe(file);
    Fields fields(recipe);
    const Score score = ReadScore(fields, orchestra);
    fields.Finish();
    return ScoreJob(BakedName(content, file, ".wav"), {file, content / kOrchestraFile}, score, true);
}

void AddSoundJobs(std::vector<Job>& jobs, const fs::path& content, const fs::path& file, const Json& orchestra) {
    const Json sounds = ReadRecipe(file);
    const fs::path folder = BakedName(content, file, "");
    for (const auto& [name, recipe] : sounds.AsObject()) {
        Fields fields(recipe);
        Score score = ReadScore(fields, orchestra);
        bool stereo = false;
        int variants = 1;
        // Read between `ReadScore` and `Finish`, as these members belong to the sound and not to
        // its score.
        fields.Read("stereo", stereo);
        fields.Read("variants", variants);
        fields.Finish();
        for (int variant = 0; variant < variants; ++variant) {
            score.seed = static_cast<std::uint32_t>(variant);
            // Spreads the variants evenly around 1: three get 0.955, 1 and 1.045, and a single one
            // stays at 1.
            score.tuning = 1 + kVariantTuning * static_cast<float>(2 * variant + 1 - variants) / 2;
            // Names count from 1 although the seeds count from 0, and a single variant has no
            // number.
            const std::string suffix = variants > 1 ? fmt::format("_{}", variant + 1) : "";
            jobs.push_back(ScoreJob(folder / fmt::format("{}{}.wav", name, suffix), {file, content / kOrchestraFile},
                                    score, stereo));
        }
    }
}

}  // namespace

std::vector<Job> SoundJobs(const fs::path& content) {
    const Json orchestra = ReadRecipe(content / kOrchestraFile);
    std::vector<Job> jobs;
    for (const fs::path& file : FindFiles(content, ".music.json")) {
        jobs.push_back(MusicJob(content, file, orchestra));
    }
    for (const fs::path& file : FindFiles(content, ".sounds.json")) {
        AddSoundJobs(jobs, content, file, orchestra);
    }
    return jobs;
}

}  // namespace baker
