/*
 * Queues messages for the game's proxy and claims the single StandIns instance. A queued call
 * holds copies of the handle and texts, so it reaches the listener that was set at sending time.
 */
#include "standins/plugin_stand_in.h"

#include "engine/platform/device.h"
#include "game/foundation/singleton.h"

namespace standins {

void PluginStandIn::Send(const std::string& name, const std::string& data) {
    if (listener) {
        CallAfterReal(0, [proxy = listener, name, data] { proxy->Call("onMessage", {name, data}); });
    }
}

bool PluginStandIn::Online() {
    return Device::Reachability() != NetworkReachability::NotReachable;
}

void StandIns::OnWake() {
    game::ClaimInstance(Service<Ref<StandIns>>(), *this);
}

namespace {

const Registration<StandIns> registration;

}  // namespace
}  // namespace standins
