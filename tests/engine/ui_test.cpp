/*
 * Checks the user interface on a simulated 1000 by 600 screen: where rectangles end up, how text
 * breaks, which touches reach a control and which pixels are drawn. A test shows elements written
 * as JSON, then drives them with raw touches or with script commands such as tap, drag and resize.
 * ExpectAt compares final screen rectangles, FailureOf turns a script's exception into text that
 * can be matched, and Broken makes line breaks visible as a string. Rectangles have their origin
 * at the bottom left with y upwards, whereas captured pixels are counted from the top left.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/unicode.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "support/interface_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

class Interface : public testing_support::InterfaceTest {
protected:
    // The wanted values are left, bottom, right and top in pixels. The tolerance applies to all
    // four together, as one distance.
    void ExpectAt(std::string_view name, Vec4 wanted) {
        const Rect rect = Get<RectTransform>(name)->ScreenRect();
        EXPECT_LT(glm::distance(Vec4(rect.min, rect.max), wanted), 0.01f)
            << fmt::format("{} is at {} {} {} {}", name, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    }

    // Returns the message, so that a test can look for several parts of it at once; only
    // exceptions derived from std::exception are caught.
    std::string FailureOf(std::string_view script) {
        try {
            run.Play(script);
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "";
    }
};

TEST_F(Interface, AnchorsAndMarginsPlaceARectangle) {
    // Margins are ordered left, top, right, bottom: [1, 2, 3, 4] on the left half of the screen
    // gives 1, 4, 500 - 3 and 600 - 2. Without a pivot, a corner or side anchor keeps the
    // rectangle inside, while the last case centres it on the edge. In the second case the centre
    // moves to (510, 320), and half of 200 by 100 on each side gives 410, 270, 610, 370.
    const std::pair<const char*, Vec4> cases[] = {
        {R"({})", {0, 0, 1000, 600}},
        {R"({"size": [200, 100], "position": [10, 20]})", {410, 270, 610, 370}},
        {R"({"size": [0, 100], "margin": [50, 0]})", {50, 250, 950, 350}},
        {R"({"anchor": "top-right", "size": 100, "margin": 40})", {860, 460, 960, 560}},
        {R"({"anchor": "bottom-edge", "size": [0, 80], "margin": [10, 0, 30, 5]})", {10, 5, 970, 85}},
        {R"({"anchor": [0, 0, 0.5, 1], "margin": [1, 2, 3, 4], "pivot": [0.2, 0.9]})", {1, 4, 497, 598}},
        {R"({"anchor": "left", "pivot": 0.5, "size": 100})", {-50, 250, 50, 350}},
    };
    for (const auto& [fields, wanted] : cases) {
        SCOPED_TRACE(fields);
        // Doubled braces come out of fmt as single ones; the inner pair is replaced by the fields.
        Show(fmt::format(R"({{"name": "A", "RectTransform": {}}})", fields));
        ExpectAt("A", wanted);
    }
}

TEST_F(Interface, ACanvasFollowsTheScreenAndTheSafeAreaAvoidsItsNotch) {
    // The position and scale of the surrounding object must not show in the results, as the canvas
    // follows the screen alone.
    run.Enter(R"({"position": [5, 6, 7], "scale": 3, "children": [{"template": "ui/canvas", "children": [
        {"name": "Safe", "SafeArea": {}, "children": [{"name": "A", "RectTransform": {"anchor": "top-left", "size": 100}}]}]}]})");
    run.Play("resize 960 720");
    // The 100 unit square covers 50 pixels here and 100 after the second resize, as scaling by the
    // smaller ratio to 1920 by 1080 gives: 960 / 1920 = 0.5 and 1080 / 1080 = 1.
    ExpectAt("A", {0, 670, 50, 720});
    Screen::SetUnsafeMargin({90, 0});
    run.Play("resize 2340 1080");
    ExpectAt("A", {90, 980, 190, 1080});
}

TEST_F(Interface, ARectangleKeepsWhatCodeGivesIt) {
    Show(R"({"name": "A", "RectTransform": {"size": 100}}, {"name": "B", "RectTransform": {"margin": 10}})");
    Get<RectTransform>("B")->SetOffsetMin({10, 150});
    const Ref<RectTransform> moved = Get<RectTransform>("A");
    moved->Owner().SetPosition({200, 100, 0});
    // The anchor is the screen's centre, (500, 300), so a position of (200, 100) is stored as
    // (-300, -200).
    EXPECT_EQ(moved->AnchoredPosition(), Vec2(-300, -200));
    moved->Owner().SetParent(Scene::FindNamed("B"));
    // Gives the layout two chances to overwrite what was set from code; A must also have kept its
    // screen place under its new parent.
    run.RunFrames(2);
    ExpectAt("B", {10, 150, 990, 590});
    ExpectAt("A", {150, 50, 250, 150});
}

TEST_F(Interface, GroupsShareRoomAndFitTheirContentInTheFirstFrame) {
    Show(R"({"name": "Row", "RectTransform": {"anchor": "top-edge", "size": [0, 100]},
             "RowLayout": {"padding": 10, "spacing": 20}, "children": [
               {"name": "Fixed", "RectTransform": {"size": [100, 40]}}, {"active": false}, {"name": "Rest"},
               {"name": "Column", "RectTransform": {"fit": "Both"}, "ColumnLayout": {"spacing": 10}, "children": [
                 {"name": "Upper", "RectTransform": {"size": [60, 20]}}, {"RectTransform": {"size": [40, 30]}}]}]},
            {"name": "Grid", "RectTransform": {"anchor": "bottom-left", "size": [330, 0], "fit": "Height"},
             "GridLayout": {"cellSize": 100, "spacing": 10}, "children": [{}, {}, {}, {"name": "Fourth"}]},
            {"name": "Square", "AspectRatioFitter": {}})");
    // Row has 980 left inside its padding. Fixed takes 100, Column its widest child's 60 and two
    // gaps 40, which leaves Rest 780, from 130 to 910. The inactive child gets neither room nor a
    // gap.
    ExpectAt("Fixed", {10, 530, 110, 570});
    ExpectAt("Rest", {130, 510, 910, 590});
    ExpectAt("Upper", {930, 560, 990, 580});
    // Three cells and two gaps need 320 of the 330 pixels, and the spare 10 is split, so columns
    // start at 5. The fourth child opens a second row, making the height 100 + 10 + 100.
    ExpectAt("Grid", {0, 0, 330, 210});
    ExpectAt("Fourth", {5, 0, 105, 100});
    ExpectAt("Square", {200, 0, 800, 600});
}

/// With "|" between the lines.
std::string Broken(std::string_view text, float ems) {
    // Equal sizes rule out shrinking, and the generous height leaves the width as the only limit.
    const TextLayout layout = LayOutText(ParseMarkup(text), {.size = 10, .smallestSize = 10}, {ems * 10, 1000});
    std::u32string lines;
    for (std::size_t index = 0; index < layout.glyphs.size(); ++index) {
        // A change of pen height marks a new line. Newlines and the spaces at a break have no
        // glyph of their own, so they are absent from the result.
        lines += index > 0 && layout.glyphs[index].pen.y != layout.glyphs[index - 1].pen.y ? U"|" : U"";
        lines += layout.glyphs[index].mark.character;
    }
    return EncodeUtf8(lines) + (layout.fits ? "" : " (cut)");
}

TEST_F(Interface, TextBreaksWhereItsScriptAllowsAndShrinksBeforeItCutsAWord) {
    EXPECT_EQ(Broken("run and  jump\nnow", 4.5f), "run and|jump|now");
    EXPECT_EQ(Broken("wall-run", 3), "wall-|run");
    // The full stop may not begin a line, so it takes the character before it along, although
    // three characters would have fitted on the first line.
    EXPECT_EQ(Broken("跑向墙。起跳", 3.1f), "跑向|墙。起|跳");
    // Korean breaks at the space, even though one more syllable would have fitted.
    EXPECT_EQ(Broken("점프 해서요", 4.1f), "점프|해서요");
    EXPECT_EQ(Broken("mmm", 2), "mm|m (cut)");
    // Each line takes at least one glyph, so even a width of zero comes to an end.
    EXPECT_EQ(Broken("ab", 0), "a|b (cut)");

    const TextLayout shrunk = LayOutText(ParseMarkup("Einstellungen"), {.size = 40, .smallestSize = 20}, {200, 200});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lineCount, 1);
    // Shrinking has to stop near the largest size that fits, not drop straight to the smallest.
    EXPECT_GT(shrunk.bounds.Size().x, 185);
}

TEST_F(Interface, ColourTagsNestInAnyCaseAndOtherTagsStay) {
    const auto marked = ParseMarkup("<COLOR=#FF0000>a<Color=Grey>b</color>c</COLOR>d");
    ASSERT_EQ(marked.size(), 4u);
    EXPECT_EQ(marked[1].color, FindColor("grey"));
    // Closing the inner tag brings back the outer colour instead of clearing it.
    EXPECT_EQ(marked[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(marked[3].color);
    EXPECT_EQ(Broken("1<2 <color=nope>x</color>", 100), "1<2 <color=nope>x</color>");
}

TEST_F(Interface, BadNamesAreRefusedWithTheirPlace) {
    for (const char* component : {R"("Image": {"color": "wrong"})", R"("Text": {"style": "wrong"})",
                                  R"("RectTransform": {"anchor": "wrong"})"}) {
        run.Write("scenes/Bad.json", fmt::format(R"({{"children": [{{{}}}]}})", component));
        EXPECT_THAT(FailureOf("open Bad"), testing::AllOf(HasSubstr("scenes/Bad.json:1"), HasSubstr("wrong")));
        run.Relaunch();
    }
}

TEST_F(Interface, AClickNeedsAFingerDownAndUpOnAnUncoveredButtonThatAcceptsInput) {
    // Go covers 400 to 600 by 200 to 400. Its Image sits on a child, so a touch on the child has
    // to count for the button; Cover lies on top of both.
    Show(R"({"name": "Group", "CanvasGroup": {}, "children": [
              {"name": "Go", "RectTransform": {"size": 200}, "Button": {}, "children": [{"Image": {}}]}]},
            {"name": "Cover", "CanvasGroup": {"blocksRaycasts": false}, "Image": {}})");
    int clicks = 0;
    Get<Button>("Go")->onClick.Add([&] { ++clicks; });
    const auto clicksOf = [&](Vec2 down, Vec2 up, FingerPhase end = FingerPhase::Ended) {
        Touch(FingerPhase::Began, down);
        Touch(end, up);
        // Hands back the count and resets it, so each gesture is judged alone.
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(clicksOf(kCentre, kCentre + 50.0f), 1);
    EXPECT_EQ(clicksOf(kCentre, Vec2(5)), 0);
    EXPECT_EQ(clicksOf(Vec2(5), kCentre), 0);
    EXPECT_EQ(clicksOf(kCentre, kCentre, FingerPhase::Cancelled), 0);
    EXPECT_EQ(run.Read("buttons"), "Go");

    Get<CanvasGroup>("Group")->SetInteractable(false);
    EXPECT_EQ(clicksOf(kCentre, kCentre), 0);
    // Input is restored first, so that only Cover can be the reason for the next refusal.
    Get<CanvasGroup>("Group")->SetInteractable(true);
    Get<CanvasGroup>("Cover")->SetBlocksRaycasts(true);
    EXPECT_EQ(clicksOf(kCentre, kCentre), 0);
    EXPECT_EQ(run.Read("buttons"), "");
    EXPECT_THAT(FailureOf("tap Go"), HasSubstr("Cover"));
}

TEST_F(Interface, AListScrollsWithoutClickingAndHidesWhatItClips) {
    Show(R"({"template": "ui/scroll_row", "RectTransform": {"size": [400, 200]}, "with": {"spacing": 0, "items": [
        {"name": "First", "RectTransform": {"size": [300, 100]}, "Button": {}},
        {"name": "Last", "RectTransform": {"size": [300, 100]}, "Button": {}}]}})");
    int clicks = 0;
    Get<Button>("First")->onClick.Add([&] { ++clicks; });
    // Last lies beyond the viewport's right edge at 700 with its centre, so it is not offered as a
    // button.
    EXPECT_EQ(run.Read("buttons"), "First");
    run.Play("drag First -124 0\nwait 1");
    // Two items of 300 and 24 of space at each end make 648, which leaves 248 to scroll in a view
    // of 400; a drag of 124 is half of that.
    EXPECT_NEAR(Get<ScrollRect>("Scroll")->HorizontalNormalizedPosition(), 0.5f, 0.01f);
    run.Play("drag First -60 0 0\nwait 1");
    // The second drag brings the total to 184 of 248; the list glides the rest of the way and
    // stops at its end, 24 short of 700.
    ExpectAt("Last", {376, 250, 676, 350});
    EXPECT_EQ(clicks, 0);
    // A position that is not a number must not leave the list unusable: First can still be tapped.
    Get<ScrollRect>("Scroll")->SetHorizontalNormalizedPosition(std::nanf(""));
    run.Play("tap First");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, SeveralFingersWorkTheOnScreenControlsAndHidingThemLetsGo) {
    Show(R"({"template": "ui/controls/on_screen_controls"})");
    const Devices& devices = Service<Devices>();
    const Vec2 stick = Get<RectTransform>("Stick")->ScreenRect().Centre();
    Touch(FingerPhase::Began, stick, 1);
    Touch(FingerPhase::Began, Get<RectTransform>("Jump")->ScreenRect().Centre(), 2);
    // Pulled far beyond the stick, the reading is still limited to a length of 1.
    Touch(FingerPhase::Held, stick + Vec2(0, 300), 1);
    // Finger 1 already holds the stick, so a third finger going down and up there must neither
    // move nor release it.
    Touch(FingerPhase::Began, stick - Vec2(100, 0), 3);
    Touch(FingerPhase::Ended, stick, 3);
    EXPECT_LT(glm::distance(devices.Read(Control::LeftStick), Vec2(0, 1)), 1e-4f);
    EXPECT_EQ(devices.Read(Control::ButtonEast).x, 1);

    // No finger has been lifted from the stick or the button; hiding the controls has to release
    // both.
    Scene::FindNamed("Controls")->SetActive(false);
    EXPECT_EQ(devices.Read(Control::LeftStick), Vec2(0));
    EXPECT_EQ(devices.Read(Control::ButtonEast), Vec2(0));
}

TEST_F(Interface, AFieldTakesTypingUpToItsLimitAndReportsOnceWhenItEnds) {
    Show(R"({"template": "ui/text_field", "InputField": {"text": "Old", "characterLimit": 4}})");
    std::vector<std::string> ended;
    Get<InputField>("Field")->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    // Typing before the tap has no field to go to. The limit counts characters, not bytes: the
    // four Cyrillic letters that remain take eight bytes in UTF-8.
    run.Play("type ignored\ntap Field\ntype Ёжики\ntap Field");
    Touch(FingerPhase::Began, Vec2(5));
    EXPECT_THAT(ended, testing::ElementsAre("Ёжик", "Ёжик"));
}

TEST_F(Interface, DrawsFillsClipsFadesAndGlyphsWhereTheyBelong) {
    Show(R"({"Image": {"color": "#000000"}},
            {"RectTransform": {"size": 200}, "Image": {"color": "#ff0000", "radius": 100, "fillMethod": "Radial", "fillAmount": 0.75}},
            {"RectTransform": {"anchor": "left", "size": 100}, "RectMask": {}, "CanvasGroup": {"alpha": 0.5},
             "children": [{"RectTransform": {"size": 300}, "Image": {"color": "#00ff00"}}]},
            {"RectTransform": {"anchor": "right", "size": 200}, "Text": {"text": "<color=#0000ff>十</color>", "size": 200}})");
    const Texture picture = Service<Renderer>().Capture();
    // The radius of 100 turns the red square into a disc, so (590, 390) near its corner is black,
    // and the missing quarter of the fill is the upper left. The mask cuts the green image at x =
    // 100, and half alpha over black gives 0.5. The glyph's vertical stroke passes through x = 900
    // but not 850.
    const std::pair<glm::ivec2, Vec3> cases[] = {
        {{550, 250}, {1, 0, 0}},   {{450, 350}, {1, 0, 0}}, {{450, 250}, {0, 0, 0}}, {{590, 390}, {0, 0, 0}},
        {{50, 300}, {0, 0.5f, 0}}, {{150, 300}, {0, 0, 0}}, {{900, 350}, {0, 0, 1}}, {{850, 350}, {0, 0, 0}},
    };
    for (const auto& [fromTopLeft, wanted] : cases) {
        EXPECT_LT(glm::distance(Vec3(picture.PixelAt(fromTopLeft).ToVec4()), wanted), 0.02f)
            << fromTopLeft.x << " " << fromTopLeft.y;
    }
}

TEST_F(Interface, AnAuditFindsEachKindOfFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Text": {"text": "\u0e01"}})", "no glyph"},
        {R"({"RectTransform": {"size": 40}, "Text": {"text": "Far too long"}})", "overflows"},
        {R"({"RectTransform": {"position": [490, 0]}, "Text": {"text": "Edge"}})", "leaves the screen"},
        {R"({"Text": {"text": "One"}}, {"Text": {"text": "Two"}})", "overlaps"},
        {R"({"Button": {}}, {"Button": {}})", "overlaps"},
    };
    for (const auto& [elements, fault] : cases) {
        Show(elements);
        EXPECT_THAT(FailureOf("audit"), HasSubstr(fault));
    }
}

}  // namespace
}  // namespace engine
