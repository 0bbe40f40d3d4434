#pragma once

#include <memory>

#include "engine/audio/samples.h"
#include "engine/content/asset.h"

namespace engine {

/// A ".wav" file.
class AudioClip final : public DataAsset {
public:
    static void Describe(Schema<AudioClip>& schema);

    /// In seconds.
    float Length() const { return static_cast<float>(samples->Seconds()); }
    const std::shared_ptr<const Samples>& Data() const { return samples; }

private:
    void Import(std::string bytes, std::string_view extension) override;
    void OnLoaded() override;

    std::shared_ptr<const Samples> samples;
};

}  // namespace engine
