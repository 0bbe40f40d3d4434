// Damaged files by the thousand, straight into the readers that take them from the disk: each is read, or refused with
// an error that names it. Under the sanitizers this also shows that no reader strays out of its memory or leaks.
// `./check` reads a few dozen of each; LEDGELINE_ROUNDS=40 reads a thousand.

#include <fmt/format.h>

#include "engine/content/bundle.h"
#include "engine/content/scenes.h"
#include "engine/core/json.h"
#include "engine/core/schema.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "game/interface/localisation/localizator.h"
#include "game/progression/ranks/users.h"
#include "robustness/mutator.h"
#include "robustness/rounds.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::HasSubstr;

/// Damaged copies of each file in one round.
constexpr int kCopiesPerRound = 25;

class DamagedFile : public SeededRound {
protected:
    /// Every fourth copy has damaged bytes, which seldom leave a document that can be read; the others stay
    /// well-formed.
    std::string Damage(const std::string& document) {
        return random.Range(0, 4) == 0 ? MutateBytes(document, random) : MutateJson(document, random);
    }

    TestRun run{Seeded()};
};

TEST_P(DamagedFile, SaveIsReadWholeOrGivesWayToTheLastGoodCopy) {
    run.Play("boot\ntap AcceptPolicy\nuntil 30 window Offer\nlevel 7 0\nwait 3");
    Preferences().Save();
    const std::string sound = ReadDataFile("preferences");
    const std::string played = Preferences().GetAsText("uniqueID").value_or("none");
    for (int copy = 0; copy < kCopiesPerRound; ++copy) {
        const playtest::TemporaryFolder folder;
        const std::string damaged = MutateBytes(sound, random);
        WriteWholeFile(folder.Path() / "preferences", damaged);
        WriteWholeFile(folder.Path() / "preferences.last-good", sound);
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.DeviceIdentifier(), Preferences().DeviceIdentifier());
        EXPECT_EQ(store.GetAsText("uniqueID").value_or("none"), played);
        if (damaged != sound) {
            EXPECT_THAT(run.TakeErrors(), HasSubstr((folder.Path() / "preferences").string()));
        }
    }
}

TEST_P(DamagedFile, UserTableIsReadOrMadeAnew) {
    run.Play("open Menu\nwait 1.5");
    const std::string sound = ReadDataFile("Users.json");
    for (int copy = 0; copy < kCopiesPerRound; ++copy) {
        WriteDataFile("Users.json", Damage(sound));
        const game::Profiles table = game::UserBaseParser::LiveTable();
        EXPECT_FALSE(table.rows.empty());
        // What is stored afterwards is a table again.
        EXPECT_NO_THROW(FromJson<game::Profiles>(Json::Parse(ReadDataFile("Users.json"))));
    }
    EXPECT_EQ(run.TakeErrors(), "");
}

TEST_P(DamagedFile, TranslationTableIsReadOrLeftEmpty) {
    const std::string sound = ContentFiles::Read("resources/loc.xml").value();
    for (int copy = 0; copy < kCopiesPerRound; ++copy) {
        run.Write("resources/loc.xml", MutateBytes(sound, random));
        run.Relaunch();  // The table is a loaded asset.
        game::Localizator::Init();
        // A text is found or reported missing, and nothing worse.
        EXPECT_NO_THROW(game::Localizator::GetString("menu_home"));
    }
}

TEST_P(DamagedFile, BundleIsMountedOrRefusedByName) {
    const std::string sound = ReadShippedFile("AssetBundles/harbour");
    for (int copy = 0; copy < kCopiesPerRound; ++copy) {
        const std::string archive =
            random.Range(0, 4) == 0 ? MutateBytes(sound, random) : MutateZippedJson(sound, random);
        std::shared_ptr<Bundle> bundle;
        try {
            bundle = std::make_shared<Bundle>(archive);
        } catch (const ZipError&) {
            continue;
        }
        ContentFiles::Mount(bundle);
        try {
            Scenes::Check("Harbour");
        } catch (const DataError& error) {
            // A file of it, or the scene that it no longer holds.
            EXPECT_THAT(error.what(), testing::MatchesRegex(R"(.*(\.json|"scenes/Harbour").*)")) << "it names the file";
        }
        bundle->Unload();
        run.Relaunch();  // What was loaded from it stays.
    }
}

INSTANTIATE_TEST_SUITE_P(Robustness, DamagedFile, Rounds(2));

}  // namespace
}  // namespace testing_support
