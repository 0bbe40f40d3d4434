/*
 * Checks the window stack: opening, hiding, closing and returning through the history, along with
 * focus, pausing, shared panels, tabs and the handling of broken setups. The fixture writes three
 * small windows and an asset list, then enters a hub that opens A. Most tests move windows through
 * the static WindowAgregator calls or by tapping buttons, and compare the outcome with the text
 * that State builds. The last test walks the shipped windows in many languages and screen sizes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/content/content.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_stats.h"
#include "game/interface/windows/window_agregator.h"
#include "support/interface_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Windows : public testing_support::InterfaceTest {
protected:
    /// Starts on A, with B and C at hand. The arguments are further members of A and of B.
    void Start(std::string_view a = "", std::string_view b = "") {
        for (const auto& [name, members] : {std::pair("A", a), {"B", b}, {"C", ""}}) {
            // The members are pasted in directly before the template entry, so a non-empty
            // argument must end with a comma to keep the JSON valid.
            run.Write(fmt::format("window{}.json", name), fmt::format(R"({{{} "template": "ui/window"}})", members));
        }
        run.Write("resources/WindowAssets.json", R"({"type": "WindowAsset", "assets": {
            "A": {"window": "windowA"}, "B": {"window": "windowB"}, "C": {"window": "windowC"}}})");
        run.Enter(R"({"template": "ui/hub", "with": {"start": "resources/WindowAssets/A"}})");
        run.Wait(0.3);
    }

    static Ref<WindowAsset> Asset(const std::string& id) { return Resources::Load<WindowAsset>("WindowAssets/" + id); }

    // Closes a window without needing a button on it. The wait lets the closing finish, since a
    // window goes on showing while it fades out.
    void Close(std::string_view id) {
        Get<Window>(id)->SetFocus(false);
        Get<Window>(id)->OnClose();
        run.Wait(0.3);
    }

    /// The history, then the windows that show from back to front, with a star on those that have the focus.
    static std::string State() {
        // "AB / A* B*" means that B was opened after A and that both show with the focus. FindAll
        // leaves out inactive windows, so a hidden one appears in the history alone.
        std::string state = fmt::format("{} /", fmt::join(Scene::Find<WindowAgregator>()->History(), ""));
        for (const Ref<Window>& window : Scene::FindAll<Window>()) {
            state += " " + window->IdWindow + (window->Focus() ? "*" : "");
        }
        return state;
    }
};

TEST_F(Windows, StackHideAndReturnThroughTheHistory) {
    Start();
    WindowAgregator::SetWindow(Asset("B"));
    EXPECT_EQ(State(), "AB / A* B*");
    // The true hides the window on top, B, and leaves A below it showing.
    WindowAgregator::SetWindowWithParam(Asset("C"), true);
    EXPECT_EQ(State(), "ABC / A* C*");
    WindowAgregator::DisableAllPrevWindows();
    EXPECT_EQ(State(), "ABC / C*");
    // B comes back because it is the previous entry in the history. A was hidden as well and
    // returns only when B closes.
    Close("C");
    EXPECT_EQ(State(), "AB / B*");
    Close("B");
    EXPECT_EQ(State(), "A / A*");
    WindowAgregator::SetWindow(Asset("B"));
    Close("B");
    // The last window has nothing to return to, so it stays in the history and on screen. It
    // merely loses the focus.
    Close("A");
    EXPECT_EQ(State(), "A / A");
    // Closed windows are kept inactive and used again: opening B a second time made no fourth
    // window.
    EXPECT_EQ(Scene::FindAll<Window>(Inactive::Include).size(), 3u);
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(Windows, OneThatWasOpenedWhileItShowedIsStillFound) {
    Start();
    for (int time = 0; time < 3; ++time) {
        // Each call adds an entry to the history, though there is a single B on screen.
        WindowAgregator::SetWindow(Asset("B"));
    }
    WindowAgregator::SetWindow(Asset("C"));
    Close("C");
    WindowAgregator::SetWindowWithParam(Asset("C"), true);
    EXPECT_EQ(State(), "ABBBC / A* C*");
    Close("C");
    // This takes away one of the three B entries. The entry before it is B too, so the window must
    // show again instead of staying closed.
    Close("B");
    EXPECT_EQ(State(), "ABB / A* B*");
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(Windows, ButtonsActOnlyWithTheFocusAndAFadeEndsWhileTheGameIsPaused) {
    // Open sits at the left edge, clear of B's centred button. The second tap on it is thus
    // ignored because A has lost the focus, not because something covers it.
    Start(R"("children": [{"name": "Open", "RectTransform": {"anchor": "left", "size": 99}, "Button": {},
                           "ButtonOpen": {"targetWindow": "resources/WindowAssets/B"}}],)",
          R"("WindowPauseEvent": {"pauseOnEnable": true}, "AnimationTransition": {"timeAnimation": 0.5},
             "children": [{"name": "Close", "RectTransform": {"size": 99}, "Button": {}, "ButtonClose": {}}],)");
    run.Play("tap Open\ntap Open");
    EXPECT_EQ(State(), "AB / A B*");
    EXPECT_EQ(Time::Scale(), 0);
    run.Play("tap Close\ntap Close\nwait 0.2");
    // The time scale is 0 here, so the fade can only advance on unscaled time. It lasts 0.5 s and
    // is about half done.
    EXPECT_NEAR(Get<CanvasGroup>("B")->Alpha(), 0.5f, 0.05f);
    run.Wait(0.3);
    EXPECT_EQ(State(), "A / A*");
    EXPECT_EQ(Time::Scale(), 1);

    run.Play("tap Open");
    // Leaving the scene while B is open must lift the pause, or the next scene would start frozen.
    run.Enter("{}");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Windows, ASharedPanelGoesWithTheFocusAndItsButtonsServeThatWindow) {
    run.Write("Bar.json", R"({"children": [{"name": "Back", "Button": {}, "ButtonClose": {}}]})");
    // Both windows name the same panel, and the trailing comma is needed by Start.
    const std::string_view shares = R"("PanelsWindow": {"panels": ["Bar"]},)";
    Start(shares, shares);
    for (int time = 0; time < 2; ++time) {
        WindowAgregator::SetWindowWithParam(Asset("B"), true);
        // The path B/Back works only if the bar has moved under B, and its button must then close
        // B and not A.
        run.Play("wait 0.3\ntap B/Back\nwait 0.3");
        EXPECT_EQ(State(), "A / A*");
        // One bar is handed back and forth. The second round shows that it can move again after
        // its first return.
        ASSERT_EQ(Scene::FindAllNamed("Bar").size(), 1u);
        EXPECT_EQ(Scene::FindNamed("Bar")->Parent()->Name(), "A");
    }
    run.Enter("{}");
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(Windows, ACallerOpensTheMainWindowWhichTurnsToTheStoredTab) {
    *GameStats::NumberOfMainSubPanel = 1;
    // The null takes the plain Window out of B's template so that MainWindow can stand in for it.
    // The caller on A opens B after one second.
    Start(R"("WindowCaller": {"windowAsset": "resources/WindowAssets/B", "nextTime": 1},)",
          R"("Window": null, "MainWindow": {"pannelToggels": ["#One", "#Two"]}, "children": [{"template": "ui/tabs",
             "children": [{"template": "ui/tab", "name": "One", "with": {"on": true}}, {"template": "ui/tab", "name": "Two"}]}],)");
    run.Wait(1);
    EXPECT_EQ(State(), "AB / B*");
    // Tabs count from 0, so the stored 1 has already chosen Two. Tapping it again must neither
    // clear the selection nor add a second marker.
    run.Play("tap Two");
    EXPECT_EQ(Scene::FindAllNamed("Selected").size(), 1u);
    EXPECT_EQ(Scene::FindNamed("Selected")->Parent()->Name(), "Two");

    *GameStats::NumberOfMainSubPanel = 2;
    // Closing B brings back A, whose caller opens B once more after a second. B then reads the
    // stored 2, for which there is no tab.
    Close("B");
    run.Wait(1.2);
    EXPECT_THAT(run.TakeLog(LogLevel::Error), ElementsAre(HasSubstr("no tab 2")));
}

TEST_F(Windows, ABrokenHubLogsAndGoesOn) {
    Start();
    // This hub has neither a start window nor a window loader. It must report these lacks in the
    // order below and also survive the request for B.
    run.Enter(R"({"WindowAgregator": {"StateWindow": "Canvas"}})");
    WindowAgregator::SetWindowWithParam(Asset("B"), true);
    EXPECT_THAT(run.TakeLog(LogLevel::Error),
                ElementsAre("Not found start asset window.", HasSubstr("WindowAsset"),
                            HasSubstr("Add component LoadWindowInspector"), "Не найден ассет окна с  id = B"));

    run.Enter(R"({"template": "ui/hub", "with": {"start": "resources/WindowAssets/A"},
        "WindowAgregator": {"StateLoad": "InspectorLoad"}, "LoadWindowInspector": {"WindowsForScene":
            ["resources/WindowAssets/B", "resources/WindowAssets/C", {"id": "C", "window": "windowA"}]}})");
    // The id C is listed twice, once as an asset and once inline. That ends in one exception and
    // no window, after which B still opens as usual.
    WindowAgregator::SetWindow(Asset("C"));
    WindowAgregator::SetWindow(Asset("B"));
    EXPECT_THAT(run.TakeLog(LogLevel::Exception), ElementsAre(HasSubstr("two assets")));
    EXPECT_EQ(State(), "AB / A* B*");
}

/// The shipped pause and settings windows, as a player of each language sees them on each shape of screen.
TEST_F(Windows, FitInEveryLanguageOnEveryScreen) {
    for (const char* language : {"English", "Russian", "German", "Spanish", "French", "Italian", "Portuguese",
                                 "Chinese", "Japanese", "Korean"}) {
        run.Relaunch([&](playtest::Settings& settings) { settings.run.language = language; });
        run.Enter(R"({"template": "ui/hub", "with": {"start": "resources/WindowAssets/Training"}})");
        // These are a 4:3, a 16:9 and a longer 13:6 screen. The script ends back on Training,
        // where the next size has to begin.
        for (const char* size : {"1024 768", "1280 720", "1560 720"}) {
            // A failed step throws. Catching it here names the language and size and lets the
            // other combinations run.
            EXPECT_NO_THROW(
                run.Play(fmt::format("resize {}\nwait 0.3\naudit\ntap PauseButton\nwait 0.3\naudit\n"
                                     "tap OpenSettings\nwait 0.3\naudit\ntap Done\nwait 0.3\ntap Resume\n"
                                     "wait 0.3\nexpect window Training\nexpect errors 0",
                                     size)))
                << language << " at " << size;
        }
    }
}

}  // namespace
}  // namespace game
