/*
 * Ties sliders to stored settings and to the systems that use them. The GameStats sliders share a
 * base that shows the stored value and stores each change through the derived setter, after which
 * the derived class passes the value to its manager. AudioVolumeManager works apart from them: it
 * keeps its level in the plain preferences, writes it to a mixer and updates the pictures of its
 * mute buttons.
 */
#include "game/interface/audio/settings_sliders.h"

#include "engine/platform/preferences.h"
#include "game/foundation/game_stats.h"
#include "game/input/camera_drag.h"
#include "game/interface/audio/audio_manager.h"

namespace game {

void AbstractSettingsSlider::OnEnable() {
    slider->SetValue(sliderValue());
    // Listening starts after the value is set, so showing the setting doesn't come back through
    // ValueChanged.
    Listen(slider->onValueChanged, &AbstractSettingsSlider::ValueChanged);
}

float MusicSlider::sliderValue() const {
    return GameStats::MusicVolume();
}

void MusicSlider::SetSliderValue(float value) {
    GameStats::SetMusicVolume(value);
}

void MusicSlider::ValueChanged(float value) {
    // Storing doesn't depend on the manager, so a move made without an AudioManager is still kept.
    AbstractSettingsSlider::ValueChanged(value);
    if (const Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->SetVolumeMusic(value);
    }
}

float SoundSlider::sliderValue() const {
    return GameStats::SoundVolume();
}

void SoundSlider::SetSliderValue(float value) {
    GameStats::SetSoundVolume(value);
}

void SoundSlider::ValueChanged(float value) {
    AbstractSettingsSlider::ValueChanged(value);
    if (const Ref<AudioManager> manager = AudioManager::Instance()) {
        manager->SetVolumeSound(value);
    }
}

float SensitivitySlider::sliderValue() const {
    return GameStats::SensitivityVolume();
}

void SensitivitySlider::SetSliderValue(float value) {
    GameStats::SetSensitivityVolume(value);
}

void SensitivitySlider::ValueChanged(float value) {
    AbstractSettingsSlider::ValueChanged(value);
    if (const Ref<ControlllerSettings> settings = ControlllerSettings::Instance()) {
        settings->SetSensitivity(value);
    }
}

void SettingsStateBut::Describe(Schema<SettingsStateBut>& schema) {
    schema.Field("slider", &SettingsStateBut::slider);
    schema.Field("buttonImage", &SettingsStateBut::buttonImage);
    schema.Field("activeImage", &SettingsStateBut::activeImage);
    schema.Field("deactiveImage", &SettingsStateBut::deactiveImage);
    schema.Operation("OnClick", &SettingsStateBut::OnClick);
    schema.Operation("SetVolume", &SettingsStateBut::SetVolume);
}

void SettingsStateBut::OnClick() {
    const bool muted = slider->Value() <= slider->MinValue();
    // On a slider from 0 to 1, a click at 0.7 moves to 0, and the next click moves to (0 + 1) / 2
    // = 0.5. The level before muting isn't remembered.
    slider->SetValue(muted ? (slider->MinValue() + slider->MaxValue()) / 2 : slider->MinValue());
    // The direct call updates the picture even if the slider's event isn't wired to SetVolume.
    SetVolume(slider->Value());
}

void SettingsStateBut::SetVolume(float volume) {
    if (volume <= slider->MinValue()) {
        DeactiveButton();
    } else {
        ActiveButton();
    }
}

void AudioVolumeManager::Describe(Schema<AudioVolumeManager>& schema) {
    schema.Field("slider", &AudioVolumeManager::slider);
    schema.Field("mixer", &AudioVolumeManager::mixer);
    schema.Field("nameGroup", &AudioVolumeManager::nameGroup);
    schema.Field("buttons", &AudioVolumeManager::buttons);
    schema.Operation("Init", &AudioVolumeManager::Init);
    schema.Operation("VolumeEdit", &AudioVolumeManager::VolumeEdit);
}

void AudioVolumeManager::Init() {
    constexpr float kNothingStored = -1;
    const float stored = Preferences().GetFloat(nameGroup, kNothingStored);
    const float volume = stored == kNothingStored ? slider->MaxValue() : stored;
    VolumeEdit(volume);
    Owner().Require<Slider>()->SetValue(volume);
}

void AudioVolumeManager::VolumeEdit(float volume) {
    // The lowest position stands for silence whatever number the slider ends at: on a range from
    // -40 to 0, -39 is used as it is, but -40 becomes kSilentDecibels.
    const float decibels = slider->Value() <= slider->MinValue() ? kSilentDecibels : volume;
    Preferences().SetFloat(nameGroup, decibels);
    mixer->SetFloat(nameGroup, decibels);
    for (const Ref<SceneObject>& button : buttons) {
        // The buttons get the slider's number and not the decibels, because they compare it with
        // their slider's minimum.
        button->Require<SettingsStateBut>()->SetVolume(volume);
    }
}

namespace {
const Registration<MusicSlider, SoundSlider, SensitivitySlider, SettingsStateBut, AudioVolumeManager> registration;
}

}  // namespace game
