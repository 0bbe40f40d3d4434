/*
 * Plays generated tones through the audio system in simulated time and measures the samples that
 * come out, so loudness, timing and position are checked as numbers. The fixture's Source() writes
 * the sounds and a mixer, enters a scene with one source and returns it; a SoundMeter then reads
 * the level. Measuring itself advances the clock, which the waits between measurements allow for.
 * The last test instead starts a real run with no sound card to be found.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "baker/sound/signal.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "support/sound_meter.h"
#include "support/test_run.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::SoundMeter;

/// One second of a sine whose root mean square is -20 dB.
std::string Tone(bool stereo) {
    baker::Signal signal;
    for (int index = 0; index < baker::kSampleRate; ++index) {
        signal.emplace_back(0.1414f * static_cast<float>(std::sin(index * 2 * M_PI * 300 / baker::kSampleRate)));
    }
    return baker::EncodeWave(signal, stereo);
}

class Audio : public testing::Test {
protected:
    // Splices the given JSON fields into the source. The files must exist before Enter, which
    // loads the clip and the mixer group they name. Calling it again enters a fresh scene.
    Ref<AudioSource> Source(const std::string& fields) {
        run.Write("tone.wav", Tone(true));
        run.Write("mono.wav", Tone(false));
        run.Write("desk.json", R"({"type": "AudioMixerGroup", "assets": {
            "top": {"type": "AudioMixer", "exposed": {"all": "#top", "band": "#band"}, "snapshots": ["#on", "#off"]},
            "band": {"parent": "#top"},
            "on": {"type": "AudioMixerSnapshot", "mixer": "#top"},
            "off": {"type": "AudioMixerSnapshot", "mixer": "#top", "levels": [{"group": "#band", "volume": -80}]}}})");
        run.Enter(R"({"Camera": {}}, {"AudioSource": {)" + fields + "}}");
        return Scene::Find<AudioSource>();
    }

    testing_support::TestRun run;
};

TEST_F(Audio, TheMixersDecibelsShowInTheSamples) {
    const Ref<AudioSource> source =
        Source(R"("clip": "tone", "output": "desk/band", "loop": true, "playOnEnable": true)");
    const Ref<AudioMixer> mixer = Content::Load<AudioMixer>("desk/top");
    SoundMeter meter(run);
    EXPECT_NEAR(meter.Decibels(1.5), -20, 0.1);
    mixer->SetFloat("band", -12);
    // Decibels along the chain add up: -20 for the tone and -12 for the band make -32, and -6 on
    // the parent group makes -38. Halving the volume takes off another 6.
    EXPECT_NEAR(meter.Decibels(), -32, 0.1);
    mixer->SetFloat("all", -6);
    EXPECT_NEAR(meter.Decibels(), -38, 0.1);
    source->SetVolume(0.5f);
    EXPECT_NEAR(meter.Decibels(), -44, 0.1);
    mixer->SetFloat("band", -80);
    // A band at -80 is exact silence, not merely a very quiet tone.
    EXPECT_EQ(meter.Level(), Vec2(0));
    mixer->SetFloat("band", 18);
    // -20 + 18 - 6 - 6 = -14, so a group may also amplify, and the earlier settings still hold
    // after the silence.
    EXPECT_NEAR(meter.Decibels(), -14, 0.1);

    mixer->SetFloat("bnad", 0);
    EXPECT_THAT(run.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("bnad")));
}

TEST_F(Audio, SnapshotsFadeInRealTimeAndLeaveSetParametersAlone) {
    Source(R"("clip": "tone", "output": "desk/band", "loop": true, "playOnEnable": true)");
    const Ref<AudioMixer> mixer = Content::Load<AudioMixer>("desk/top");
    SoundMeter meter(run);
    Time::SetScale(0);
    mixer->FindSnapshot("off")->TransitionTo(2);
    run.Wait(0.85);
    // 3 dB down is half the power. A fade that ran evenly in decibels would already have lost 34
    // of its 80 after 0.85 of the 2 seconds.
    EXPECT_NEAR(meter.Decibels(), -23, 0.3);
    run.Wait(1);
    // The waits add up to 1.85 seconds; the measurement between them supplies the rest of the
    // fade.
    EXPECT_EQ(mixer->GetFloat("band"), -80);
    EXPECT_EQ(meter.Level(), Vec2(0));

    mixer->FindSnapshot("on")->TransitionTo(0);
    EXPECT_NEAR(meter.Decibels(), -20, 0.1);
    mixer->SetFloat("band", -6);
    mixer->FindSnapshot("off")->TransitionTo(0);
    // The band was set by code, so the snapshot no longer moves it: -20 - 6 = -26 instead of
    // silence.
    EXPECT_NEAR(meter.Decibels(), -26, 0.1);
}

TEST_F(Audio, PlaybackFollowsTheSimulatedClockWithNoDevice) {
    const Ref<AudioSource> source = Source(R"("clip": "tone")");
    const auto wait = [&](double seconds, float position) {
        run.Wait(seconds);
        EXPECT_NEAR(source->PlaybackPosition(), position, 0.02);
    };
    source->Play();
    wait(0.3, 0.3f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    wait(2, 0.3f);
    source->Play();
    wait(0.3, 0.6f);
    // A held pause stops the position but not the playing state, unlike Pause() on the source
    // itself. Assigning an empty hold releases it.
    AudioListener::PauseHold pause = AudioListener::HoldPause();
    wait(2, 0.6f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(run.Read("sounds"), "");
    pause = {};
    // 0.6 + 0.5 is past the clip's one second, so the source has ended and its position is back at
    // 0.
    wait(0.5, 0);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    // 2.5 seconds of a looping one-second clip leave it half way through the third pass.
    wait(2.5, 0.5f);
    source->Owner().SetActive(false);
    wait(0.1, 0);
    EXPECT_EQ(run.Read("sounds"), "");
}

TEST_F(Audio, OneShotsOverlapAndEnd) {
    const Ref<AudioSource> source = Source(R"("clip": "tone")");
    SoundMeter meter(run);
    source->PlayOneShot(source->Clip(), 0.5f);
    EXPECT_NEAR(meter.Decibels(0.45), -26, 0.1);
    source->PlayOneShot(source->Clip(), 0.5f);
    // Two copies at half volume add up to the full -20 dB only if they are in phase, so the second
    // has to start a whole number of 300 Hz cycles after the first. It drops to -26 once the first
    // has ended.
    EXPECT_NEAR(meter.Decibels(), -20, 0.1);
    run.Wait(0.3);
    EXPECT_NEAR(meter.Decibels(), -26, 0.1);
    run.Wait(0.3);
    EXPECT_EQ(meter.Level(), Vec2(0));
}

TEST_F(Audio, ASoundComesFromItsSideAndFadesWithDistance) {
    const Ref<AudioSource> source =
        Source(R"("clip": "mono", "loop": true, "playOnEnable": true, "spatial": true, "minDistance": 4)");
    SoundMeter meter(run);
    const auto levelAt = [&](Vec3 position) {
        source->Owner().SetPosition(position);
        return meter.Level();
    };
    const Vec2 right = levelAt({3, 0, 1});
    // The level's x is the left channel and y the right.
    EXPECT_GT(right.y, 2 * right.x);
    const Vec2 ahead = levelAt({0, 0, 3});
    EXPECT_NEAR(ahead.x, ahead.y, 0.001);
    EXPECT_GT(ahead.x, 0.04);
    // 3 lies within the minimum distance of 4 and 12 is three times that distance, where the level
    // must have fallen below a third. At 60 nothing at all may be left.
    EXPECT_LT(levelAt({0, 0, 12}).x, ahead.x / 3);
    EXPECT_EQ(levelAt({0, 0, 60}), Vec2(0));
}

/// Longer than a sound that is held whole, with a different tone on each side and a click at the start of every second,
/// so that any gap, repeat or shift shows.
baker::Signal LongSignal() {
    constexpr double kSeconds = AudioClip::kLongestHeldSeconds + 1.5;
    baker::Signal signal(baker::SampleCount(kSeconds));
    for (std::size_t index = 0; index < signal.size(); ++index) {
        const double seconds = static_cast<double>(index) / baker::kSampleRate;
        // Both tones repeat exactly every tenth of a second, 30 and 47 cycles, so a shift by that
        // much would go unseen without the click. It also makes the very first sample non-zero,
        // which lets a test find where the sound starts.
        const auto click = index % baker::kSampleRate < 20 ? 0.5f : 0.0f;
        signal[index] = {0.2f * static_cast<float>(std::sin(seconds * 2 * M_PI * 300)) + click,
                         0.2f * static_cast<float>(std::sin(seconds * 2 * M_PI * 470))};
    }
    return signal;
}

TEST_F(Audio, AStreamedTrackPlaysWholeLoopsAndStops) {
    const baker::Signal signal = LongSignal();
    run.Write("long.wav", baker::EncodeWave(signal, true));
    for (const bool loop : {true, false}) {
        const Ref<AudioSource> source = Source(fmt::format(R"("clip": "long", "loop": {})", loop));
        ASSERT_TRUE(source->Clip()->Data()->Streamed());
        EXPECT_TRUE(source->Clip()->Data()->values.empty());
        auto& audio = Service<AudioSystem>();
        audio.BeginCapture();
        source->Play();
        // 1.3 lengths reach well into the second pass when looping, and into the silence after the
        // end when not.
        run.Wait(signal.size() * 1.3 / baker::kSampleRate);
        const std::vector<float> heard = audio.TakeCaptured();
        // Capture begins a few frames before the source starts.
        const auto start = static_cast<std::size_t>(
                               std::ranges::find_if(heard, [](float sample) { return sample != 0; }) - heard.begin()) /
                           2 * 2;
        ASSERT_LT(start, heard.size());
        EXPECT_LE(start, 2 * baker::kSampleRate / 10);
        std::size_t wrong = 0;
        for (std::size_t frame = 0; start + 2 * frame + 1 < heard.size(); ++frame) {
            const glm::vec2 wanted = loop || frame < signal.size() ? signal[frame % signal.size()] : glm::vec2(0);
            const glm::vec2 got(heard[start + 2 * frame], heard[start + 2 * frame + 1]);
            // Counts wrong frames instead of failing at each, so a shift gives one message and not
            // many thousands.
            wrong += glm::any(glm::greaterThan(glm::abs(got - wanted), glm::vec2(1e-3f))) ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0) << (loop ? "looping" : "once");
        EXPECT_EQ(source->IsPlaying(), loop);

        source->Stop();
        EXPECT_EQ(SoundMeter(run).Level(), Vec2(0));
        EXPECT_EQ(run.TakeErrors(), "");
    }
}

TEST_F(Audio, AStreamedTrackWhoseFileIsCutShortWhilePlayingStopsWithAnError) {
    const std::string whole = baker::EncodeWave(LongSignal(), true);
    run.Write("long.wav", whole);
    const Ref<AudioSource> source = Source(R"("clip": "long")");
    // The file is cut after the source has loaded it whole. Had it been short from the start,
    // loading would have met the damage instead of playback.
    run.Write("long.wav", whole.substr(0, whole.size() / 4));
    SoundMeter meter(run);
    source->Play();
    EXPECT_GT(meter.Level().x, 0.1f);
    run.Wait(AudioClip::kLongestHeldSeconds / 2);
    EXPECT_EQ(meter.Level(), Vec2(0));
    EXPECT_THAT(run.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("cut short")));
}

TEST_F(Audio, ADamagedSoundIsLoggedAndTheSceneLoads) {
    const std::string whole = Tone(true);
    // An empty file, one that is no sound, one cut inside its header and one cut further on. Each
    // must give a single error that names the file.
    for (const std::string& bytes :
         {std::string(), std::string("no sound at all"), whole.substr(0, 30), whole.substr(0, 999)}) {
        run.Write("broken.wav", bytes);
        const Ref<AudioSource> source = Source(R"("clip": "broken", "playOnEnable": true)");
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_THAT(run.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("broken.wav")));
    }
}

/// In a process of its own, since the sound library reads its settings only once.
TEST(AudioDeathTest, WithoutASoundCardTheGameSaysSoAndGoesOn) {
    // This style starts the test program anew for the child instead of just forking it, so the
    // sound library there has not yet read its settings.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        const engine::Run run({.simulated = false});
        AudioSystem& audio = Service<AudioSystem>();
        const auto voice = audio.Start({.samples = std::make_shared<Samples>(DecodeWave(Tone(true)))});
        audio.Update();
        // Leaves at once, without running destructors. The code is 0 if the voice counts as heard
        // and no error was logged; the missing card is to be reported as less than an error.
        std::_Exit(audio.Heard().size() == 1 && Log::ErrorCount() == 0 ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "Playing without sound");
}

}  // namespace
