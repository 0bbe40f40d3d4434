/*
 * Lets content pause the listener and close an advertisement. AudioPauser keeps the pause as a
 * hold that it releases on being disabled, and AdWindow adds a close button to it. The button and
 * the CloseWindow operation take the same path: CloseWithCooldown decides first, and only if it
 * returns true is the framework's window hidden.
 */
#include "game/advertising/ad_window.h"

#include "game/interface/windows/window.h"

namespace game {

void AudioPauser::Describe(Schema<AudioPauser>& schema) {
    schema.Operation("AudioListenerPause", &AudioPauser::AudioListenerPause);
    schema.Operation("AudioListenerUnPause", &AudioPauser::AudioListenerUnPause);
}

void AudioPauser::AudioListenerPause() {
    // A disabled component must not take the hold, since the OnDisable that would release it has
    // already run.
    if (ActiveAndEnabled()) {
        pause = AudioListener::HoldPause();
    }
}

void HideIfFocused(Ref<Window> window) {
    if (window && window->Focus()) {
        window->SetFocus(false);
        window->OnDisableWindow();
    }
}

void AdWindow::Describe(Schema<AdWindow>& schema) {
    // Brings in the base's pause operations, so content can call them on an AdWindow too.
    schema.Inherit<AudioPauser>();
    schema.Field("closeButton", &AdWindow::closeButton);
    schema.Field("simulationWindow", &AdWindow::simulationWindow);
    schema.Field("interstitialData", &AdWindow::interstitialData);
    schema.Field("window", &AdWindow::window);
    schema.Operation("CloseWindow", &AdWindow::CloseWindow);
    schema.Operation("ShowInterstitial", &AdWindow::ShowInterstitial);
}

void AdWindow::OnEnable() {
    if (closeButton) {
        Listen(closeButton->onClick, &AdWindow::CloseWindow);
    }
}

void AdWindow::CloseWindow() {
    if (CloseWithCooldown(interstitialData)) {
        HideIfFocused(window);
    }
}

namespace {

/// Stands in where content binds advertising and the build has none.
class Ad final : public Component {
public:
    static void Describe(Schema<Ad>& schema) {
        schema.Operation("ShowInterstitial", &Ad::ShowNothing);
        schema.Operation("ShowRewarded", &Ad::ShowNothing);
    }

private:
    void ShowNothing() {}
};

const Registration<AdWindow, Ad> registration;

}  // namespace
}  // namespace game
