/*
 * Answers questions about sound and video by asking the engine at the moment a key is read, and
 * turns the answer into text. The two clip keys share one source, the list of clips heard now,
 * while the mixer and the video give none when they have no value. No state is kept here between
 * reads, so the keys need no order.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/video/video_player.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::string_view kMixer = "audio/mixer/output";

const Key sounds("sounds", "the clips that can be heard now, comma-separated", [](Player&, const std::string&) {
    return fmt::to_string(fmt::join(Service<AudioSystem>().Heard(), ","));
});

const Key heard("heard:NAME", "whether a clip whose name begins so can be heard now: true or false",
                [](Player&, const std::string& name) {
                    // An empty name matches every clip and so asks whether anything is heard at
                    // all.
                    const auto matches = [&](const std::string& clip) { return clip.starts_with(name); };
                    return fmt::to_string(std::ranges::any_of(Service<AudioSystem>().Heard(), matches));
                });

const Key decibels("decibels:NAME", "a parameter of the mixer, rounded", [](Player&, const std::string& name) {
    const std::optional<float> value = Content::Load<AudioMixer>(kMixer)->GetFloat(name);
    // Halves round away from zero: -12.5 becomes -13.
    return value ? fmt::to_string(std::lround(*value)) : "none";
});

const Key video("video", "the whole seconds that the active video has shown, or none", [](Player&, const std::string&) {
    const Ref<VideoPlayer> player = Scene::Find<VideoPlayer>();
    // The cast cuts the fraction off: 7.9 seconds reads as 7, and a video in its first second as
    // 0, not none.
    return player ? fmt::to_string(static_cast<int>(player->PlaybackPosition())) : "none";
});

}  // namespace
}  // namespace playtest
