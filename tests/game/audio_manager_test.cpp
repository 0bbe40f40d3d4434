/*
 * Checks the game's audio manager in small scenes, by reading mixer parameters, asking which
 * sounds are heard and metering the output. Enter puts the manager in front of the content a test
 * adds and waits for the music to settle. The tests then drive the manager directly, through
 * messages sent by name, or through components that pause the listener. The manager survives a
 * change of scene, so a test that wants it to start anew from the stored settings relaunches
 * first.
 */
#include "game/interface/audio/audio_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/video/video_player.h"
#include "game/foundation/game_stats.h"
#include "game/interface/audio/sound_3d_manager.h"
#include "support/sound_meter.h"
#include "support/test_run.h"

namespace {

using namespace game;

class GameAudio : public testing::Test {
protected:
    // The text is inserted after the manager as further list items, so it has to hold at least one
    // object; "{}" adds one with nothing in it and leaves the scene without music.
    void Enter(const std::string& more = R"({"RandomMusicSnapShot": {"musicID": ["Menu"]}})") {
        run.Enter(R"({"template": "audio/manager"}, )" + more);
        run.Wait(2);
    }
    static float Parameter(const std::string& name) {
        return *Content::Load<AudioMixer>("audio/mixer/output")->GetFloat(name);
    }
    static Ref<AudioManager> Manager() { return AudioManager::Instance(); }

