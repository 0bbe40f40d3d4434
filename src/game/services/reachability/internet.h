#pragma once

#include "game/services/bridge/plugin_facade.h"

namespace game::VynNetworkReachability {

/// The plug-in that checks whether an address can be reached. Its findings come back as events.
class Internet final : public PluginFacade<Internet> {
public:
    static const PluginTable kPlugin;

    static inline StaticEvent<> ConnectionSucceeded;
    static inline StaticEvent<std::string> ConnectionNotEstablished;
    static inline StaticEvent<std::string> ConnectionStateChanged;

    /// Against the plug-in's own address.
    static void CheckInternetAccess();
    static void CheckInternetAccess(const std::string& url);
    static void StartInternetChecking(const std::string& url, int timeInterval);
    static void StopInternetChecking();

    static void onVynNetworkReachabilityHandler(const std::string& name, const std::string& data) {
        kPlugin.Dispatch(name, data, *DebugMode);
    }
};

using NativeBridge = BridgeHolder<Internet>;

}  // namespace game::VynNetworkReachability
