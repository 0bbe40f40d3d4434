/*
 * Keeps the bought state of full-screen windows, looks up their entries and closes them with a
 * cooldown. Opening and closing are only announced through InterstitialEventManager, so nothing
 * here touches a scene object of a window. The bought state lives in the preferences under a key
 * ending in the window's id, so two windows with one id would share it.
 */
#include "game/advertising/interstitials.h"

#include <algorithm>

#include "engine/platform/preferences.h"

namespace game {

void InterstitialTimerManager::AddTime(int time) {
    if (time > 0) {
        currentInterstitialCoolDown->AddTime(time);
    }
}

void InterstitialWindow::Describe(Schema<InterstitialWindow>& schema) {
    schema.Field("id", &InterstitialWindow::id);
    schema.Field("windowTemplate", &InterstitialWindow::windowTemplate);
    schema.Operation("ActivateInterstitialWindow", &InterstitialWindow::ActivateInterstitialWindow);
}

bool InterstitialWindow::IsBought() const {
    return Preferences().GetInt(INTERSTITIAL_STATUS_KEY + id) == 1;
}

void InterstitialWindow::SetIsBought(bool bought) {
    // An unchanged state raises no event and closes nothing, so repeated calls do no harm.
    if (Preferences().GetInt(INTERSTITIAL_STATUS_KEY + id) == int{bought}) {
        return;
    }
    Preferences().SetInt(INTERSTITIAL_STATUS_KEY + id, int{bought});
    // The state is stored first, so listeners that ask IsBought get the new answer.
    onChangeStatus();
    if (bought) {
        ActivateInterstitialWindow(false);
    }
}

void InterstitialWindow::ActivateInterstitialWindow(bool status) {
    InterstitialEventManager::ActivateInterstitialWindow(this, status);
}

void InterstitialData::Describe(Schema<InterstitialData>& schema) {
    schema.Field("id", &InterstitialData::id);
    schema.Field("interval", &InterstitialData::interval);
    schema.Field("interstitialWindow", &InterstitialData::interstitialWindow);
}

Ref<InterstitialData> FindInterstitial(const InterstitialList& entries, std::string_view id) {
    // Empty slots in the list are skipped.
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry && entry->Id() == id; });
    return found == entries.end() ? nullptr : *found;
}

bool CloseWithCooldown(Ref<InterstitialData> entry) {
    if (!entry || !entry->interstitialWindow) {
        return false;
    }
    entry->interstitialWindow->ActivateInterstitialWindow(false);
    entry->AddTime();
    return true;
}

void InterstitialContainer::Describe(Schema<InterstitialContainer>& schema) {
    schema.Field("interstitialDatas", &InterstitialContainer::interstitialDatas);
}

void InterstitialContainer::OnWake() {
    // The first container to wake stays the instance; later ones neither replace it nor are kept
    // across scenes.
    if (!*Instance) {
        *Instance = this;
        Owner().KeepAcrossScenes();
    }
}

namespace {

const Registration<InterstitialWindow, InterstitialData, InterstitialContainer> registration;

}  // namespace
}  // namespace game