    testing_support::TestRun run;
};

TEST_F(GameAudio, LevelsBecomeDecibels) {
    Enter();
    // The curve is close to 40 times the base-ten logarithm of the level: 0.1 gives about -40 and
    // 0.75 about -5. It reaches the floor of -80 at 0.01, and zero and negative levels stay there.
    const std::pair<float, float> cases[] = {{1, -0.0174f}, {0.75f, -5.0106f}, {0.1f, -40.0017f},
                                             {0.01f, -80},  {0, -80},          {-1, -80}};
    for (const auto& [level, decibels] : cases) {
        Manager()->SetVolumeMusic(level);
        EXPECT_NEAR(Parameter("musicVol"), decibels, 0.001) << level;
    }
    Manager()->SetMuteSound(true);
    EXPECT_EQ(Parameter("soundVol"), -80);
    Manager()->SetMuteMusic(false);
    // On the same curve this is a level of 0.25, not the -1 set last in the loop, so unmuting
    // doesn't bring back the latest SetVolumeMusic.
    EXPECT_NEAR(Parameter("musicVol"), -24.0867, 0.001);
}

TEST_F(GameAudio, TheStoredLevelScalesASoundThroughTheMixerAndItsVolume) {
    const auto loudness = [&](float level) {
        GameStats::SetSoundVolume(level);
        // The level is stored first and the game relaunched, so the new manager has to take it
        // from the settings.
        run.Relaunch();
        Enter("{}");
        testing_support::SoundMeter meter(run);
        Manager()->PlayCheckPoint();
        return meter.Decibels();
    };
    const float half = loudness(0.5f);
    EXPECT_GT(half, -35);
    // Halving the level costs about 12 dB on the mixer's curve, 40 log 2, and about 6 dB more in
    // the sound's own volume, 20 log 2, so 18 in all.
    EXPECT_NEAR(loudness(0.25f), half - 12 - 6, 0.2);
    EXPECT_LT(loudness(0), -100);
}

TEST_F(GameAudio, EachTrackEndsUpAloneAndAMutedOneWaitsWhereItWas) {
    Enter();
    const Ref<AudioSource> menu = Manager()->Owner().FindChild("Menu")->Get<AudioSource>();
    // The music has to change over even while game time stands still.
    Time::SetScale(0);
    // The last row asks for a track that doesn't take over: "lose" goes on, and the current ID
    // stays at Lose.
    const std::pair<MusicID, std::string> cases[] = {{MusicID::Game1, "rooftops"}, {MusicID::Pause, "pause"},
                                                     {MusicID::Game2, "chase"},    {MusicID::Win, "win"},
                                                     {MusicID::Lose, "lose"},      {MusicID::Offer1, "lose"}};
    for (const auto& [id, clip] : cases) {
        Manager()->ApplySnapShot(id);
        run.Wait(3);
        EXPECT_EQ(run.Read("sounds"), clip);
    }
    EXPECT_EQ(Manager()->CurrentID(), MusicID::Lose);
    EXPECT_FALSE(menu->IsPlaying());
    const float position = menu->PlaybackPosition();
    // The menu track played through the 2 seconds of Enter and about one more while it faded out,
    // then stood still during the other tracks.
    EXPECT_NEAR(position, 3, 0.3);

    Content::Load<AudioMixerSnapshot>("audio/mixer/Snapshot - menu")->TransitionTo(0);
    run.Wait(1);
    // One second after its return the track is a little under a second further on. Starting again
    // from the beginning would put it near 1 instead of near 4.
    EXPECT_NEAR(menu->PlaybackPosition(), position + 0.85, 0.2);
}

TEST_F(GameAudio, ALaterSceneKeepsTheFirstManagerAndChoosesTheMusic) {
    Enter();
    const Ref<AudioManager> first = Manager();
    EXPECT_TRUE(*AudioManager::isInit);
    // The second scene brings a manager of its own, but only the first may remain. The flag tells
    // the two entries apart: true after the first, false after the second.
    Enter();
    EXPECT_EQ(Scene::FindAll<AudioManager>(), std::vector{first});
    EXPECT_FALSE(*AudioManager::isInit);
    EXPECT_EQ(run.Read("sounds"), "menu");
    Enter(R"({"RandomMusicSnapShot": {}})");
    EXPECT_EQ(run.Read("sounds"), "");
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(GameAudio, TheListenersPauseAndTheMasterMuteSilenceTheMusic) {
    Enter();
    // The component holds the pause for as long as its object exists, so destroying the object is
    // what brings the music back.
    const Ref<AudioListenerSettings> pause = SceneObject::Create("Advertisement")->Add<AudioListenerSettings>();
    run.Play("until 0.1 heard:menu false");
    pause->Owner().Destroy();
    run.Play("until 0.1 heard:menu true");
    Manager()->Owner().Send("MuteSoundOnShowBannerHandler");
    run.Play("until 0.1 heard:menu false");
    Manager()->Owner().Send("UnMuteSoundOnShowBannerHandler");
    run.Play("until 0.1 heard:menu true");
}

// The shipped cross-promotion pauses while it is open, and the shipped poster when content tells it to.
TEST_F(GameAudio, SoundStaysPausedUntilTheLastPauserLetsGo) {
    Enter(R"({"RandomMusicSnapShot": {"musicID": ["Menu"]}}, {"template": "ads/video", "name": "Video"},
             {"template": "ads/poster", "name": "Poster"}, {"name": "Settings", "AudioListenerSettings": {}})");
    const Ref<SceneObject> video = Scene::FindNamed("Video");
    const Ref<SceneObject> poster = Scene::FindNamed("Poster");
    const auto heard = [&](const char* expected) { run.Play(fmt::format("wait 0.2\nexpect heard:menu {}", expected)); };
    poster->Send("AudioListenerPause");
    // Pausing twice still makes one hold, because the single release further down has to be
    // enough.
    poster->Send("AudioListenerPause");
    heard("false");
    // Three pausers hold at this point: the video and the settings since the scene began, and the
    // poster. They let go one by one, and the music may return only after the poster, the last.
    video->SetActive(false);
    heard("false");
    Scene::FindNamed("Settings")->Destroy();
    heard("false");
    poster->Send("AudioListenerUnPause");
    heard("true");

    // Disabled or destroyed, a pauser lets go; disabled, it takes no hold.
    poster->Send("AudioListenerPause");
    poster->SetActive(false);
    heard("true");
    poster->Send("AudioListenerPause");
    // Coming back to life must not make up for the pause that was asked for while the poster was
    // disabled.
    poster->SetActive(true);
    heard("true");
    video->SetActive(true);
    poster->Send("AudioListenerPause");
    poster->Destroy();
    video->Destroy();
    heard("true");
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(GameAudio, AVideoFollowsTheSoundSettingButNotTheMuteOfAnAdvertisement) {
    Enter(
        R"({"VideoPlayer": {"clip": "video/parcel_comet", "target": "video/screen", "output": "audio/mixer/video"}})");
    Scene::Find<VideoPlayer>()->Play();
    const auto gain = [](const char* group) { return Content::Load<AudioMixerGroup>(group)->Gain(); };
    // Both gains are taken before the level changes. The groups may start from different gains, so
    // the check below compares how far each has dropped relative to its own start.
    const float video = gain("audio/mixer/video");
    const float sounds = gain("audio/mixer/sound");
    run.Play("until 0.1 heard:parcel_comet true");
    Manager()->SetVolumeSound(0.1f);
    EXPECT_LT(gain("audio/mixer/sound"), sounds / 2);
    EXPECT_NEAR(gain("audio/mixer/video") / video, gain("audio/mixer/sound") / sounds, 1e-4);
    Manager()->SetMuteSound(true);
    run.Play("until 0.1 heard:parcel_comet false");
    Manager()->SetMuteSound(false);
    Manager()->Owner().Send("MuteSoundOnShowBannerHandler");
    run.Play("until 0.1 heard:parcel_comet true");
}

TEST_F(GameAudio, ASoundByIdStartsAgainUnlessAskedNotToStop) {
    Enter(R"({"name": "Voice", "AudioSource": {}, "Sound3DPlay": {"source": ".", "clips": ["audio/interface/win"]},
              "Sound3DManager": {"sound3DPlay": ["."]}, "PlayerSound": {"sound3DManager": "."}})");
    const Ref<SceneObject> voice = Scene::FindNamed("Voice");
    // The rows build on each other. The first starts the sound, which stands at 0.5 after half a
    // second; the second lets it run on to 1; the third starts it again, so it is back at 0.5.
    const std::pair<std::string, float> cases[] = {{"ApplySnapShot", 0.5f}, {"PlayWithoutStop", 1}, {"PlayJump", 0.5f}};
    for (const auto& [operation, position] : cases) {
        voice->Send(operation);
        run.Wait(0.5);
        EXPECT_NEAR(voice->Get<AudioSource>()->PlaybackPosition(), position, 0.02) << operation;
    }
}

}  // namespace
