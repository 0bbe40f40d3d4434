/*
 * Supplies the data that makes the generic bridges serve the consent plug-in. Each operation joins
 * an Android method name to its log line and kind of result, and the table joins each incoming
 * message name to one of Policy's events. Calls go out through the operations; messages come back
 * through onPolicyHandler, which searches the table. The names are plain strings, so a misspelt
 * one compiles and shows up only when the call fails or the message is ignored.
 */
#include "game/services/consent/policy.h"

namespace game::GDPRController {
namespace {

using Result = PluginOperation::Result;

constexpr float kPolicyDelay = 1;
// Here {0} is the message's name and {1} its data, as Deliver passes them; in the lines of the
// messages below, {0} is the data.
constexpr std::string_view kStubMessageLine = "GDPRController:  MessageName:  {0}; MessageData:  {1}";

}  // namespace

// The designators have to keep the order of PluginTable's members. With this lookup mode a class
// missing at activation raises an exception there, while later calls search again under the guard
// and fall back to false or the empty text.
const PluginTable Policy::kPlugin{
    .objectName = "GDPRController",
    .vynLogger = VynLogger("GDPRController: "),
    .androidClass = "com.kuvo.enginegdpr.EngineGDPR",
    .lookup = ClassLookup::WithinEachCall,
    .callbackInterface = "com.kuvo.enginegdpr.JavaMessageHandler",
    .handlerName = "onPolicyHandler",
    .handler = &onPolicyHandler,
    .messages =
        {
            {"policyReady", "Policy ready event handled", &Ready},
            {"policyShown", "Policy shown event handled", &Shown},
            {"policyError", "Policy error event handled: {0}", &Error},
            {"policyAccepted", "Policy accepted event handled: {0}", &Accepted},
            {"policyRevoked", "Policy revoked event handled: {0}", &Revoked},
        },
    .iOSMessageLine = kStubMessageLine,
    .macMessageLine = kStubMessageLine,
};

// With no kind given the result is None, so the call yields an empty value and the line needs no
// placeholder.
const PluginOperation Policy::SHOW_POLICY_CONTENT{"showPolicyContent", "Policy window shown"};
const PluginOperation Policy::SHOW_REGISTER_POLICY_CONTENT{"showRegisterPolicyContent",
                                                           "Policy window shown for register"};
const PluginOperation Policy::ACCEPT_BASE_POLICY{"acceptBasePolicy", "Base policy accepted"};
const PluginOperation Policy::ACCEPT_REGISTER_POLICY{"acceptRegisterPolicy", "Register policy accepted"};
// These calls pass no arguments, so {0} is already the result.
const PluginOperation Policy::GET_PRIVACY_URL{"getPrivacyUrl", "Request for privacy url: {0}", Result::Text};
const PluginOperation Policy::GET_EULA_URL{"getEulaUrl", "Request for EULA url: {0}", Result::Text};
const PluginOperation Policy::GET_TOS_URL{"getTosUrl", "Request for TOS url: {0}", Result::Text};
const PluginOperation Policy::GET_BASE_TEXT{.method = "getBaseText",
                                            .line = "Request for base text: {0}",
                                            .result = Result::Text,
                                            .mockText = "Basic Policy Test Text"};
const PluginOperation Policy::GET_REGISTER_TEXT{.method = "getRegisterText",
                                                .line = "Request for register text: {0}",
                                                .result = Result::Text,
                                                .mockText = "Register Policy Test Text"};
const PluginOperation Policy::IS_POLICY_READY{"isPolicyReady", "Policy window is ready to show: {0}", Result::Flag};
// The colon is missing only from the mock's line; the other bridges write the one above it.
const PluginOperation Policy::IS_BASE_POLICY_ACCEPTED{.method = "isBasePolicyAccepted",
                                                      .line = "Base policy is ready for display: {0}",
                                                      .result = Result::Flag,
                                                      .mockLine = "Base policy is ready for display {0}"};
const PluginOperation Policy::IS_REGISTER_POLICY_ACCEPTED{"isRegisterPolicyAccepted",
                                                          "Registrer policy is ready for display: {0}", Result::Flag};
const PluginOperation Policy::IS_BASE_POLICY_REQUIRED{"isBasePolicyRequired", "Request to show base policy: {0}",
                                                      Result::Flag};
const PluginOperation Policy::IS_REGISTER_POLICY_REQUIRED{"isRegisterPolicyRequired",
                                                          "Request to show policy for registration: {0}", Result::Flag};

// An awaiting caller goes on after one second; nothing follows the wait.
Routine GDPR::DelayedShowPolicy() {
    co_await Seconds(kPolicyDelay);
}

namespace {

const Registration<GDPR> registration;

}  // namespace
}  // namespace game::GDPRController
