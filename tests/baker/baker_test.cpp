/*
 * Checks the baking of files, the errors for faulty sound recipes and the sound of the
 * synthesiser. The Baker tests write sources into a temporary folder and run jobs on them, while
 * the synthesiser tests measure the samples that Perform returns.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "baker/sound/score.h"
#include "baker/steps.h"
#include "engine/platform/files.h"
#include "playtest/player.h"

namespace {

using namespace baker;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class Baker : public testing::Test {
protected:
    void Write(const std::string& name, std::string_view text) const {
        fs::create_directories((content / name).parent_path());
        std::ofstream(content / name) << text;
    }

    Job Copy(const std::string& name) const {
        // The job reads its file when it is made, not here, so a later Write changes what the same
        // job produces.
        return {name + ".out", {content / name}, [file = content / name] { return engine::ReadWholeFile(file); }};
    }

    // Must stay ahead of the two paths, which are initialised from it in the order of declaration.
    playtest::TemporaryFolder folder;
    fs::path content = folder.Path() / "content";
    fs::path baked = folder.Path() / "baked";
};

TEST_F(Baker, RedoesOnlyWhatChangedAndRemovesWhatIsNoLongerMade) {
    Write("a", "1");
    Write("b", "2");
    const std::vector jobs = {Copy("a"), Copy("b")};
    EXPECT_EQ(Bake(jobs, baked, "v1").made, 2);
    // The same text is written again, so a rebuild here would mean that file times count and not
    // contents.
    Write("a", "1");
    EXPECT_EQ(Bake(jobs, baked, "v1").made, 0);
    Write("a", "3");
    EXPECT_EQ(Bake(jobs, baked, "v1").made, 1);
    EXPECT_EQ(engine::ReadWholeFile(baked / "a.out"), "3");
    // A lost output is made again although its source has not changed.
    fs::remove(baked / "b.out");
    EXPECT_EQ(Bake(jobs, baked, "v1").made, 1);
    EXPECT_EQ(Bake(jobs, baked, "v2").made, 2);

    EXPECT_EQ(Bake({Copy("a")}, baked, "v2").made, 0);
    EXPECT_FALSE(fs::exists(baked / "b.out"));
}

TEST_F(Baker, AFailedJobIsReportedEveryTimeAndStopsNoOther) {
    // Both jobs read the same source, and only one throws. The second attempt shows that a failure
    // is not remembered as finished work.
    Write("a", "1");
    Job broken = Copy("a");
    broken.output = "broken.out";
    broken.make = []() -> std::string { throw std::runtime_error("no good"); };
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(Bake({broken, Copy("a")}, baked, "v1").errors,
                    ElementsAre(AllOf(HasSubstr("content/a"), HasSubstr("no good"))));
    }
    EXPECT_TRUE(fs::exists(baked / "a.out"));
    EXPECT_FALSE(fs::exists(baked / "broken.out"));
}

TEST_F(Baker, AFaultyRecipeSaysWhatIsWrong) {
    Write("audio/orchestra.instruments.json", R"({"beep": [{}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"({"instrument": "tuba"})", "tune.music.json:1: unknown instrument \"tuba\""},
        {R"({"instrument": "beep", "gian": 2})", "unknown field \"gian\""},
        {R"({"voices": [{"wave": "Round"}]})", "unknown name \"Round\""},
        {R"({"instrument": "beep", "notes": "C4 H4"})", "\"H4\" is not a note"},
        {R"({"instrument": "beep", "notes": "1"})", "needs a chord"},
        {R"({"instrument": "beep", "notes": ". -"})", "makes no sound"},
    };
    for (const auto& [track, message] : cases) {
        Write("tune.music.json", R"({"tracks": [)" + track + "]}");
        EXPECT_THAT([&] { SoundJobs(content).at(0).make(); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Synthesiser, NotesAreInTune) {
    // The digits pick notes from the chord below: 0 is A2 at 110 Hz, 2 is E4, and 3 passes the top
    // and gives C#4 an octave higher, 554.4 Hz.
    const std::pair<std::string, double> cases[] = {{"A4", 440}, {"C4", 261.6}, {"Bb2", 116.5},
                                                    {"0", 110},  {"2", 329.6},  {"3", 554.4}};
    for (const auto& [note, hertz] : cases) {
        const Signal signal =
            Perform({.chords = {"A2 C#4 E4"},
                     .tracks = {{.instrument = {{.sustain = 1}}, .notes = note, .stepsPerBeat = 0.25f}}});
        int rises = 0;
        for (std::size_t index = 1; index <= kSampleRate; ++index) {
            // Counts upward crossings of zero over one second, which is the frequency in hertz.
            // The count is whole and may miss one at an edge, hence the tolerance of 1.1.
            rises += signal.at(index - 1).x < 0 && signal.at(index).x >= 0;
        }
        EXPECT_NEAR(rises, hertz, 1.1) << note;
    }
}

TEST(Synthesiser, ALoopHasNoSeamThoughItsLastNoteRingsOn) {
    // Three rests come before the only note, so its long decay, reverb and echo have to run past
    // the end and back into the start.
    const Track track{.instrument = {{.attack = 0.05f, .decay = 3}},
                      .notes = ". . . C2",
                      .stepsPerBeat = 1,
                      .reverb = 0.5f,
                      .echo = 0.3f};
    const Signal signal = Perform({.chords = {"C2 C4"}, .tracks = {track}, .loop = true, .peak = -6});
    ASSERT_EQ(signal.size(), SampleCount(2));
    float peak = 0;
    float steepest = 0;
    for (std::size_t index = 0; index < signal.size(); ++index) {
        peak = std::max({peak, std::abs(signal[index].x), std::abs(signal[index].y)});
        // The index wraps, so the step from the last sample to the first is measured like the
        // others and a click at the seam would show.
        steepest = std::max(steepest, std::abs(signal[index].x - signal[(index + 1) % signal.size()].x));
    }
    // A peak of -6 decibels is 10^(-6/20), about 0.501 of full scale.
    EXPECT_NEAR(peak, 0.501, 0.001);
    EXPECT_LT(steepest, 0.01);
    // The first step is a rest, so sound this early can only be the tail carried round. Two
    // samples are added in case one lies near a zero crossing.
    EXPECT_GT(std::abs(signal[0].x) + std::abs(signal[100].x), 0.05);
}

}  // namespace
