/*
 * Connects buttons to the plug-in's legal texts and policy windows, and to scene changes. The
 * addresses are asked for at each click, not kept. TermsButton answers a missing one with a
 * notice, while the other two ignore the click. The component Policy only forwards to the facade,
 * which goes by the alias Consent here because both are called Policy.
 */
#include "game/services/consent/policy_buttons.h"

#include "engine/content/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/unicode.h"
#include "game/services/consent/policy.h"
#include "game/services/notifications.h"
#include "game/startup/bootstrap.h"

namespace game {
namespace {

using Consent = GDPRController::Policy;

// Places in "scene_list.json".
constexpr int kFirstScene = 1;
constexpr int kPolicyScene = 2;
constexpr int kAdScene = 3;

void OpenIfGiven(const std::string& address) {
    if (!address.empty()) {
        Device::OpenUrl(address);
    }
}

}  // namespace

void TermsButton::Describe(Schema<TermsButton>& schema) {
    schema.Field("term", &TermsButton::term);
}

void TermsButton::OnWake() {
    // This override hides the base version, which therefore has to be called explicitly.
    AbstractButtonView::OnWake();
    // Added only if the object has none, so one click does not run the check twice.
    if (!Owner().Get<ButtonInternetCheck>()) {
        Owner().Add<ButtonInternetCheck>();
    }
}

void TermsButton::OnButtonClicked() {
    std::string address;
    // Until isInit is set the plug-in is not asked, and the empty address leads to the notice
    // below, whatever the state of the connection.
    if (*KuvoResourcesManager::isInit) {
        address = term == Terms::TermsOfUse ? Consent::GetTosUrl() : Consent::GetPrivacyUrl();
    }
    if (IsBlank(address)) {
        Notification::ShowNotification(NotificationType::NoInternet);
    } else {
        Device::OpenUrl(address);
    }
}

void PrivacyPolicyButton::OnEnable() {
    Listen(Owner().Require<Button>()->onClick, [] { OpenIfGiven(Consent::GetPrivacyUrl()); });
}

void TosButton::OnEnable() {
    Listen(Owner().Require<Button>()->onClick, [] { OpenIfGiven(Consent::GetTosUrl()); });
}

void Policy::Describe(Schema<Policy>& schema) {
    schema.Operation("ShowPolicyContent", &Policy::ShowPolicyContent);
    schema.Operation("ShowPolicyRegister", &Policy::ShowPolicyRegister);
}

void Policy::ShowPolicyContent() const {
    Consent::ShowPolicyContent();
}

void Policy::ShowPolicyRegister() const {
    Consent::ShowRegisterPolicyContent();
}

void Perexod::Describe(Schema<Perexod>& schema) {
    schema.Operation("Back", &Perexod::Back);
    schema.Operation("Policy", &Perexod::Policy);
    schema.Operation("Ad", &Perexod::Ad);
}

void Perexod::Back() const {
    Scenes::Load(kFirstScene);
}

void Perexod::Policy() const {
    Scenes::Load(kPolicyScene);
}

void Perexod::Ad() const {
    Scenes::Load(kAdScene);
}

namespace {

const Registration<TermsButton, PrivacyPolicyButton, TosButton, Policy, Perexod, GdprController> registration;

}  // namespace
}  // namespace game
