#pragma once

// How the video of another application is shown. The configuration may overwrite these for the run.

#include <string>

#include "engine/video/video_player.h"
#include "game/prelude.h"

namespace game {

enum class ObjectPosition { top_left, top_right, bottom_left, bottom_right, random };
/// Which of a banner's links is opened: its store page, or its own address.
enum class URLType { standard, special };
/// What the cross does: close, open an offer, or open the link once and close at the second press.
enum class CrossAction { close, offer, market };

class BannerInfo final : public DataAsset {
public:
    static void Describe(Schema<BannerInfo>& schema);

    Ref<VideoClip> videoClip;
    std::string url;
    std::string storeURL;
};

class VideoOptions final : public DataAsset {
public:
    static void Describe(Schema<VideoOptions>& schema);

    int timerForNextVideo = 60;  ///< Real seconds, like the next.
    URLType uRLType = URLType::standard;
};

class TimerOptions final : public DataAsset {
public:
    static void Describe(Schema<TimerOptions>& schema);

    int crossTime = 15;
};

class CrossOptions final : public DataAsset {
public:
    static void Describe(Schema<CrossOptions>& schema);

    CrossAction crossAction = CrossAction::close;
};

class PositionOptions final : public DataAsset {
public:
    static void Describe(Schema<PositionOptions>& schema);

    ObjectPosition objectPosition = ObjectPosition::top_left;
};

}  // namespace game
