/*
 * Starts one-off and periodic connection checks in the native plug-in. The methods return nothing:
 * a finding comes in later as a named message, which onVynNetworkReachabilityHandler passes to
 * kPlugin, whose rows tie the name to an event.
 */
#include "game/services/reachability/internet.h"

namespace game::VynNetworkReachability {
namespace {

constexpr PluginOperation CHECK_INTERNET_ACCESS{
    .method = "checkInternetAccess", .line = "Internet access check", .appleLine = "Internet access check: "};
// Takes its method name from the operation above, so both overloads of CheckInternetAccess reach
// the same plug-in method and differ only in the argument.
constexpr PluginOperation CHECK_INTERNET_ACCESS_AT{CHECK_INTERNET_ACCESS.method, "Internet access check: {0}"};
constexpr PluginOperation START_INTERNET_CHECKING{
    "startInternetChecking", "Start periodic checking Internet access using a specific link: {0} at intervals: {1}"};
constexpr PluginOperation STOP_INTERNET_CHECKING{"stopInternetChecking", "Stop periodically checking Internet access"};

// Shared by the iOS and the Mac entry of the table, which keeps the two lines alike.
constexpr std::string_view kStubMessageLine = "MessageName: {0}; MessageData:  {1}";

}  // namespace

const PluginTable Internet::kPlugin{
    .objectName = "VynNetworkReachability",
    .vynLogger = VynLogger("VynNetworkReachability: "),
    .androidClass = "com.kuvo.engineiternetcheck.EngineInternetCheck",
    .callbackInterface = "com.kuvo.engineiternetcheck.JavaMessageHandler",
    .handlerName = "onVynNetworkReachabilityHandler",
    .handler = &onVynNetworkReachabilityHandler,
    .messages =
        {
            {"connectionSucceeded", "Ready to connect event successfully processed", &ConnectionSucceeded},
            {"connectionNotEstablished", "Not ready to connect event successfully processed: {0}",
             &ConnectionNotEstablished},
            {"connectionStateChanged", "The state of the Internet connection has changed to: {0}",
             &ConnectionStateChanged},
        },
    .iOSMessageLine = kStubMessageLine,
    .macMessageLine = kStubMessageLine,
};

void Internet::CheckInternetAccess() {
    NativeBridge::Call(CHECK_INTERNET_ACCESS);
}

void Internet::CheckInternetAccess(const std::string& url) {
    NativeBridge::Call(CHECK_INTERNET_ACCESS_AT, {url});
}

// The order of the arguments matters: the address belongs to {0} of the operation's line and the
// interval to {1}.
void Internet::StartInternetChecking(const std::string& url, int timeInterval) {
    NativeBridge::Call(START_INTERNET_CHECKING, {url, timeInterval});
}

void Internet::StopInternetChecking() {
    NativeBridge::Call(STOP_INTERNET_CHECKING);
}

}  // namespace game::VynNetworkReachability
