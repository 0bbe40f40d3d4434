#pragma once

#include "engine/audio/audio_system.h"
#include "engine/ui/selectable.h"
#include "game/advertising/interstitials.h"

namespace game {

class Window;

/// Base of a component with which content can silence the game for the length of an advertisement. It holds the
/// listener's pause at most once, and only while it is enabled: being disabled or destroyed lets go, so that no sound
/// stays off after it. Whoever else holds the pause keeps sound halted all the same.
class AudioPauser : public Component {
public:
    static void Describe(Schema<AudioPauser>& schema);

    void AudioListenerPause();
    void AudioListenerUnPause() { pause = {}; }

protected:
    /// An override calls this one.
    void OnDisable() override { AudioListenerUnPause(); }

private:
    AudioListener::PauseHold pause;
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
