/*
 * Drives small interface parts with simulated touches and scripted taps: swipes, drag and drop,
 * toggles, press feedback, the camera pad, volume sliders and translated texts. Show builds a
 * scene from JSON, Get finds a component by its object's name, and Touch feeds in one finger phase
 * at a time. Several parts work over time, so the waits between touches belong to the checks.
 * Positions are in pixels on a canvas whose centre is at x = 500.
 */
#include <gmock/gmock.h>

#include "game/foundation/game_stats.h"
#include "game/input/camera_drag.h"
#include "game/interface/audio/settings_sliders.h"
#include "game/interface/localisation/localised_texts.h"
#include "game/interface/widgets/gestures.h"
#include "game/interface/widgets/small_widgets.h"
#include "game/interface/widgets/toggle_selection.h"
#include "support/interface_test.h"

namespace game {
namespace {

using Widgets = testing_support::InterfaceTest;

TEST_F(Widgets, ASwipeIsLongerThanAHundredPixelsAndPrefersTheHorizontal) {
    Show(R"({"name": "Pad", "SwipeImage": {}})");
    std::string heard;
    Get<SwipeImage>("Pad")->eventHorizontal.Add([&](bool left) { heard += left ? "left" : "right"; });
    Get<SwipeImage>("Pad")->eventVertical.Add([&](bool down) { heard += down ? "down" : "up"; });
    // A movement must exceed 100 pixels, so 100 by 100 is no swipe. With 150 both ways the
    // horizontal wins, but at (100, -101) the horizontal falls short and the vertical counts.
    // Positive y is up.
    const std::pair<Vec2, const char*> cases[] = {
        {{150, 150}, "right"}, {{-101, 0}, "left"}, {{100, -101}, "down"}, {{0, 200}, "up"}, {{100, 100}, ""}};
    for (const auto& [movement, wanted] : cases) {
        Touch(FingerPhase::Began, kCentre);
        Touch(FingerPhase::Ended, kCentre + movement);
        // The exchange also clears heard for the next case, so an empty result really means that
        // neither event fired.
        EXPECT_EQ(std::exchange(heard, ""), wanted);
    }
}

TEST_F(Widgets, AHeldItemFollowsTheFingerAndDropsOnTheNearestActiveSlot) {
    Show(R"({"name": "Hidden", "RectTransform": {"size": 50, "position": [210, 0]}, "RectSlot": {}},
            {"name": "Slot", "RectTransform": {"size": 50, "position": [449, 0]}, "RectSlot": {}},
            {"name": "Item", "RectTransform": {"size": 50}, "DragDropItem": {}, "DropToSlotLerp": {}},
            {"SlotsContainer": {}})");
    // The hidden slot is at x = 710 and the other at 949. The finger lifts at 700, far closer to
    // the hidden one, so the item reaches 949 because inactive slots are passed over.
    Scene::FindNamed("Hidden")->SetActive(false);
    const Ref<SceneObject> item = Scene::FindNamed("Item");
    Touch(FingerPhase::Began, kCentre);
    run.Wait(0.9);
    Touch(FingerPhase::Held, {600, 300});
    // After 0.9 s the hold is not yet long enough and the item ignores the finger. The next 0.2 s
    // completes it.
    EXPECT_EQ(item->Position().x, 500);
    run.Wait(0.2);
    Touch(FingerPhase::Ended, {700, 300});
    EXPECT_EQ(item->Position().x, 700);
    // The item glides to the slot after the release, and it has become the slot's child by the
    // end.
    run.Wait(1.2);
    EXPECT_NEAR(item->Position().x, 949, 0.01f);
    EXPECT_EQ(item->Parent()->Name(), "Slot");
}

TEST_F(Widgets, AMarkerAndATileFollowAToggleAndAnInterruptedTileListensAgain) {
    Show(R"({"name": "Tab", "RectTransform": {"size": 100, "position": [-450, 0]}, "Toggle": {}, "SelectableToggle": {},
             "TileToggle": {"tiles": ["#Tile"]}},
            {"name": "Marker", "RectTransform": {"size": 9}, "ToggleSelector": {"toggles": ["#Tab"], "speed": 900}},
            {"name": "Tile", "RectTransform": {"size": 9}, "TileLerp": {"enabledPosition": [100, 0]}})");
    const Ref<RectTransform> tile = Get<RectTransform>("Tile");
    // The first tap turns the toggle on and sends the tile to 100. The second turns it off while
    // the tile is still busy. The marker ends at the tab's place, 500 - 450 = 50.
    run.Play("tap Tab\ntap Tab\nwait 3");
    EXPECT_NEAR(Scene::FindNamed("Marker")->Position().x, 50, 0.02f);
    EXPECT_NEAR(tile->AnchoredPosition().x, 100, 4) << "the request during the wait is dropped";

