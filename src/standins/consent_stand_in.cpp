#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/interface/localisation/localizator.h"
#include "standins/plugin_stand_in.h"

namespace standins {
namespace {

/// One of the two things that a player may accept.
struct PolicyKind {
    const char* name;  ///< In messages.
    const char* preference;
    const char* textKey;

    bool IsAccepted() const { return Preferences().GetInt(preference) == 1; }
    std::string Wording() const { return game::Localizator::GetString(textKey); }
};

constexpr PolicyKind kBase{"base", "consent.base", "consent_text"};
constexpr PolicyKind kRegister{"register", "consent.register", "consent_register_text"};

/// The parts of the consent window's template.
class ConsentWindow final : public Component {
public:
    static void Describe(Schema<ConsentWindow>& schema) {
        schema.Field("wording", &ConsentWindow::wording);
        schema.Field("accept", &ConsentWindow::accept);
        schema.Field("revoke", &ConsentWindow::revoke);
        schema.Field("later", &ConsentWindow::later);
    }

    Ref<Text> wording;
    Ref<Button> accept;
    /// Shown only for what has been accepted.
    Ref<Button> revoke;
    /// Closes without a decision. Shown only when the player asked for a policy that is not accepted, which would
    /// otherwise hold the window until it is.
    Ref<Button> later;
};

/// Shows the base policy at every launch until it is accepted, and either policy when asked.
class ConsentStandIn final : public PluginStandIn {
public:
    static void Describe(Schema<ConsentStandIn>& schema) {
        schema.Field("window", &ConsentStandIn::window);
        schema.Field("privacyUrl", &ConsentStandIn::privacyUrl);
        schema.Field("tosUrl", &ConsentStandIn::tosUrl);
        schema.Field("eulaUrl", &ConsentStandIn::eulaUrl);
    }

private:
    void OnWake() override {
        Become("com.kuvo.enginegdpr.EngineGDPR");
        Offer("setDelegateHandler", [this](const AndroidHandle& proxy) { Connect(proxy); });
        Offer("isPolicyReady", [this] { return static_cast<bool>(window); });
        Offer("getPrivacyUrl", [this] { return privacyUrl; });
        Offer("getTosUrl", [this] { return tosUrl; });
        Offer("getEulaUrl", [this] { return eulaUrl; });
        OfferPolicy(kBase, "Base", "showPolicyContent");
        OfferPolicy(kRegister, "Register", "showRegisterPolicyContent");
    }

    void OfferPolicy(PolicyKind policy, const std::string& word, const std::string& showMethod) {
        Offer(showMethod, [this, policy] { Show(policy, true); });
        Offer("accept" + word + "Policy", [this, policy] { Decide(policy, true); });
        Offer("get" + word + "Text", [policy] { return policy.Wording(); });
        Offer("is" + word + "PolicyAccepted", [policy] { return policy.IsAccepted(); });
        Offer("is" + word + "PolicyRequired", [policy] { return !policy.IsAccepted(); });
    }

    void Connect(const AndroidHandle& proxy) {
        listener = proxy;
        Send("policyReady");
        if (!kBase.IsAccepted()) {
            Show(kBase, false);
        }
    }

    /// What is asked for may be left for later; the base policy that a launch requires may not.
    void Show(PolicyKind policy, bool asked) {
        if (shown || !window) {
            Send("policyError", shown ? "a policy is being shown" : "there is no window");
            return;
        }
        shown = Instantiate(window, {.parent = Owner()});
        shownPreference = policy.preference;
        shown->wording->SetText(policy.Wording());
        shown->revoke->Owner().SetActive(policy.IsAccepted());
        shown->later->Owner().SetActive(asked && !policy.IsAccepted());
        shown->accept->onClick.Add(this, [this, policy] { Decide(policy, true); });
        shown->revoke->onClick.Add(this, [this, policy] { Decide(policy, false); });
        shown->later->onClick.Add(this, [this] { std::exchange(shown, nullptr)->Owner().Destroy(); });
        Send("policyShown", policy.name);
    }

    void Decide(PolicyKind policy, bool accepted) {
        Preferences().SetInt(policy.preference, accepted ? 1 : 0);
        if (shown && shownPreference == policy.preference) {
            std::exchange(shown, nullptr)->Owner().Destroy();
        }
        Send(accepted ? "policyAccepted" : "policyRevoked", policy.name);
    }

    Ref<ConsentWindow> window;
    std::string privacyUrl;
    std::string tosUrl;
    std::string eulaUrl;

    Ref<ConsentWindow> shown;
    std::string shownPreference;
};

const Registration<ConsentWindow, ConsentStandIn> registration;

}  // namespace
}  // namespace standins
