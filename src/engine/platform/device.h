#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/platform/language.h"

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

enum class SleepTimeout { SystemSetting, NeverSleep };

/// The machine that the game runs on.
class Device {
public:
    /// The engine has no authoring editor; what the game does only inside one hangs on this.
    static constexpr bool kInsideEditor = false;

    /// Made once and kept with the save, so a copied profile folder is a working backup.
    static std::string UniqueIdentifier();
    /// The run's option, else the language of the user's locale. A simulated run without the option is in English.
    static SystemLanguage Language();
    static std::string_view ApplicationVersion();

    /// Reachable unless the run is offline: the shipped services are in process and need no real network.
    static NetworkReachability Reachability();
    /// Simulates losing or regaining the network.
    static void SetReachability(NetworkReachability reachability);

    /// The window keeps the screen saver away while this is NeverSleep.
    static SleepTimeout ScreenSleepTimeout();
    static void SetScreenSleepTimeout(SleepTimeout timeout);

    /// Hands an http, https or store address to the user's browser; any other is refused with an error line.
    /// A simulated run only logs it.
    static void OpenUrl(const std::string& url);
    /// Raised for every address that OpenUrl accepts.
    static inline StaticEvent<std::string> onUrlOpened;
};

}  // namespace engine
