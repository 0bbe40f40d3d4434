/*
 * Answers the game's questions about its machine and hands addresses to the user's browser.
 * Language, network state and sleep timeout live in one shared DeviceState that starts from the
 * run's options and the environment; the setters change only that record. An address is checked
 * first, then logged and announced to listeners, and only then passed to a child process.
 */
#include "engine/platform/device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/unicode.h"

namespace engine {
namespace {

// These are compared with a lowered address, so new entries must be in lower case.
constexpr std::array<std::string_view, 5> kOpenableSchemes = {"http://", "https://", "market://", "amzn://",
                                                              "itms-apps://"};

SystemLanguage ChooseLanguage() {
    const RunOptions& options = Run::Options();
    if (!options.language.empty()) {
        // A language option that cannot be parsed gives Unknown; it does not fall back to the
        // locale.
        return ParseEnum<SystemLanguage>(options.language).value_or(SystemLanguage::Unknown);
    }
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A simulated run ignores the environment, so its language does not depend on the machine.
        // A variable that is set but empty counts as unset.
        const char* locale = options.simulated ? nullptr : std::getenv(variable);
        if (locale && *locale) {
            return LanguageOfLocale(locale);
        }
    }
    return SystemLanguage::English;
}

struct DeviceState {
    SystemLanguage language = ChooseLanguage();
    NetworkReachability reachability =
        Run::Options().offline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalAreaNetwork;
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
};

bool MayBeOpened(const std::string& url) {
    const std::string lowered = ToLower(url);
    // Refuses control characters such as line breaks. The byte is taken as unsigned because UTF-8
    // bytes above 127 could otherwise be negative and be refused too.
    return std::ranges::any_of(kOpenableSchemes,
                               [&](std::string_view scheme) { return lowered.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

void StartBrowser(std::string url) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error and need not set errno. The address is an argument of its
    // own, so no shell interprets its characters.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Error(fmt::format("Cannot start {}: {}", program, std::generic_category().message(error)));
        return;
    }
    // A child that ends stays a zombie until someone waits for it. The detached thread does so
    // without holding up the game.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

std::string Device::UniqueIdentifier() {
    return Preferences().DeviceIdentifier();
}

SystemLanguage Device::Language() {
    return Service<DeviceState>().language;
}

std::string_view Device::ApplicationVersion() {
    return Run::Options().version;
}

NetworkReachability Device::Reachability() {
    return Service<DeviceState>().reachability;
}

void Device::SetReachability(NetworkReachability reachability) {
    Service<DeviceState>().reachability = reachability;
}

SleepTimeout Device::ScreenSleepTimeout() {
    return Service<DeviceState>().sleepTimeout;
}

void Device::SetScreenSleepTimeout(SleepTimeout timeout) {
    Service<DeviceState>().sleepTimeout = timeout;
}

void Device::OpenUrl(const std::string& url) {
    if (!MayBeOpened(url)) {
        Log::Error(fmt::format("\"{}\" is not a web or store address, so it is not opened", url));
        return;
    }
    Log::Info("Opening " + url);
    onUrlOpened(url);
    if (!Run::Options().simulated) {
        StartBrowser(url);
    }
}

}  // namespace engine
