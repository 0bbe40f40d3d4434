// The offer, and how the tournament's start window waits for it.

#include "game/interface/windows/window_agregator.h"

namespace game {
namespace {

class StartTournamentWindow;

/// Marks the offer. While it shows, the tournament's start window is held back.
class OfferWindow final : public Component {
public:
    Event<> OnClose;

private:
    void OnStart() override;
    void OnDisable() override;

    Ref<StartTournamentWindow> tournamentWindow;
};

class StartTournamentWindow final : public Component {
public:
    static void Describe(Schema<StartTournamentWindow>& schema) {
        schema.Field("window", &StartTournamentWindow::window);
        schema.Field("windowAsset", &StartTournamentWindow::windowAsset);
        schema.Operation("Disable", &StartTournamentWindow::Disable);
        schema.Operation("Enable", &StartTournamentWindow::Enable);
    }

    Ref<game::WindowAsset> WindowAsset() const { return windowAsset; }

    void Disable() {
        Owner().SetActive(false);
        window->SetFocus(false);
    }

    void Enable() {
        if (offerWindow) {
            offerWindow->OnClose.Remove(this, &StartTournamentWindow::Enable);
        }
        // The hub is about to drop the last entry of its history, which must be the offer's and not this window's.
        if (const Ref<WindowAgregator> hub = Scene::Find<WindowAgregator>()) {
            hub->Forget(windowAsset->Id());
            hub->CallAfterReal(0, WhileAlive([this] { WindowAgregator::SetWindow(WindowAsset()); }));
        }
    }

private:
    void OnEnable() override {
        offerWindow = Scene::Find<OfferWindow>();
        if (offerWindow) {
            Disable();
            // The hub enables a new window a second time, after it has hidden itself.
            offerWindow->OnClose.Remove(this, &StartTournamentWindow::Enable);
            offerWindow->OnClose.Add(this, &StartTournamentWindow::Enable);
        }
    }

    Ref<Window> window;
    Ref<game::WindowAsset> windowAsset;
    Ref<OfferWindow> offerWindow;
};

void OfferWindow::OnStart() {
    tournamentWindow = Scene::Find<StartTournamentWindow>();
    if (tournamentWindow) {
        tournamentWindow->Disable();
    }
}

void OfferWindow::OnDisable() {
    if (const Ref<StartTournamentWindow> held = std::exchange(tournamentWindow, nullptr)) {
        held->Enable();
    }
    OnClose();
}

const Registration<OfferWindow, StartTournamentWindow> registration;

}  // namespace
}  // namespace game
