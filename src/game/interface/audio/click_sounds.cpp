/*
 * Both components end in one helper that asks the AudioManager for the tap sound, one from a
 * button's click and the other from a toggle's selection event, and stay silent without a manager.
 */
#include "game/interface/audio/click_sounds.h"

#include "game/interface/audio/audio_manager.h"

namespace game {
namespace {

void PlayTap() {
    if (const Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->PlayTap();
    }
}

}  // namespace

void PlaySound::OnButtonClicked() {
    PlayTap();
}

void TogglePlaySound::Describe(Schema<TogglePlaySound>& schema) {
    schema.Field("selectableToggle", &TogglePlaySound::selectableToggle);
}

void TogglePlaySound::OnEnable() {
    Listen(selectableToggle->OnToggleSelected, &PlayTap);
}

namespace {
const Registration<PlaySound, TogglePlaySound> registration;
}

}  // namespace game
