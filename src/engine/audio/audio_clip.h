#pragma once

#include <memory>

#include "engine/audio/samples.h"
#include "engine/content/asset.h"

namespace engine {

/// A ".wav" file. A long one, such as music, stays in its file and is read a stretch at a time as it plays.
class AudioClip final : public DataAsset {
public:
    /// Sounds up to this long, steps and clicks, are held whole; the longer ones would hold 3 MB in a level.
    static constexpr double kLongestHeldSeconds = 1;

    static void Describe(Schema<AudioClip>& schema);

    /// In seconds.
    float Length() const { return static_cast<float>(samples->Seconds()); }
    const std::shared_ptr<const Samples>& Data() const { return samples; }

private:
    void ImportFile(const ContentFile& file, std::string_view extension) override;
    void OnLoaded() override;

    std::shared_ptr<const Samples> samples;
};

}  // namespace engine