    run.Play("tap Tab");
    // Switching the tile off cuts its move short. If it still counted as busy afterwards, the next
    // tap, which turns the toggle off, would be dropped as above and the tile would not return to
    // 0.
    tile->Owner().SetActive(false);
    tile->Owner().SetActive(true);
    run.Play("tap Tab\nwait 2");
    EXPECT_NEAR(tile->AnchoredPosition().x, 0, 4);
}

TEST_F(Widgets, PressFeedbackLoadingDotsAndTheAngleBar) {
    Show(R"({"name": "Key", "RectTransform": {"size": 99}, "Image": {}, "CanvasGroup": {},
             "PressColor": {"canvasGroup": "."}, "PressPosition": {"delta": [0, 6, 0]}},
            {"name": "Label", "Text": {"text": "Loading"}, "NULoadingLabel": {}},
            {"template": "ui/angle_bar", "with": {"size": [408, 30]}})");
    // This offset keeps the reads, at 0.1, 0.45, 0.8, 1.15 and 1.5 s, away from the moments when
    // the label changes.
    run.Wait(0.1);
    for (const char* wanted : {"Loading.", "Loading..", "Loading...", "Loading", "Loading."}) {
        EXPECT_EQ(run.Read("text:Label"), wanted);
        run.Wait(0.35);
    }
    Touch(FingerPhase::Began, kCentre, 1);
    // A second finger must not press the key again: the offset stays at -6 instead of growing to
    // -12. Lifting the first finger then restores the key, although the second is still down.
    Touch(FingerPhase::Began, kCentre, 2);
    EXPECT_EQ(Get<RectTransform>("Key")->AnchoredPosition(), Vec2(0, -6));
    EXPECT_EQ(Get<Image>("Key")->Color().b, 0);
    Touch(FingerPhase::Ended, kCentre, 1);
    EXPECT_EQ(Get<RectTransform>("Key")->AnchoredPosition(), Vec2(0));
    EXPECT_EQ(Get<CanvasGroup>("Key")->Alpha(), 1);

    Get<AngleSlider>("Slider")->SetSliderValue(0.25f);
    // The fill has a margin of 8 in both directions: (408 - 8) * 0.25 = 100 wide and 30 - 8 = 22
    // high.
    EXPECT_EQ(Get<RectTransform>("Fill")->Size(), Vec2(100, 22));
}

TEST_F(Widgets, TheCameraPadSendsEachMovementScaledByTheSettingAndZeroForARestingFinger) {
    Show(R"({"template": "ui/controls/camera_pad"})");
    const auto sent = [] { return Service<Devices>().Read(Control::MouseDelta).x; };
    Touch(FingerPhase::Began, kCentre);
    Touch(FingerPhase::Held, kCentre + Vec2(10, 0));
    // Ten pixels give 0.2, so the starting setting sends 0.02 per pixel.
    EXPECT_FLOAT_EQ(sent(), 0.2f);
    Touch(FingerPhase::Held, kCentre + Vec2(30, 0));
    run.RunFrame();
    // Movement counts from the last position, not from the first touch: 30 - 10 = 20 pixels give
    // 0.4. One frame later, with the finger at rest, the value must be zero or the camera would go
    // on turning.
    EXPECT_FLOAT_EQ(sent(), 0.4f);
    run.RunFrame();
    EXPECT_EQ(sent(), 0);
    // The pad stops catching rays while the finger moves and catches them again after a rest, even
    // though the finger was never lifted.
    EXPECT_FALSE(Get<Image>("CameraPad")->RaycastTarget());
    run.Wait(5);
    EXPECT_TRUE(Get<Image>("CameraPad")->RaycastTarget());
    Touch(FingerPhase::Ended, kCentre);
    EXPECT_EQ(sent(), 0);

    // The same 50 pixels show both ends of the setting: 0.008 per pixel at 0 and 0.05 at 1.
    for (const auto& [setting, wanted] : {std::pair(0.0f, 0.4f), {1.0f, 2.5f}}) {
        GameStats::SetSensitivityVolume(setting);
        Touch(FingerPhase::Began, kCentre);
        Touch(FingerPhase::Held, kCentre + Vec2(50, 0));
        EXPECT_FLOAT_EQ(sent(), wanted);
        Touch(FingerPhase::Ended, kCentre);
    }
}

