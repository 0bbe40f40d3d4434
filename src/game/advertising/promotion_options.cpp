/*
 * Binds the members of the promotion assets to the field names under which they are described, and
 * registers the five types. Each name is a string of its own, so renaming a member does not rename
 * its field, and content that uses the old name depends on that string.
 */
#include "game/advertising/promotion_options.h"

namespace game {

void BannerInfo::Describe(Schema<BannerInfo>& schema) {
    schema.Field("videoClip", &BannerInfo::videoClip);
    schema.Field("url", &BannerInfo::url);
    schema.Field("storeURL", &BannerInfo::storeURL);
}

void VideoOptions::Describe(Schema<VideoOptions>& schema) {
    schema.Field("timerForNextVideo", &VideoOptions::timerForNextVideo);
    schema.Field("uRLType", &VideoOptions::uRLType);
}

void TimerOptions::Describe(Schema<TimerOptions>& schema) {
    schema.Field("crossTime", &TimerOptions::crossTime);
}

void CrossOptions::Describe(Schema<CrossOptions>& schema) {
    schema.Field("crossAction", &CrossOptions::crossAction);
}

void PositionOptions::Describe(Schema<PositionOptions>& schema) {
    schema.Field("objectPosition", &PositionOptions::objectPosition);
}

namespace {

const Registration<BannerInfo, VideoOptions, TimerOptions, CrossOptions, PositionOptions> registration;

}  // namespace
}  // namespace game
