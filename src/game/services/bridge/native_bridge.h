#pragma once

#include <memory>

#include "game/services/bridge/plugin_table.h"

namespace game {

enum class BridgeKind { Android, iOS, Mac, Mock };

/// Set by the CMake option LEDGELINE_BRIDGE.
extern const BridgeKind kBuiltBridge;

/// The way to one plug-in on one platform. For the main thread.
class INativeBridge {
public:
    using Arguments = std::vector<AndroidValue>;

    /// What the bridges of this run are made as, each at its first use.
    static inline RunLocal<BridgeKind> kind{kBuiltBridge};
    static std::unique_ptr<INativeBridge> For(const PluginTable& plugin);

    explicit INativeBridge(const PluginTable& plugin) : plugin(plugin) {}
    virtual ~INativeBridge() = default;

    /// Connects the plug-in's messages to its facade.
    virtual void Activate(std::string_view objectName, std::string_view handlerName) = 0;
    /// A failed call is logged and gives false or the empty text.
    virtual AndroidValue Call(const PluginOperation& operation, const Arguments& arguments) = 0;

    /// Whether every call writes its line.
    bool DebugMode = false;

protected:
    const PluginTable& plugin;
};

class AndroidBridge final : public INativeBridge {
public:
    using INativeBridge::INativeBridge;

    void Activate(std::string_view objectName, std::string_view handlerName) override;
    AndroidValue Call(const PluginOperation& operation, const Arguments& arguments) override;

private:
    static constexpr std::string_view ACTIVATE = "setDelegateHandler";

    void InitAndroidClass();
    void Register(const AndroidHandle& activity) const;
    /// The proxy through which the plug-in sends its messages, on any thread.
    AndroidHandle JavaMessageHandler() const;
    AndroidValue Invoke(const PluginOperation& operation, const Arguments& arguments) const;

    AndroidHandle playerActivityContext;
};

/// Reaches no plug-in: it writes lines, and answers false or the empty text.
class StubBridge : public INativeBridge {
public:
    using INativeBridge::INativeBridge;

    void Activate(std::string_view objectName, std::string_view handlerName) final;
    AndroidValue Call(const PluginOperation& operation, const Arguments& arguments) final;

protected:
    /// Activation passes an empty operation.
    virtual std::string_view Prefix(const PluginOperation& operation) const = 0;
    /// Empty where the line is the Android one.
    virtual std::string_view OwnLine(const PluginOperation& operation) const { return operation.appleLine; }
    virtual AndroidValue Answer(const PluginOperation& operation) const;
    virtual void Write(std::string_view line) const { Log::Info(line); }
    void Deliver(std::string_view line, const std::string& name, const std::string& data) const;
};

class iOSBridge final : public StubBridge {
public:
    using StubBridge::StubBridge;
    /// The entry for native callbacks.
    void OnMessage(const std::string& name, const std::string& data) const {
        Deliver(plugin.iOSMessageLine, name, data);
    }

private:
    std::string_view Prefix(const PluginOperation&) const override { return "Call iOS. "; }
    void Write(std::string_view line) const override { plugin.vynLogger.Log(line); }
};

class MacBridge final : public StubBridge {
public:
    using StubBridge::StubBridge;
    /// The entry for native callbacks.
    void OnMessage(const std::string& name, const std::string& data) const {
        Deliver(plugin.macMessageLine, name, data);
    }

private:
    std::string_view Prefix(const PluginOperation& operation) const override {
        return operation.macPrefix.empty() ? plugin.macPrefix : operation.macPrefix;
    }
};

class MockBridge final : public StubBridge {
public:
    using StubBridge::StubBridge;

private:
    std::string_view Prefix(const PluginOperation&) const override { return "Call Mock. "; }
    std::string_view OwnLine(const PluginOperation& operation) const override { return operation.mockLine; }
    AndroidValue Answer(const PluginOperation& operation) const override;
};

}  // namespace game
