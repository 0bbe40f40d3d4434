// Damaged input from the disk or the network: the game starts or says what is wrong, and keeps what was sound.

#include <fmt/format.h>

#include <regex>

#include "engine/content/content_files.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/preferences.h"
#include "game/foundation/b64x.h"
#include "robustness/mutator.h"
#include "robustness/rounds.h"
#include "support/loopback_server.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr std::string_view kToMenu =
    "boot\nuntil 30 window Offer\nwait 0.5\ntap LeaveOffer\nuntil 1 scene Menu\nwait 1\n";

/// The save folder of a player who has won a level, made once for all rounds.
struct PlayedSave {
    explicit PlayedSave(playtest::Settings settings) {
        settings.run.profile = folder.Path();
        settings.run.seed = 1;
        playtest::Player player(settings);
        player.Play("boot\ntap AcceptPolicy\nuntil 30 window Offer\nlevel 7 0\nautoplay 60\nwait 5\nopen Menu\nwait 2");
        player.Relaunch();
        player.Play(kToMenu);
        respect = player.Read("counter:Respect");
    }

    playtest::TemporaryFolder folder;
    std::string respect;
};

class Mutated : public SeededRound {
protected:
    Mutated() {
        run.Relaunch([&](playtest::Settings&) { fs::copy(save.folder.Path(), run.Profile()); });
    }

    const PlayedSave& Played() const {
        static const PlayedSave played(Seeded());
        return played;
    }

    /// Every fourth round damages bytes, which seldom leaves a document that can be read.
    bool DamagesBytes() const { return GetParam() % 4 == 0; }

    std::string MutateDocument(const std::string& text) {
        return DamagesBytes() ? MutateBytes(text, random) : MutateJson(text, random);
    }

    void ExpectMenuWithProgress() {
        run.Play(kToMenu);
        EXPECT_EQ(run.Read("counter:Respect"), save.respect);
    }

    const PlayedSave& save = Played();
    TestRun run{Seeded()};
};

TEST_P(Mutated, SaveFileGivesWayToTheLastGoodCopy) {
    const std::string sound = ReadDataFile("preferences");
    const std::string damaged = MutateBytes(sound, random);
    run.Relaunch([&](playtest::Settings&) { WriteWholeFile(run.Profile() / "preferences", damaged); });
    ExpectMenuWithProgress();
    if (damaged != sound) {
        EXPECT_THAT(run.TakeErrors(), testing::HasSubstr("preferences is damaged"));
        EXPECT_EQ(ReadDataFile("preferences.damaged-1"), damaged);
    }
}

// The checksum is right, as it would be in a save of another version or one that was edited with care.
TEST_P(Mutated, SavedValuesLeaveTheGamePlayable) {
    const std::string file = ReadDataFile("preferences");
    const std::regex entry(R"(\n[ifs] \d+:(\S+) )");
    const std::vector<std::string> keys(std::sregex_token_iterator(file.begin(), file.end(), entry, 1), {});
    for (int left = random.Range(1, 8); left > 0; --left) {
        const std::string key = Pick(random, keys);
        const int number = AwkwardInt(random);
        const std::string text = random.Range(0, 3) == 0 ? AwkwardText(random) : std::to_string(number);
        if (Preferences().GetString(key).empty()) {
            Preferences().SetInt(key, number);
        } else {
            Preferences().SetString(key, game::B64X::Encrypt(text, Preferences().DeviceIdentifier()));
        }
    }
    run.Relaunch();
    run.Play("boot\nwait 10\nopen Menu\nmonkey 20");
    run.Relaunch();
    run.Play("level 7 0\nautoplay 60\nuntil 3 window Win\nmonkey 10");
    EXPECT_EQ(run.TakeErrors(), "");
}

TEST_P(Mutated, UserTableStillGivesALeaderboard) {
    WriteDataFile("Users.json", MutateDocument(ReadDataFile("Users.json")));
    ExpectMenuWithProgress();
    run.Play("tap Leaderboard\nwait 0.5\nexpect window Leaderboard");
    run.Play("relaunch --now 2027-03-17T10:00Z\nopen Menu\nmonkey 5");
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_P(Mutated, ConfigurationAnswerStopsNeitherThisLaunchNorTheNext) {
    LoopbackServer server;
    run.UseConfiguration(server, MutateDocument(ReadShippedFile("default_storage_config.json")));
    ExpectMenuWithProgress();
    // By now an advertisement is due. The next launch has only the cached answer.
    run.Play("wait 65\nopen Menu\nmonkey 10\nrelaunch --offline\nboot\nuntil 60 window Offer");
}

TEST_P(Mutated, TranslationTableLeavesTheMenuWorking) {
    std::string table = ContentFiles::Read("resources/loc.xml").value();
    if (DamagesBytes()) {
        table = MutateBytes(table, random);
    }
    // One text in a few, or none might be on the screens that are visited.
    for (std::size_t at = table.find("</EN>"); at != table.npos; at = table.find("</EN>", at + 1)) {
        if (!DamagesBytes() && random.Range(0, 4) == 0) {
            const std::string text = std::regex_replace(AwkwardText(random).c_str(), std::regex("<"), "&lt;");
            table.insert(at, text);
            at += text.size();
        }
    }
    run.Write("resources/loc.xml", table);
    run.Play("relaunch --language English");
    ExpectMenuWithProgress();
    run.Play("monkey 15");
}

TEST_P(Mutated, BundleLoadsOrIsRefusedWithAnError) {
    const std::string sound = ReadShippedFile("AssetBundles/harbour");
    const std::string archive = DamagesBytes() ? MutateBytes(sound, random) : MutateZippedJson(sound, random);
    run.Write("streaming/AssetBundles/harbour", archive);
    try {
        run.Play("level 7 0");
    } catch (const std::runtime_error&) {
        EXPECT_NE(run.TakeErrors(), "");
        EXPECT_NE(run.Read("buttons"), "") << "The player has no way on";
    }
    run.Play("stick 0 1\nwait 6");
    run.Relaunch();
    ExpectMenuWithProgress();
}

INSTANTIATE_TEST_SUITE_P(Robustness, Mutated, Rounds(4));

}  // namespace
}  // namespace testing_support
