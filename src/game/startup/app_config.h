#pragma once

#include <functional>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// Checks the two shipped configuration files when it wakes, and fills VynAppParamsInside. A file that is missing or
/// incomplete ends the program with a failure, at the end of the frame.
class VynParseJsonConfig final : public Component {
public:
    static inline RunLocal<Ref<VynParseJsonConfig>> Instance;
    /// Whether each accepted parameter is logged.
    static inline RunLocal<bool> DebugMode{true};
    /// The application's parameters have been accepted.
    static inline RunLocal<bool> isInit;
    static inline StaticEvent<> Init;

    /// Runs the callback now if they have been, else when they are.
    static void isParseEnd(std::function<void()> callback);

private:
    void OnWake() override { LoadPlugin(); }
    void LoadPlugin();
    static void ReadFile(std::string_view name, void (*check)(std::string_view text));
    static void parseAppParams(std::string_view text);
    static void parseDefaultParams(std::string_view text);
    static void EndInit();
};

}  // namespace game