TEST_F(Widgets, ADecibelSliderStartsAtItsTopMutesAtItsBottomAndIsKept) {
    const std::string_view row = R"({"template": "ui/windows/volume_row", "overrides": {"Slider": {
        "Slider": {"minValue": -40, "maxValue": 0, "value": -5, "onValueChanged": [{"call": "VolumeEdit"}]},
        "AudioVolumeManager": {"slider": ".", "mixer": "audio/mixer/output", "nameGroup": "masterVol", "buttons": ["#Mute"]}}}})";
    Show(row);
    // The slider starts at its maximum of 0 in spite of the authored -5. Muting sends -80, well
    // below the slider's own minimum of -40.
    run.Play("expect decibels:masterVol 0\ntap Mute\nexpect decibels:masterVol -80");
    // Building the row anew shows that the mute was stored and did not just live in the old
    // objects.
    Show(row);
    EXPECT_EQ(Get<SettingsStateBut>("Mute")->Owner().Child(0).Require<Image>()->Sprite()->Name(), "sound_off");
    // Unmuting lands on -20, halfway between -40 and 0.
    run.Play("expect decibels:masterVol -80\ntap Mute\nexpect decibels:masterVol -20\nexpect errors 0");
}

TEST_F(Widgets, TextsAreTranslatedFilledAndCapitalisedAndAMalformedOneIsShownAsItStands) {
    run.Write("resources/user_loc.xml", R"(<body><Text><Line text="t_a"><EN>a {0}</EN></Line>
        <Line text="t_b"><EN>bEE {1}</EN></Line><Line text="t_bad"><EN>odd {0</EN></Line></Text></body>)");
    Show(R"({"name": "Early", "Text": {"text": "authored"}, "LocalizeFormatUI": {"key": "t_a", "value": "x"}},
            {"name": "Joined", "Text": {}, "FormatedLocalizeKey": {"keys": ["t_a", "t_b"], "capitalization": "ToTitleCase",
             "formatInputs": [{"type": "IngoingText", "text": "x"}, {"type": "IngoingLocalize", "text": "done"}]}},
            {"name": "Late", "Text": {}, "LocalizeFormatUI": {"key": "t_a", "value": "ж"}},
            {"name": "Bad", "Text": {}, "LocalizeFormatUI": {"key": "t_bad", "capitalization": "None"}},
            {"name": "Once", "Text": {"text": "[t_a] [done]!"}, "LocalizeUIText": {"firstToUpper": true}})");
    run.RunFrame();
    // Early stands first in the scene and keeps its authored text, whereas Late, with the same key
    // but further down, is filled. The order of the objects is therefore part of this check.
    EXPECT_EQ(Get<Text>("Early")->Value(), "authored");
    // The inputs are shared by all the keys: {0} in the first takes "x" and {1} in the second
    // takes the translation of "done". Every key is followed by a space, the last one included.
    EXPECT_EQ(Get<Text>("Joined")->Value(), "A X Bee Done ");
    // The value is put in before the capitals are applied, so the inserted letter is raised too,
    // also in Cyrillic.
    EXPECT_EQ(Get<Text>("Late")->Value(), "A Ж");
    EXPECT_EQ(Get<Text>("Bad")->Value(), "odd {0");
    EXPECT_EQ(Get<Text>("Once")->Value(), "A {0} done!");
    // The component removes itself once it has translated its text.
    EXPECT_FALSE(Scene::Find<LocalizeUIText>());
    // The one error belongs to the malformed text, which is still shown.
    EXPECT_EQ(run.ErrorCount(), 1);
}

}  // namespace
}  // namespace game
