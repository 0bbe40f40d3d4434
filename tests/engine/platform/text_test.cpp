/*
 * Checks the text helpers: number patterns and placeholders, parsing, rounding, letter case and
 * UTF-8, XML and locale names. Most tests walk a table of inputs and expected results and print
 * the input on failure, so a new case is usually one more entry.
 */
#include <gtest/gtest.h>

#include "engine/platform/format.h"
#include "engine/platform/language.h"
#include "engine/platform/unicode.h"
#include "engine/platform/xml.h"

namespace engine {
namespace {

TEST(Format, WritesNumbersByPattern) {
    // Halves round away from zero here (2.5 gives 3), unlike RoundHalfToEven, and a result of zero
    // loses its minus sign. 0.1F must not show the digits it gains as a double, yet 123456789 must
    // keep all nine.
    const std::tuple<double, const char*, const char*> cases[] = {
        {5, "00", "05"},      {123, "00", "123"},
        {-7, "000", "-007"},  {2.5, "0", "3"},
        {-0.2, "0", "0"},     {7, "D4", "0007"},
        {5, "f2", "5.00"},    {0.125, "F2", "0.13"},
        {1.5, "0.0#", "1.5"}, {2, "0.##", "2"},
        {4, "x0 s", "x4 s"},  {3, "", "3"},
        {0.1F, "", "0.1"},    {123456789, "", "123456789"},
    };
    for (const auto& [value, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, pattern), expected) << pattern;
    }
}

TEST(Format, FillsPlaceholdersAndRejectsMalformedOnes) {
    // Doubled braces stand for one. In {{{0:D2}}} the outer pairs become literal braces and the
    // inner ones hold the placeholder, which gives {07}.
    EXPECT_EQ(FillPlaceholders("{1} {{{0:D2}}} {2} {1}", {7, "km", true}), "km {07} True km");
    // With a single argument, {1} is already out of range. A huge precision is refused too, not
    // carried out.
    for (const char* malformed : {"{0", "0}", "{}", "{1}", "{-1}", "{name}", "{0:D999999}", "{0:?}"}) {
        EXPECT_THROW(FillPlaceholders(malformed, {1}), FormatError) << malformed;
    }
}

TEST(Format, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseFloat("-0,25"), -0.25F);
    // The last text is one more than INT_MAX. Likewise 1e99 below is beyond the range of a float.
    for (const char* text : {"", " ", "4x", "+-4", "1.5", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    for (const char* text : {"", "nan", "inf", "1e99", "1.2.3"}) {
        EXPECT_FALSE(ParseFloat(text)) << text;
    }
}

TEST(Format, RoundsHalvesToEven) {
    // Values too large for an int stop at INT_MAX.
    for (const auto& [value, expected] :
         {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}, {1e12, INT_MAX}}) {
        EXPECT_EQ(RoundHalfToEven(value), expected) << value;
    }
}

TEST(Unicode, ChangesCaseInEveryScript) {
    // The result can be longer than the input, since ß becomes SS; characters without case pass
    // through.
    EXPECT_EQ(ToUpper("größe бег 走"), "GRÖSSE БЕГ 走");
    EXPECT_EQ(ToLower("ÉTÉ БЕГ"), "été бег");
    EXPECT_EQ(ToTitleCase("hello wORLD ёЖ"), "Hello World Ёж");
    EXPECT_EQ(ToSentenceCase("éTÉ wORLD"), "Été world");
    // The digit uses up the first place, so the s after it stays small.
    EXPECT_EQ(ToSentenceCase("3 STARS"), "3 stars");
    EXPECT_EQ(ToSentenceCase(""), "");
}

TEST(Unicode, ClassifiesCharactersAndSurvivesBrokenBytes) {
    EXPECT_TRUE(IsBlank(" \t\u3000\u00a0"));
    EXPECT_FALSE(IsBlank(" 走 "));
    // The byte 0xff never occurs in UTF-8. It becomes one replacement character and decoding goes
    // on with the next byte.
    EXPECT_EQ(DecodeUtf8("a\xff😀"), U"a\ufffd😀");
    EXPECT_EQ(EncodeUtf8(U"я😀"), "я😀");
}

TEST(Xml, KeepsTextsExactlyAsWritten) {
    const XmlElement document = ParseXml(
        "<?xml version='1.0'?><a k='1'/><!-- c --><a k='&lt;'> x &amp;\r\n<b>no</b><![CDATA[<y>]]> </a>", "test");
    // Last takes the later of the two a elements. Its text joins the pieces around the child,
    // leaves out the child's own, and keeps entities and line ends undecoded.
    EXPECT_EQ(document.Last("a").text, " x &amp;\r\n<y> ");
    EXPECT_EQ(document.Last("a").Attribute("k"), "&lt;");
    EXPECT_THROW(document.Last("b"), XmlError);
}

TEST(Xml, NamesTheLineOfAFault) {
    try {
        ParseXml("<a>\n<b>\n</a>", "menu.xml");
        FAIL();
    } catch (const XmlError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("menu.xml:3:")) << error.what();
    }
}

TEST(Language, IsReadFromLocaleNames) {
    EXPECT_EQ(LanguageOfLocale("pt_BR.UTF-8"), SystemLanguage::Portuguese);
    EXPECT_EQ(LanguageOfLocale("zh_TW.UTF-8"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("de:en"), SystemLanguage::German);
    // Matching the first two letters alone would take this for fi, Finnish.
    EXPECT_EQ(LanguageOfLocale("fil_PH"), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace engine
