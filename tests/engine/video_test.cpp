/*
 * Plays clips through a VideoPlayer in a test scene and checks the picture by sampling pixels and
 * the sound by metering. Play enters a scene and starts the player, then a test lets time pass
 * with run.Wait. ExpectColour reads whatever the screen picture holds at that moment, so the order
 * of Play, Wait and check matters.
 */
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/video/video_player.h"
#include "support/sound_meter.h"
#include "support/test_run.h"

namespace {

using namespace engine;

class Video : public testing::Test {
protected:
    // The fields are pasted straight after the clip's closing quote, so a non-empty value has to
    // begin with a comma, as in the looping test.
    Ref<VideoPlayer> Play(const std::string& clip, const std::string& fields = "") {
        run.Enter(R"({"VideoPlayer": {"target": "video/screen", "clip": ")" + clip + "\"" + fields + "}}");
        const Ref<VideoPlayer> player = Scene::Find<VideoPlayer>();
        player->Play();
        return player;
    }

    static std::shared_ptr<const Texture> Shown() { return Content::Load<Picture>("video/screen")->TextureAt(1); }

    // The bytes run from 0 to 255. The tolerance is one distance over the three channels together,
    // so being 7 off in each, about 12.1, already fails.
    static void ExpectColour(glm::ivec2 point, Vec3 bytes) {
        const Color shown = Shown()->PixelAt(point);
        EXPECT_LT(glm::distance(Vec3(shown.r, shown.g, shown.b) * 255.0f, bytes), 12) << point.x << ", " << point.y;
    }

    testing_support::TestRun run;
};

TEST_F(Video, ShowsTheRecipesFramesOnTimeWhileTheGameIsPausedAndHoldsTheLast) {
    Time::SetScale(0);
    const Ref<VideoPlayer> player = Play("video/parcel_comet");
    EXPECT_EQ(Shown()->Size(), glm::ivec2(640, 360));
    ExpectColour({630, 2}, {0x17, 0x14, 0x49});
    run.Wait(1.45);
    ExpectColour({320, 176}, {0xf7, 0xf5, 0xff});  // The rocket.
    run.Wait(15);
    EXPECT_FALSE(player->IsPlaying());
    ExpectColour({232, 254}, {0xff, 0xd1, 0x66});  // The closing card's button.
    player->Stop();
    ExpectColour({0, 0}, {0, 0, 0});
}

TEST_F(Video, ItsSoundPassesTheListenersPauseObeysMuteAndLoops) {
    testing_support::SoundMeter meter(run);
    const AudioListener::PauseHold pause = AudioListener::HoldPause();
    // The loop keeps the sound going for the second audible reading, which comes more than 15
    // seconds after the start.
    const Ref<VideoPlayer> player = Play("video/parcel_comet", R"(, "loop": true)");
    EXPECT_GT(meter.Decibels(), -25);
    player->SetMuted(true);
    run.Wait(15);
    EXPECT_EQ(meter.Level(), Vec2(0));
    player->SetMuted(false);
    EXPECT_GT(meter.Decibels(), -25);
    EXPECT_EQ(run.Read("video"), "0");
    player->Owner().SetActive(false);
    EXPECT_EQ(meter.Level(), Vec2(0));
}

TEST_F(Video, ADamagedOneLogsOneLineAndShowsBlack) {
    const std::string whole(Content::Load<VideoClip>("video/parcel_comet")->Bytes());
    std::string flipped = whole;
    // One flipped bit in the middle leaves the length and the beginning intact, so this damage
    // shows only in the content itself.
    flipped[whole.size() / 2] ^= 1;
    // Each key serves as file name, clip name and the prefix of the expected log line.
    const std::map<std::string, std::string> files = {{"empty", ""},
                                                      {"text", "not a video"},
                                                      {"headers", whole.substr(0, 200)},
                                                      {"cut", whole.substr(0, whole.size() / 2)},
                                                      {"flipped", flipped}};
    for (const auto& [name, bytes] : files) {
        run.Write(name + ".ogv", bytes);
        const Ref<VideoPlayer> player = Play(name);
        run.Wait(0.5);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_THAT(run.TakeLog(LogLevel::Error), testing::ElementsAre(name + ": the video is damaged"));
        ExpectColour({0, 0}, {0, 0, 0});
    }
}

}  // namespace
