#pragma once

#include "engine/audio/audio_system.h"
#include "engine/ui/selectable.h"
#include "game/advertising/interstitials.h"

namespace game {

class Window;

/// Base of a component with which content can silence the game for the length of an advertisement.
class AudioPauser : public Component {
public:
    static void Describe(Schema<AudioPauser>& schema);

    void AudioListenerPause() { AudioListener::SetPause(true); }
    void AudioListenerUnPause() { AudioListener::SetPause(false); }
};

/// Hides a window of the framework that has the focus, without touching the history. It may be empty.
void HideIfFocused(Ref<Window> window);

/// A plain full-screen advertisement with a close button.
class AdWindow final : public AudioPauser {
public:
    static void Describe(Schema<AdWindow>& schema);

    void CloseWindow();
    void ShowInterstitial() {}

private:
    void OnEnable() override;

    Ref<Button> closeButton;
    Ref<SceneObject> simulationWindow;
    Ref<InterstitialData> interstitialData;
    Ref<Window> window;
};

}  // namespace game
