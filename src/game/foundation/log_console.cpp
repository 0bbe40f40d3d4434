/*
 * Draws the testers' log window and handles its unlocking. Setting `vynLoggerEnable` makes the
 * next Draw call Arm, which toggles the window if the unlock key is in the preferences and
 * otherwise toggles the password prompt. The right password stores that key, and the Close button
 * deletes it. While capturing is on, lines of the engine's log go to VynLogger; the window itself
 * draws from the static lists `logs` and `collapsedLogs`.
 */
#include "game/foundation/log_console.h"

#include "engine/content/content.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "game/foundation/singleton.h"
#include "game/foundation/vyn_logger.h"

namespace game {
namespace {

constexpr std::string_view kUnlockedKey = "VynLogger";
constexpr const char* windowTitle = "VynLoggerConsole";
constexpr float margin = 20;
constexpr float fontSize = 25;
constexpr int kWindowId = 123456;
constexpr float kTitleBarWidth = 10000;
constexpr std::size_t kLongestPassword = 25;
constexpr float kPromptFontSize = 40;

// Each of these divides a side of the screen or of the window.
constexpr glm::ivec2 kPromptPlaceDivisor{150, 100};
constexpr glm::ivec2 kPromptSizeDivisor{7, 20};
constexpr int kTitleBarDivisor = 20;
constexpr float kBannerDivisor = 15;
constexpr float kToolbarDivisor = 15;
constexpr float kCountBoxDivisor = 20;

Color ColorOf(LogLevel level) {
    constexpr Color kRed{1, 0, 0};
    constexpr Color kYellow{1, 1, 0};
    return level == LogLevel::Info ? Color() : level == LogLevel::Warning ? kYellow : kRed;
}

}  // namespace

void LogConsoleSettings::Describe(Schema<LogConsoleSettings>& schema) {
    schema.Field("password", &LogConsoleSettings::password);
    schema.Field("unlockTaps", &LogConsoleSettings::unlockTaps);
}

Ref<LogConsoleSettings> LogConsoleSettings::OfThisBuild() {
    return Content::Load<LogConsoleSettings>("resources/LogConsoleSettings");
}

// The lists are cleared together because `logCount` in one counts lines of the other.
void VynLoggerConsole::ClearLogs() {
    logs->clear();
    collapsedLogs->clear();
}

void VynLoggerConsole::OnWake() {
    if (!ClaimInstance(*Instance, *this)) {
        return;
    }
    titleBarRect = {0, 0, kTitleBarWidth, static_cast<float>(Screen::Size().x / kTitleBarDivisor)};
    // A console unlocked in an earlier run shows its window again from the start and captures
    // without being armed.
    visible = *enableConsole && Preferences().HasKey(kUnlockedKey);
    SetCapturing(visible);
}

void VynLoggerConsole::SetCapturing(bool capturing) {
    // Dropping the earlier subscription first keeps a repeated call from adding a second listener,
    // which would record a line twice. With false, this is the whole effect.
    capture.Cancel();
    if (capturing) {
        capture = engine::Log::onLine.Add(
            this, [](const LogLine& line) { VynLogger::Logger.HandleLog(line.text, line.source, line.level); });
    }
}

// Takes back the request first, so that setting `vynLoggerEnable` once gives one toggle and not
// one per draw. An empty password keeps the prompt away, since the typed text starts empty too and
// would match it at once.
void VynLoggerConsole::Arm() {
    *vynLoggerEnable = false;
    const bool isUnlocked = Preferences().HasKey(kUnlockedKey);
    if (isUnlocked) {
        visible = !visible;
    } else {
        password = !password && !LogConsoleSettings::OfThisBuild()->password.empty();
    }
    SetCapturing(isUnlocked && visible);
}

void VynLoggerConsole::Draw(ImmediateGui* gui) {
    if (*enableConsole && *vynLoggerEnable) {
        Arm();
    }
    if (password) {
        DrawPrompt(*gui);
    } else if (visible) {
        FitWindow();
        gui->Window(kWindowId, windowRect, windowTitle, titleBarRect.height, [&] { DrawContent(*gui); });
    }
}

void VynLoggerConsole::DrawPrompt(ImmediateGui& gui) {
    // On a screen of 2100 by 1000 the prompt stands at 14, 10 and measures 300 by 50.
    const Vec2 place = Screen::Size() / kPromptPlaceDivisor;
    const Vec2 size = Screen::Size() / kPromptSizeDivisor;
    gui.TextField({place.x, place.y, size.x, size.y}, passwordForConsole, kLongestPassword,
                  {.fontSize = kPromptFontSize}, /*secret=*/true);
    // The text is compared at each draw, so the prompt needs no confirming button: it closes once
    // the whole password stands in the field.
    if (passwordForConsole == LogConsoleSettings::OfThisBuild()->password) {
        password = false;
        passwordForConsole.clear();
        visible = !visible;
        // OnWake and Arm test whether the key exists and do not read its text.
        Preferences().SetString(kUnlockedKey, "true");
        SetCapturing(true);
    }
}

// Runs before the window is drawn, so a change of `windowSize` shows at the next draw. Half size
// halves the height on an upright screen and the width on any other.
void VynLoggerConsole::FitWindow() {
    const Vec2 screen = Screen::Size();
    const Vec2 full = screen - 2 * margin;
    const Vec2 half = screen / 2.0f - 2 * margin;
    const bool isFull = windowSize == WindowSize::FullScreen;
    // A height of 0 marks a window that has not been placed yet; later calls leave its position
    // alone.
    if (windowRect.height == 0) {
        windowRect = {margin, margin, full.x, full.y};
    }
    if (screen.y > screen.x) {
        // The strip is a fifteenth of the height left by the previous call, so at full size the
        // two settle over a few draws: where `full.y` is 1600, the height nears 1500 and the strip
        // 100.
        bannerSpace = windowRect.height / kBannerDivisor;
        windowRect.height = isFull ? full.y - bannerSpace : half.y;
    } else {
        bannerSpace = windowRect.width / kBannerDivisor;
        windowRect.width = isFull ? full.x : half.x;
        windowRect.height = full.y - bannerSpace;
    }
}

void VynLoggerConsole::DrawContent(ImmediateGui& gui) {
    const float toolbarSide = windowRect.width / kToolbarDivisor;
    gui.ScrollView(scrollPosition, toolbarSide, [&] {
        for (const Log& line : isCollapsed ? *collapsedLogs : *logs) {
            DrawRow(gui, line);
        }
    });
    DrawToolbar(gui, toolbarSide);
}

void VynLoggerConsole::DrawRow(ImmediateGui& gui, const Log& line) const {
    const float boxSide = windowRect.width / kCountBoxDivisor;
    // A collapsed row leaves room for its count box: in a window 1000 wide the box is 50 and the
    // text 1000 - 2 * (50 + 20) = 860.
    const float textWidth = isCollapsed ? windowRect.width - 2 * (boxSide + margin) : 0;
    const GuiStyle labelStyle{.fontSize = fontSize, .color = ColorOf(line.type), .size = {textWidth, 0}};
    // The object path replaces the message in either list. A collapsed row carries no timestamp,
    // as it can stand for several lines.
    gui.Label(showStackTrace ? line.stackTrace
              : isCollapsed  ? line.message
                             : line.timestamp + line.message,
              labelStyle);
    if (isCollapsed) {
        gui.SameRow();
        gui.Box(std::to_string(line.logCount),
                {.fontSize = fontSize, .color = labelStyle.color, .size = Vec2(boxSide)});
    }
}

void VynLoggerConsole::DrawToolbar(ImmediateGui& gui, float side) {
    const auto style = [side](float width, std::string tooltip) {
        // The font is half the bar's height without the fraction: a window 1000 wide gives a bar
        // of 66.7 and a font of 33.
        return GuiStyle{.fontSize = std::trunc(side / 2), .size = {width, side}, .tooltip = std::move(tooltip)};
    };
    const bool isFull = windowSize == WindowSize::FullScreen;
    if (gui.Button(isFull ? "FS" : "1/2", style(side, ""))) {
        windowSize = isFull ? WindowSize::HalfSize : WindowSize::FullScreen;
    }
    gui.SameRow();
    gui.Toggle(isCollapsed, " Collapse", style(side, "Hide repeated messages."));
    gui.SameRow();
    gui.Toggle(showStackTrace, "StackTrace", style(side, "Show log stack traces."));
    gui.SameRow();
    if (gui.Button("Clear", style(-2, "Clear the contents of the console."))) {
        ClearLogs();
    }
    gui.SameRow();
    if (gui.Button("Close", style(-1, "Close console window."))) {
        // Hiding the window would not lock it: Arm goes by the key, so its removal is what brings
        // the prompt back.
        Preferences().DeleteKey(kUnlockedKey);
        visible = false;
    }
}

namespace {

const Registration<LogConsoleSettings, VynLoggerConsole> registration;

}  // namespace
}  // namespace game
