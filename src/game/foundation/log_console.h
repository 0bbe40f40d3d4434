#pragma once

#include <deque>
#include <string>

#include "engine/render/immediate_gui.h"
#include "game/prelude.h"

namespace game {

/// How testers unlock the log console in this build: the resource "LogConsoleSettings".
class LogConsoleSettings final : public DataAsset {
public:
    static void Describe(Schema<LogConsoleSettings>& schema);
    static Ref<LogConsoleSettings> OfThisBuild();

    /// While it is empty the console cannot be unlocked.
    std::string password;
    /// Taps on a ButtonLogger that arm the console.
    int unlockTaps = 10;
};

/// A window that shows the log to testers. A ButtonLogger arms it, a password unlocks it, and it stays unlocked on
/// this device until it is closed.
class VynLoggerConsole final : public Component {
public:
    struct Log {
        std::string timestamp;
        std::string message;
        /// The path of the object that the line is about.
        std::string stackTrace;
        LogLevel type = LogLevel::Info;
        /// In `collapsedLogs`, how often the line stands in `logs`.
        int logCount = 1;
    };

    enum class WindowSize { FullScreen, HalfSize };

    static constexpr std::size_t kMostLines = 300;

    static inline RunLocal<Ref<VynLoggerConsole>> Instance;
    static inline RunLocal<std::deque<Log>> logs;
    static inline RunLocal<std::deque<Log>> collapsedLogs;
    /// While this is set and start-up has not finished, loggers feed the lists directly.
    static inline RunLocal<bool> customCodeEnable;
    static inline RunLocal<bool> customCodeIsInit;
    /// Set to arm the console: it then asks for the password or, if unlocked, shows or hides its window.
    static inline RunLocal<bool> vynLoggerEnable;
    static inline RunLocal<bool> enableConsole{true};

    static void ClearLogs();

    bool Visible() const { return visible; }
    const GuiRect& WindowRect() const { return windowRect; }

private:
    void OnWake() override;
    void OnEnable() override { Listen(ImmediateGui::onGui, &VynLoggerConsole::Draw); }

    void SetCapturing(bool capturing);
    void Arm();
    void Draw(ImmediateGui* gui);
    void DrawPrompt(ImmediateGui& gui);
    void FitWindow();
    void DrawContent(ImmediateGui& gui);
    void DrawRow(ImmediateGui& gui, const Log& line) const;
    void DrawToolbar(ImmediateGui& gui, float side);

    Vec2 scrollPosition{0};
    bool visible = false;
    /// Whether the prompt is shown.
    bool password = false;
    bool isCollapsed = false;
    bool showStackTrace = false;
    WindowSize windowSize = WindowSize::FullScreen;
    std::string passwordForConsole;
    GuiRect titleBarRect;
    GuiRect windowRect;
    /// Kept free below the window for an advertising banner.
    float bannerSpace = 0;
    Subscription capture;
};

}  // namespace game
