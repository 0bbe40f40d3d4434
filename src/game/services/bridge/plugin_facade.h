#pragma once

#include <exception>

#include "engine/scene/engine.h"
#include "game/foundation/singleton.h"
#include "game/services/bridge/native_bridge.h"

namespace game {

/// Holds the bridge of one facade. Each plug-in's namespace knows its own as `NativeBridge`.
template <class Facade>
class BridgeHolder {
public:
    static bool GetDebugMode() { return Bridge().DebugMode; }
    static void SetDebugMode(bool debugMode) { Bridge().DebugMode = debugMode; }
    static void Activate(std::string_view objectName, std::string_view handlerName) {
        Bridge().Activate(objectName, handlerName);
    }

    template <class Result = void>
    static Result Call(const PluginOperation& operation, const INativeBridge::Arguments& arguments = {}) {
        [[maybe_unused]] const AndroidValue result = Bridge().Call(operation, arguments);
        if constexpr (!std::is_void_v<Result>) {
            return std::get<Result>(result);
        }
    }

private:
    static INativeBridge& Bridge() {
        if (!*nativeBridge) {
            *nativeBridge = INativeBridge::For(Facade::kPlugin);
        }
        return **nativeBridge;
    }

    static inline RunLocal<std::unique_ptr<INativeBridge>> nativeBridge;
};

/// Makes a listener for the plug-in's messages, which may come on any thread, of an action that touches the scene: the
/// action runs on the main thread, and not once `owner` is destroyed.
template <class Action>
auto OnMainThread(const Component& owner, Action action) {
    return [action = owner.WhileAlive(action)] { Application::RunOnMainThread(action); };
}

/// Base of the component through which the game talks to a native plug-in; `Facade::kPlugin` is its table. The
/// bootstrap makes it, and it lives for the run.
///
/// Its events are raised on whichever thread the plug-in reports on: a listener that touches the scene goes through
/// Application::RunOnMainThread, or is made by OnMainThread.
template <class Facade>
class PluginFacade : public Component {
public:
    /// Whether the facade writes its own lines. Those of calls depend on the bridge's flag.
    static inline RunLocal<bool> DebugMode{true};
    static inline RunLocal<Ref<Facade>> Instance;

    /// For whoever added the component: an exception cannot leave OnWake.
    void RethrowFailedActivation() const {
        if (activationFailure) {
            std::rethrow_exception(activationFailure);
        }
    }

protected:
    void OnWake() final {
        try {
            LoadPlugin();
        } catch (const std::exception&) {
            activationFailure = std::current_exception();
        }
    }

private:
    void LoadPlugin() {
        if (ClaimInstance(*Instance, static_cast<Facade&>(*this))) {
            Owner().SetName(std::string(Facade::kPlugin.objectName));
            BridgeHolder<Facade>::Activate(Owner().Name(), Facade::kPlugin.handlerName);
        }
    }

    std::exception_ptr activationFailure;
};

}  // namespace game
