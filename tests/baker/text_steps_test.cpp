/*
 * Runs the baking steps for bundles and translations on small content written into a temporary
 * folder. The step functions return jobs, whose make() yields the baked bytes that are then parsed
 * back and compared. Zip entries are named relative to the bundle's own folder, and an empty file
 * keeps its entry.
 */
#include <gmock/gmock.h>

#include "baker/steps.h"
#include "engine/content/zip.h"
#include "engine/platform/files.h"
#include "engine/platform/xml.h"
#include "playtest/player.h"

namespace {

using engine::WriteWholeFile;

TEST(BundleStep, ZipsEachFolderUnderItsName) {
    const playtest::TemporaryFolder content;
    WriteWholeFile(content.Path() / "bundles/city/scenes/City.json", "{}");
    WriteWholeFile(content.Path() / "bundles/city/empty.txt", "");
    const baker::Job job = baker::BundleJobs(content.Path()).at(0);
    EXPECT_EQ(job.output, "streaming/AssetBundles/city");
    EXPECT_EQ(engine::ReadZip(job.make()), (engine::ZipFiles{{"empty.txt", ""}, {"scenes/City.json", "{}"}}));
}

TEST(TranslationStep, JoinsTheTopicsAndNamesOneThatIsMalformed) {
    const playtest::TemporaryFolder content;
    const std::filesystem::path folder = content.Path() / "translations";
    const auto bake = [&] { return baker::TranslationJobs(content.Path()).at(0).make(); };
    WriteWholeFile(folder / "languages.xml", "<Languages><English tag='EN'/></Languages>");
    WriteWholeFile(folder / "menu.xml", "<!-- Menus --><Text><Line text='a'/></Text>");
    WriteWholeFile(folder / "shop.xml", "<Text><Line text='b'/></Text>");
    EXPECT_EQ(engine::ParseXml(bake(), "loc").Last("body").Last("Text").children.size(), 2);

    // Three kinds of fault: a Line left open, a Line without its text attribute, and a root other
    // than Text. menu.xml stays valid, so the message has to single out shop.xml.
    for (const char* malformed : {"<Text><Line text='b'></Text>", "<Text><Line/></Text>", "<Line text='b'/>"}) {
        WriteWholeFile(folder / "shop.xml", malformed);
        EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("shop.xml"))) << malformed;
    }
}

}  // namespace
