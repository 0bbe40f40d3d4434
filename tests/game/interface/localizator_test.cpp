/*
 * Checks the lookup of translated texts: which language answers, how several tables merge, what a
 * broken table does and how bracketed keys inside a text are replaced. The fixture writes the main
 * table before any lookup, because the first lookup is what loads the tables. Tests that need
 * further tables therefore write them before they first ask for a string. Language names, such as
 * those of the device, are mapped to the two-letter tags of the table.
 */
#include "game/interface/localisation/localizator.h"

#include <gmock/gmock.h>

#include "support/test_run.h"

namespace game {
namespace {

using testing::HasSubstr;

class LocalizatorTest : public testing::Test {
protected:
    // The table is uneven on purpose. The second "play" line overrides the English of the first
    // but keeps its Russian, the lower-case tag counts for nothing, one Russian entry is empty,
    // and "rare" has no English.
    LocalizatorTest() {
        run.Write("resources/loc.xml", R"(<body>
            <Languages><English tag="EN"/><Russian tag='RU'/><Chinese tag="ZH"/></Languages>
            <Text>
                <Line text="play"><EN>Old</EN><RU>Играть</RU></Line>
                <Line text="play"><EN>Play</EN><ZH>开始</ZH><en>no</en></Line>
                <Line text="два слова"><EN>[play]</EN><RU></RU></Line>
                <Line text="rare"><RU>Редкий</RU></Line>
            </Text></body>)");
    }

    testing_support::TestRun run;
};

TEST_F(LocalizatorTest, AnswersInTheLanguageOfTheDeviceElseInEnglish) {
    // German and Dutch have no tag in the table, so they get the English text.
    for (const auto& [language, play] :
         {std::pair{"Russian", "Играть"}, {"ChineseTraditional", "开始"}, {"German", "Play"}, {"Dutch", "Play"}}) {
        run.Play(fmt::format("relaunch --language {}", language));
        EXPECT_EQ(Localizator::GetString("play"), play);
    }
    // An entry that is present but empty gives back the key and does not fall through to English.
    EXPECT_EQ(Localizator::GetString("два слова", SystemLanguage::Russian), "два слова");
    EXPECT_EQ(Localizator::GetString("rare"), "String 'rare' not found (dl: False)");
}

TEST_F(LocalizatorTest, ExtraTablesOnlyFillGaps) {
    run.Write("resources/user_loc.xml",
              R"(<body><Text><Line text="rare"><EN>Rare</EN><RU>no</RU></Line></Text></body>)");
    // The extra table supplies the missing English, but its Russian "no" must not replace the text
    // of the main table.
    EXPECT_EQ(Localizator::GetString("rare"), "Rare");
    EXPECT_EQ(Localizator::GetString("rare", SystemLanguage::Russian), "Редкий");
}

TEST_F(LocalizatorTest, AFaultInAnyTableLeavesItEmptyButLoaded) {
    run.Write("resources/fake_update_loc.xml", "<body/>");
    int announced = 0;
    // The handler is added before the first lookup, since that triggers loading. The later lookup
    // must not load or announce again, even though the table stayed empty.
    Localizator::onInitedEvent.Add([&] { ++announced; });
    EXPECT_THAT(Localizator::GetString("play"), HasSubstr("not found"));
    EXPECT_THAT(run.TakeErrors(), HasSubstr("Localizator: Can't load loc file! (<body> has no <Text>)"));
    Localizator::GetString("play");
    EXPECT_EQ(announced, 1);
}

TEST_F(LocalizatorTest, ReplacesOnlyTheInnermostBracketsAroundWords) {
    // No bracket here is ever closed, so the text must come back unchanged. The length guards the
    // running time: a scan to the end from each of the 100,000 trailing brackets would take
    // billions of steps.
    const std::string unclosed = "[" + std::string(100'000, 'a') + std::string(100'000, '[');
    // Replaced text is not scanned again, so the second key yields a literal "[play]". A hyphen
    // keeps "[a-b]" from counting as a key, while empty brackets are looked up as an empty key.
    const std::pair<std::string, std::string> cases[] = {
        {"[play], [два слова]!", "Play, [play]!"},
        {"[[play]] [a-b] ] [", "[Play] [a-b] ] ["},
        {"[]", "String '' not found (dl: False)"},
        {unclosed, unclosed},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(Localizator::Localize(source), expected);
    }
}

TEST_F(LocalizatorTest, ALanguageListChoosesTheFallback) {
    Localizator::SetLanguages({"RU", "XX"}, {"XX", "DE", "RU"});
    // XX stands in both lists, yet one error is logged.
    EXPECT_EQ(run.TakeErrors(), "Localizator: Language token XX is invalid!");
    EXPECT_EQ(Localizator::GetString("play", SystemLanguage::German), "Играть");
    Localizator::SetLanguages("Chinese;Klingon");
    EXPECT_EQ(run.TakeErrors(), "Localizator: Can't parse languages string!");
    Localizator::SetLanguages("Chinese;Russian");
    // The first language named is the fallback, so German now gets Chinese rather than Russian.
    EXPECT_EQ(Localizator::GetString("play", SystemLanguage::German), "开始");
}

}  // namespace
}  // namespace game
