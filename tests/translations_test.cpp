/*
 * Checks the table of texts by itself, language by language. It walks the lines under "Text",
 * looks up the translation for each entry under "Languages", and measures it against the English
 * of the same line.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/content/content.h"
#include "engine/platform/unicode.h"
#include "engine/platform/xml.h"
#include "support/test_run.h"

namespace {

using namespace engine;

std::set<std::string> Placeholders(const std::string& text) {
    // The match stops before the closing brace, so "{0}" and "{0:N1}" both give "{0". As a set,
    // the result ignores order and repeats, which a translation may change.
    static const std::regex kPlaceholder(R"(\{\d+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST(Translations, EveryKeyStandsOnceAndIsWholeInEveryLanguage) {
    testing_support::TestRun run;
    const XmlElement body = ParseXml(Content::Load<TextAsset>("resources/loc")->Text(), "loc").Last("body");
    std::set<std::string> keys;
    for (const XmlElement& line : body.Last("Text").children) {
        const std::string& key = line.Attribute("text");
        EXPECT_TRUE(keys.insert(key).second) << key << " stands twice";
        for (const XmlElement& language : body.Last("Languages").children) {
            const XmlElement* translation = line.FindLast(language.Attribute("tag"));
            if (!translation || IsBlank(translation->text)) {
                ADD_FAILURE() << key << " lacks " << language.name;
                continue;
            }
            const std::string where = key + " in " + language.name;
            EXPECT_EQ(Placeholders(translation->text), Placeholders(line.Last("EN").text)) << where;
            // Tags outside CDATA are parsed as child elements and would be missing from the text.
            EXPECT_TRUE(translation->children.empty()) << where << " needs CDATA around its tags";
            EXPECT_THAT(translation->text, testing::Not(testing::ContainsRegex("&#?[a-z0-9]+;"))) << where;
        }
    }
}

}  // namespace
