/*
 * Puts the consent plug-in behind static methods and events. Each method hands one operation to
 * BridgeHolder, which makes the bridge at first use, and unpacks the answer as a bool or a text.
 * Messages travel the other way, from the bridge to onPolicyHandler and through the table to the
 * events.
 */
#pragma once

#include "game/services/bridge/plugin_facade.h"

namespace game::GDPRController {

/// The consent plug-in, which owns the policy windows, what has been accepted and the addresses of the legal texts.
/// Nothing is kept here: every question goes to the plug-in.
class Policy final : public PluginFacade<Policy> {
public:
    // The bridge keeps a reference to this table, so it has to outlive the bridge.
    static const PluginTable kPlugin;

    static inline StaticEvent<> Ready;
    static inline StaticEvent<> Shown;
    static inline StaticEvent<std::string> Error;
    static inline StaticEvent<std::string> Accepted;
    static inline StaticEvent<std::string> Revoked;

    // Needs no Policy instance, since the bridge is made on demand. On Android, though, messages
    // can arrive only after the component's activation has registered the proxy.
    static void ShowPolicyContent() { Bridge::Call(SHOW_POLICY_CONTENT); }
    static void ShowRegisterPolicyContent() { Bridge::Call(SHOW_REGISTER_POLICY_CONTENT); }
    static void AcceptBasePolicy() { Bridge::Call(ACCEPT_BASE_POLICY); }
    static void AcceptRegisterPolicy() { Bridge::Call(ACCEPT_REGISTER_POLICY); }

    // The type asked for has to match the operation's kind, Text here, or std::get throws
    // std::bad_variant_access.
    static std::string GetPrivacyUrl() { return Bridge::Call<std::string>(GET_PRIVACY_URL); }
    static std::string GetEulaUrl() { return Bridge::Call<std::string>(GET_EULA_URL); }
    static std::string GetTosUrl() { return Bridge::Call<std::string>(GET_TOS_URL); }
    static std::string GetBaseText() { return Bridge::Call<std::string>(GET_BASE_TEXT); }
    static std::string GetRegisterText() { return Bridge::Call<std::string>(GET_REGISTER_TEXT); }

    // False means either "no" or a failed call. The stub bridges answer false to all of these, so
    // there a policy is neither accepted nor required.
    static bool IsReady() { return Bridge::Call<bool>(IS_POLICY_READY); }
    static bool IsBasePolicyAccepted() { return Bridge::Call<bool>(IS_BASE_POLICY_ACCEPTED); }
    static bool IsRegisterPolicyAccepted() { return Bridge::Call<bool>(IS_REGISTER_POLICY_ACCEPTED); }
    static bool IsBasePolicyRequired() { return Bridge::Call<bool>(IS_BASE_POLICY_REQUIRED); }
    static bool IsRegisterPolicyRequired() { return Bridge::Call<bool>(IS_REGISTER_POLICY_REQUIRED); }

    // Its signature is fixed by MonoPMessageDelegate, as the table stores its address. The flag is
    // the facade's own, so the bridge's DebugMode does not affect these lines.
    static void onPolicyHandler(const std::string& name, const std::string& data) {
        kPlugin.Dispatch(name, data, *DebugMode);
    }

private:
    using Bridge = BridgeHolder<Policy>;

    static const PluginOperation SHOW_POLICY_CONTENT, SHOW_REGISTER_POLICY_CONTENT, ACCEPT_BASE_POLICY,
        ACCEPT_REGISTER_POLICY, GET_PRIVACY_URL, GET_EULA_URL, GET_TOS_URL, GET_BASE_TEXT, GET_REGISTER_TEXT,
        IS_POLICY_READY, IS_BASE_POLICY_ACCEPTED, IS_REGISTER_POLICY_ACCEPTED, IS_BASE_POLICY_REQUIRED,
        IS_REGISTER_POLICY_REQUIRED;
};

using NativeBridge = BridgeHolder<Policy>;

/// Does nothing: the plug-in itself decides when a new player sees the policy.
class GDPR final : public Component {
public:
    Routine DelayedShowPolicy();
};

}  // namespace game::GDPRController
